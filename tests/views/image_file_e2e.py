"""The image-file window of the real Tintwise on Xvfb with openbox: a JPEG named .jpeg, a PNG and
a BMP, written by ImageMagick, each opened by typing its path into the field and pressing Enter,
and each chosen in the Browse dialog, which starts in the shown picture's folder and lists all
three under its first filter. Each file shows its own colour at its own size; keys from xdotool,
the windows read over AT-SPI, the picture read from the screen.

    with-desktop.sh /usr/bin/python3 image_file_e2e.py PATH/TO/tintwise
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import (App, centre, check, click_at, key, run, states, wait_for,  # noqa: E402
                           walk)
from desktop import Picture, write_settings, xdotool  # noqa: E402

import pyatspi  # noqa: E402

PROGRAM = sys.argv[1]
# Name, ImageMagick's format, size, colour: each file its own size, so a load is told apart.
FIXTURES = [
    ("photo.jpeg", "JPEG", (72, 40), (200, 50, 20)),
    ("drawing.png", "PNG", (56, 60), (30, 140, 80)),
    ("picture.bmp", "BMP3", (64, 48), (40, 70, 180)),
]
JPEG_TOLERANCE = 6


def write_fixtures(folder):
    paths = []
    for name, format_, (width, height), colour in FIXTURES:
        path = os.path.join(folder, name)
        subprocess.run(["convert", "-size", f"{width}x{height}", "xc:rgb{}".format(colour),
                        f"{format_}:{path}"], check=True)
        paths.append(path)
    return paths


def extents(accessible):
    b = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return b.x, b.y, b.width, b.height


def shows(window, size, colour):
    """Whether the window's picture has this size and, at its centre, this colour."""
    for accessible in walk(window):
        if accessible.getRoleName() in ("filler", "panel", "image") and \
                "showing" in states(accessible):
            x, y, width, height = extents(accessible)
            if (width, height) == size:
                shown = Picture().pixel(x + width // 2, y + height // 2)
                return all(abs(a - b) <= JPEG_TOLERANCE for a, b in zip(shown, colour))
    return False


def open_window(app):
    xdotool("windowactivate", "--sync",
            xdotool("search", "--onlyvisible", "--name", "^Tintwise$").split()[0])
    key("alt+i", "i")  # Image > Select image file
    return app.find("Image file convert", "dialog")


def type_into_field(app, window, path):
    field = app.find(role="text", within=window)
    field.queryComponent().grabFocus()
    wait_for(lambda: "focused" in states(field), "the focus in the path field")
    key("ctrl+a")
    xdotool("type", "--delay", "10", path)
    key("Return")


def shown_dialog(app):
    return next((d for d in app.find_all("Open", "dialog") if "showing" in states(d)), None)


def choose_in_dialog(app, window, path):
    # A click, as the user's: a completion list left open over the window would take it.
    click_at(*centre(app.find("Browse", "push button", within=window)))
    dialog = wait_for(lambda: shown_dialog(app), "the open dialog")
    # The dialog starts where the shown picture is, and its first filter shows every picture.
    names = wait_for(lambda: (lambda seen: seen if all(n in seen for n, *_ in FIXTURES)
                              else None)({a.name for a in walk(dialog)}),
                     "the three pictures in the dialog's list")
    check(all(name in names for name, *_ in FIXTURES), f"the dialog lists {sorted(names)}")
    # To the name field by its access key ("File &name:"); it keeps the last choice, which the
    # new name replaces.
    key("alt+n", "ctrl+a")
    xdotool("type", "--delay", "10", path)
    key("Return")
    wait_for(lambda: not shown_dialog(app), "the dialog to close")


def test_every_picture_opens_by_name_and_by_dialog():
    folder = tempfile.mkdtemp(prefix="tintwise-pictures-")
    paths = write_fixtures(folder)
    write_settings("[Window]\nLeft=0\nTop=0\nSelImg_Left=40\nSelImg_Top=40\n"
                   "SelImg_Width=700\nSelImg_Height=500\n")
    with App([PROGRAM], "tintwise") as app:
        app.find("Result Memo", "text")
        window = open_window(app)
        for path, (name, _, size, colour) in zip(paths, FIXTURES):
            type_into_field(app, window, path)
            wait_for(lambda: shows(window, size, colour), f"{name} typed into the field")
        # Browse starts in the folder of the picture shown; each file again, the last one first.
        for path, (name, _, size, colour) in reversed(list(zip(paths, FIXTURES))):
            choose_in_dialog(app, window, os.path.basename(path))
            wait_for(lambda: shows(window, size, colour), f"{name} chosen in the dialog")


if __name__ == "__main__":
    run([test_every_picture_opens_by_name_and_by_dialog])
