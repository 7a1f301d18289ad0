"""Writes an XCursor theme whose every pointer is fully transparent: headless sway draws its
software cursor into every copy of an output, so a visible one would spoil compared pixels.

    transparent_cursor.py FOLDER THEME

makes FOLDER/THEME/cursors/... for XCURSOR_PATH=FOLDER and XCURSOR_THEME=THEME."""

import os
import struct
import sys

SIZE = 24
IMAGE_TYPE = 0xFFFD0002
# The names the compositor and Qt (on Wayland and on X11) ask a theme for, one file for all.
NAMES = """left_ptr default top_left_arrow left_arrow arrow up_arrow cross crosshair
tcross wait watch progress left_ptr_watch half-busy ibeam text xterm size_ver ns-resize
v_double_arrow sb_v_double_arrow size_hor ew-resize h_double_arrow sb_h_double_arrow
size_bdiag nesw-resize size_fdiag nwse-resize size_all all-scroll fleur move split_v
row-resize split_h col-resize pointing_hand pointer hand1 hand2 forbidden not-allowed
crossed_circle whats_this help question_arrow openhand grab closedhand grabbing dnd-none
dnd-copy copy dnd-move dnd-link link top_side bottom_side left_side right_side
top_left_corner top_right_corner bottom_left_corner bottom_right_corner n-resize s-resize
e-resize w-resize ne-resize nw-resize se-resize sw-resize""".split()


def transparent_cursor():
    """One XCursor file: the header, a table of one entry, and one image of zero pixels."""
    header_size, toc_size, image_header_size = 16, 12, 36
    position = header_size + toc_size
    header = struct.pack("<4sIII", b"Xcur", header_size, 0x10000, 1)
    toc = struct.pack("<III", IMAGE_TYPE, SIZE, position)
    image = struct.pack("<IIIIIIIII", image_header_size, IMAGE_TYPE, SIZE, 1, SIZE, SIZE, 0, 0,
                        0)
    return header + toc + image + bytes(4 * SIZE * SIZE)


def main(folder, theme):
    cursors = os.path.join(folder, theme, "cursors")
    os.makedirs(cursors)
    with open(os.path.join(folder, theme, "index.theme"), "w") as index:
        index.write(f"[Icon Theme]\nName={theme}\n")
    with open(os.path.join(cursors, NAMES[0]), "wb") as cursor:
        cursor.write(transparent_cursor())
    for name in NAMES[1:]:
        os.symlink(NAMES[0], os.path.join(cursors, name))


if __name__ == "__main__":
    main(*sys.argv[1:])
