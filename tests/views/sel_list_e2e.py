"""The window list of the real Tintwise on Xvfb with openbox: windows of known coloured blocks
(one minimised, one closed, one hidden and one moved partly off the screen before they are
chosen, one called "Desktop") and the desktop are listed,
captured frame and all, converted and saved; clicks and keys from xdotool, the window read over
AT-SPI, the saved files compared with the blocks and with the command-line tool's conversion.

    with-desktop.sh /usr/bin/python3 sel_list_e2e.py TINTWISE TINTWISE_CLI PIXEL_FIXTURE
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import (App, check, check_equal, click_at, centre, fresh, key, run,  # noqa: E402
                           states, text_of, wait_for, walk)
from desktop import Picture, write_settings, xdotool  # noqa: E402
from pixel_fixture import BLOCK_COLORS, Blocks, block_color  # noqa: E402

from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

ROOT_COLOR = (0x33, 0x66, 0x99)
BUTTON, COMBO = "push button", "combo box"


def xprop_numbers(window, name):
    """The numbers of a window's property, e.g. _NET_FRAME_EXTENTS; [] when it is not set."""
    where = ["-root"] if window == "root" else ["-id", str(window)]
    text = subprocess.run(["xprop", *where, name], capture_output=True, text=True).stdout
    # "NAME(TYPE) = 1, 2" or "NAME(TYPE): window id # 0x1, 0x2"
    match = re.match(r"[^:=]*[:=](.*)", text, re.S)
    return [int(n, 0) for n in re.findall(r"0x[0-9a-f]+|\b\d+\b", match.group(1))] \
        if match and "not found" not in text else []


def root_window():
    text = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True).stdout
    return int(re.search(r"Window id: (0x[0-9a-f]+)", text).group(1), 16)


def is_minimised(window):
    # WM_STATE: 3 is iconic.
    text = subprocess.run(["xprop", "-id", str(window), "WM_STATE"], capture_output=True,
                          text=True).stdout
    return "Iconic" in text


class Activations:
    """The windows that become active, from the accessibility bus's window events. A progress
    dialog is gone before its name can be read, so it counts as a window other than ours."""

    OURS = ("Window list", "Save As")

    def __init__(self):
        self.names = []
        pyatspi.Registry.registerEventListener(self._event, "window:activate")

    def _event(self, event):
        self.names.append(event.source_name)

    def others_since(self, mark):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return [name for name in self.names[mark:] if name not in self.OURS]

    def mark(self):
        self.others_since(0)
        return len(self.names)


class WindowList:
    def __init__(self, app, cli, folder):
        self.app, self.cli, self.folder = app, cli, folder
        self.activations = Activations()
        self.saved = 0
        self.main_id = None

    def window(self):
        return self.app.find("Window list")

    def items(self):
        combo = fresh(self.app.find("WindowList Combobox", COMBO))
        return [fresh(combo.getChildAtIndex(i)).name for i in range(combo.childCount)]

    def selected(self):
        return text_of(self.app.find("WindowList Combobox", COMBO))

    def choose(self, combo_name, item):
        combo = self.app.find(combo_name, COMBO)
        names = [combo.getChildAtIndex(i).name for i in range(combo.childCount)]
        child = combo.getChildAtIndex(names.index(item))
        child.queryAction().doAction(0)
        wait_for(lambda: text_of(combo) == item, f"{item} to be chosen")

    def shown(self):
        """The accessible name of the view: what it shows."""
        view = [a for a in walk(self.window()) if a.getRoleName() != "list item" and ": " in a.name]
        return view[0].name if view else ""

    def preview(self, item, simulation, expect_shown=True):
        """Chooses the window and the simulation, presses Preview and waits until the view
        shows them and this window is active again."""
        self.choose("WindowList Combobox", item)
        self.choose("Simuration Combobox", simulation)
        title = item[:item.rindex("(")]
        click_at(*centre(self.app.find("Preview Button", BUTTON)))
        if expect_shown:
            wait_for(lambda: self.shown() == f"{title}: {simulation}", f"{title}: {simulation}",
                     timeout=30)
            self.expect_in_front()

    def expect_in_front(self):
        """The program is back: the main window no longer minimised, this window active."""
        wait_for(lambda: "active" in states(self.window()), "the window list in front again")
        if self.main_id:
            wait_for(lambda: not is_minimised(self.main_id), "the main window restored")

    def message(self):
        """Waits for a message box, reads its text and closes it with its OK button."""
        def box():
            for window in self.app.windows():
                if window.name in ("Tintwise", "Window list") or "active" not in states(window):
                    continue
                parts = list(walk(window))
                ok = [a for a in parts if a.getRoleName() == BUTTON and "OK" in a.name]
                if ok:
                    return [a.name for a in parts if a.getRoleName() == "label" and a.name], ok[0]
            return None
        labels, ok = wait_for(box, "a message box")
        click_at(*centre(ok))
        wait_for(lambda: box() is None, "the message box to close")
        return labels

    def save_bmp(self):
        """Saves the shown image with the BMP filter under a name without extension; returns
        the file's path (with the ".bmp" the window adds)."""
        self.saved += 1
        name = os.path.join(self.folder, f"shot{self.saved}")
        click_at(*centre(self.app.find("Save Button", BUTTON)))
        dialog = self.app.find("Save As")
        filters = wait_for(lambda: next(a for a in walk(dialog) if a.getRoleName() == COMBO and
                                        any(i.name.startswith("BMP") for i in walk(a))),
                           "the file-type list")
        # The list opens on a click; Home and Enter choose its first filter, BMP.
        click_at(*centre(filters))
        key("Home", "Return")
        field = next(a for a in walk(dialog) if a.getRoleName() == "text" and
                     "editable" in states(a))
        click_at(*centre(field))
        field.queryEditableText().setTextContents(name)
        key("Return")
        wait_for(lambda: os.path.exists(name + ".bmp"), "the saved file")
        with open(name + ".bmp", "rb") as saved:
            check_equal(saved.read(2), b"BM", "the saved file's format")
        self.expect_in_front()
        return name + ".bmp"


def outer_size_and_offset(blocks):
    left, right, top, bottom = xprop_numbers(blocks.id, "_NET_FRAME_EXTENTS")
    return (400 + left + right, 200 + top + bottom), (left, top)


def check_blocks(picture, offset, convert=lambda c: c):
    for y in range(0, 200, 7):
        for x in range(0, 400, 7):
            expected = convert(block_color(x, y))
            actual = picture.pixel(offset[0] + x, offset[1] + y)
            if actual != expected:
                raise AssertionError(f"client pixel ({x}, {y}): {actual} != {expected}")


def test_the_list_shows_the_desktop_first_then_the_windows_front_to_back(wl, fixtures, main_id):
    focused = wait_for(wl.app.focused, "the keyboard focus")
    check_equal(focused.name, "WindowList Combobox", "the control with the focus at first")
    items = wl.items()
    check_equal(items[0], "Desktop(%X)" % root_window(), "the first entry")
    check_equal(wl.selected(), items[0], "the entry selected at first")
    stacking = list(reversed(xprop_numbers("root", "_NET_CLIENT_LIST_STACKING")))
    listed = [int(item[item.rindex("(") + 1:-1], 16) for item in items[1:]]
    check_equal(listed, [w for w in stacking if w != main_id and w in listed],
                "the windows in front-to-back order")
    for blocks in fixtures.values():
        check(blocks.item() in items, f"{blocks.item()} listed: {items}")
    check(main_id not in listed and not any(i.startswith("Tintwise(") for i in items),
          f"the main window is never listed: {items}")


def test_preview_captures_the_window_with_its_frame_and_converts_it(wl, fixtures, main_id):
    blocks = fixtures["one"]
    size, offset = outer_size_and_offset(blocks)
    wl.preview(blocks.item(), "Normal")
    normal_path = wl.save_bmp()
    normal = Picture(normal_path)
    check_equal((normal.width, normal.height), size, "the captured image's size (outer size)")
    check_blocks(normal, offset)
    check(normal.pixel(offset[0] + 200, offset[1] // 2) not in BLOCK_COLORS,
          "the title bar is in the picture")

    # The protanopia variant: every pixel as the command-line tool converts the capture.
    expected_path = os.path.join(wl.folder, "expected.bmp")
    subprocess.run([wl.cli, "simulate", "protanopia", normal_path, expected_path], check=True)
    expected = Picture(expected_path)
    # A conversion shows its progress dialog; a variant made before shows without one.
    for simulation, converts in [("Protanopia", True), ("Deuteranopia", True),
                                 ("Protanopia", False)]:
        mark = wl.activations.mark()
        wl.preview(blocks.item(), simulation)
        if converts:
            wait_for(lambda: wl.activations.others_since(mark), f"{simulation}'s progress dialog")
        else:
            time.sleep(0.5)  # for events that would still be on their way
            check_equal(wl.activations.others_since(mark), [], "windows shown the third time")
        if simulation == "Protanopia" and converts:
            protanopia = Picture(wl.save_bmp())
            check(protanopia == expected, "protanopia as the kernel makes it")


def test_a_minimised_window_is_restored_and_captured(wl, fixtures, main_id):
    blocks = fixtures["two"]
    check(is_minimised(blocks.id), "the second fixture is minimised")
    size, offset = outer_size_and_offset(blocks)
    wl.preview(blocks.item(), "Normal")
    check(not is_minimised(blocks.id), "the window stays restored")
    picture = Picture(wl.save_bmp())
    check_equal((picture.width, picture.height), size, "the restored window's size")
    check_blocks(picture, offset)


def test_a_closed_window_is_reported_and_only_its_entry_removed(wl, fixtures, main_id):
    blocks = fixtures["three"]
    before = wl.items()
    blocks.stop()
    wl.preview(blocks.item(), "Protanopia", expect_shown=False)
    check_equal(wl.message(), ["The selected window cannot be found."], "the message")
    check_equal(wl.items(), [i for i in before if i != blocks.item()], "the entries left")
    check_equal(wl.selected(), before[0], "the first entry selected")
    wl.expect_in_front()


def test_a_hidden_window_cannot_be_read(wl, fixtures, main_id):
    blocks = fixtures["four"]
    before = wl.items()
    blocks.hide()
    wl.preview(blocks.item(), "Normal", expect_shown=False)
    check_equal(wl.message(), ["The device context was not able to be acquired."], "the message")
    check_equal(wl.items(), [i for i in before if i != blocks.item()], "the entries left")
    wl.expect_in_front()
    # Every other entry still captures the window it names.
    wl.preview(fixtures["one"].item(), "Normal")


def client_origin(window):
    text = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True).stdout
    return tuple(int(re.search(f"Absolute upper-left {axis}: *(-?\\d+)", text).group(1))
                 for axis in "XY")


def test_a_window_partly_off_the_screen_is_copied_with_that_part_black(wl, fixtures, main_id):
    # The window manager keeps a corner of the window on the screen.
    blocks = fixtures["away"]
    xdotool("windowmove", "--sync", blocks.id, -1000, -800)
    wait_for(lambda: client_origin(blocks.id)[0] < 0 and client_origin(blocks.id)[1] < 0,
             "the window to move")
    size, offset = outer_size_and_offset(blocks)
    wl.preview(blocks.item(), "Normal")
    picture = Picture(wl.save_bmp())
    check_equal((picture.width, picture.height), size, "the outer size")
    x0, y0 = client_origin(blocks.id)
    check(x0 + 399 >= 0 and y0 + 199 >= 0, f"a part of the window on the screen at {x0}, {y0}")
    check_equal(picture.pixel(offset[0] + 399, offset[1] + 199), block_color(399, 199),
                "the bottom right corner, on the screen")
    check_equal(picture.pixel(0, 0), (0, 0, 0), "the top left corner, off the screen")


def test_a_window_called_desktop_is_captured_as_a_window(wl, fixtures, main_id):
    blocks = fixtures["Desktop"]
    size, offset = outer_size_and_offset(blocks)
    wl.preview(blocks.item(), "Normal")
    picture = Picture(wl.save_bmp())
    check_equal((picture.width, picture.height), size, "the window's size, not the desktop's")
    check_blocks(picture, offset)


def test_the_desktop_entry_captures_the_root_window(wl, fixtures, main_id):
    wl.preview(wl.items()[0], "Normal")
    picture = Picture(wl.save_bmp())
    check_equal((picture.width, picture.height), (1280, 1024), "the desktop's size")
    colours = {picture.pixel(x, y) for x in range(0, 1280, 37) for y in range(0, 1024, 41)}
    check_equal(colours, {ROOT_COLOR}, "the desktop's colours")
    for blocks in (fixtures["one"], fixtures["two"]):
        check(not is_minimised(blocks.id), f"{blocks.title} back after the desktop")


def main(tintwise, cli, fixture_program):
    subprocess.run(["xsetroot", "-solid", "#%02x%02x%02x" % ROOT_COLOR], check=True)
    # The main window and the window list side by side, clear of each other.
    write_settings("[Window]\nLeft=860\nTop=0\nSelList_Left=0\nSelList_Top=380\n"
                   "SelList_Width=800\nSelList_Height=600\n")
    fixtures = {}
    try:
        for name in ("one", "two", "three", "four", "away"):
            fixtures[name] = Blocks(fixture_program, f"Blocks {name}")
        fixtures["Desktop"] = Blocks(fixture_program, "Desktop")
        xdotool("windowminimize", "--sync", fixtures["two"].id)
        with App([tintwise], "tintwise") as app, tempfile.TemporaryDirectory() as folder:
            frame = app.find("Tintwise", "frame")
            wait_for(lambda: "active" in states(frame), "the main window to be active")
            main_id = int(xdotool("search", "--name", "^Tintwise$").split()[0])
            key("ctrl+i")
            wl = WindowList(app, cli, folder)
            wl.expect_in_front()
            wl.main_id = main_id
            run([test_the_list_shows_the_desktop_first_then_the_windows_front_to_back,
                 test_preview_captures_the_window_with_its_frame_and_converts_it,
                 test_a_minimised_window_is_restored_and_captured,
                 test_a_closed_window_is_reported_and_only_its_entry_removed,
                 test_a_hidden_window_cannot_be_read,
                 test_a_window_partly_off_the_screen_is_copied_with_that_part_black,
                 test_a_window_called_desktop_is_captured_as_a_window,
                 test_the_desktop_entry_captures_the_root_window],
                wl, fixtures, main_id)
    finally:
        for blocks in fixtures.values():
            blocks.stop()


if __name__ == "__main__":
    main(*sys.argv[1:4])
