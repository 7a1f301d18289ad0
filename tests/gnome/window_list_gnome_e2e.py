"""The window list and the screen lens on a headless GNOME Shell, through the ScreenCast portal:
the list offers Desktop and the desktop's own window chooser; the window chosen there is
captured with its pixels, and afterwards again from the restore token without the chooser; the
lens mirrors an area of a screen cast of the monitor converted, and follows a change under it.

    with-gnome.sh /usr/bin/python3 window_list_gnome_e2e.py \\
        PATH/TO/tintwise PATH/TO/pixel_fixture PATH/TO/tintwise-cli
"""

import os
import signal
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "e2e")]

from atspi_harness import App, TestFailure, check, check_equal, fresh, text_of  # noqa: E402
from desktop import Picture  # noqa: E402
from gnome import (Pointer, allow_screenshots, answer_message,  # noqa: E402
                   choose_in_screencast_dialog, move_window, run, screenshot, shell_eval,
                   wait_for, wait_for_full_screen_window, wait_for_window, windows)
from pixel_fixture import BLOCK_COLORS, Blocks  # noqa: E402

BLOCKS = "Blocks"
CLI = None


def simulated(colour, mode):
    """What tintwise-cli makes of a picture in one colour."""
    folder = tempfile.mkdtemp()
    source, target = os.path.join(folder, "in.png"), os.path.join(folder, "out.png")
    subprocess.run(["convert", "-size", "4x4", "xc:#%02x%02x%02x" % colour, source], check=True)
    subprocess.run([CLI, "simulate", mode, source, target], check=True)
    ppm = subprocess.run(["convert", target, "ppm:-"], capture_output=True, check=True).stdout
    return Picture(ppm=ppm).pixel(1, 1)


def shows(window, colour, least=2000):
    """Whether the window's frame shows at least `least` pixels of exactly that colour."""
    shot = screenshot()
    region = shot.region(window.x, window.y, window.width, window.height)
    found = sum(1 for y in range(0, region.height, 2) for x in range(0, region.width, 2)
                if region.pixel(x, y) == colour)
    return found * 4 >= least


class Session:
    def __init__(self, app, pointer):
        self.app, self.pointer = app, pointer

    def ours(self, title):
        return wait_for_window(pid=self.app.process.pid, title=title)

    def give_keyboard(self, title):
        """A click on the window's title bar gives it the keyboard."""
        window = self.ours(title)
        self.pointer.move(window.x + window.width // 2, window.y + 12)
        self.pointer.click()
        wait_for(lambda: self.ours(title).focused, f"{title} to have the keyboard")

    def items(self):
        combo = fresh(self.app.find("WindowList Combobox", "combo box"))
        return [fresh(combo.getChildAtIndex(i)).name for i in range(combo.childCount)]

    def choose(self, item, combo_name="WindowList Combobox"):
        combo = self.app.find(combo_name, "combo box")
        names = [fresh(combo.getChildAtIndex(i)).name for i in range(combo.childCount)]
        combo.getChildAtIndex(names.index(item)).queryAction().doAction(0)
        wait_for(lambda: text_of(combo) == item, f"{item} to be chosen")

    def open_window_list(self):
        self.give_keyboard("Tintwise")
        self.pointer.key("ctrl+i")
        self.ours("Window list")
        # The picture as captured: the simulation list's first entry.
        self.choose("Normal", "Simuration Combobox")

    def preview(self):
        self.app.find("Preview Button", "push button").queryAction().doAction(0)

    def close_window_list(self):
        self.give_keyboard("Window list")
        self.pointer.key("alt+F4")
        wait_for(lambda: not any(w.title == "Window list" for w in windows()),
                 "the window list to close")


def chooser_open():
    return any(w.app_id == "xdg-desktop-portal-gnome" for w in windows())


def test_a_window_chosen_in_the_desktops_chooser_is_captured_then_again_without_it(session):
    blocks = wait_for_window(title=BLOCKS)
    session.open_window_list()
    items = session.items()
    check(items[0].startswith("Desktop("), f"Desktop first: {items}")
    check_equal(len(items), 2, f"Desktop and the chooser only: {items}")
    # Desktop: the main window steps aside (hidden: a Wayland program cannot bring back its own
    # minimised window) and comes back.
    session.choose(items[0])
    session.preview()
    lister = session.ours("Window list")
    wait_for(lambda: shows(lister, BLOCK_COLORS[6]), "the desktop with the blocks in the view")
    main = session.ours("Tintwise")
    check(not shell_eval(f"global.get_window_actors().map(a => a.meta_window)"
                         f".find(w => w.get_id() == {main.id}).minimized"),
          "the main window back, not minimised")
    session.choose(items[1])
    check(items[1].startswith("Choose a window..."), items[1])
    session.preview()
    choose_in_screencast_dialog(session.pointer, BLOCKS)
    lister = session.ours("Window list")
    wait_for(lambda: shows(lister, BLOCK_COLORS[6]), "the chosen window's blocks in the view")
    session.close_window_list()

    # The token opens the same window again, with no chooser.
    session.open_window_list()
    again = next((i for i in session.items() if i.startswith("The window chosen last")), None)
    check(again is not None, f"the window chosen last listed: {session.items()}")
    session.choose(again)
    session.preview()
    lister = session.ours("Window list")
    wait_for(lambda: shows(lister, BLOCK_COLORS[6]), "the blocks again from the restore token")
    check(not chooser_open(), "no chooser for the window chosen last")
    check(blocks == wait_for_window(title=BLOCKS), "the chosen window stayed where it was")
    session.close_window_list()


def open_lens(session, left, top):
    """Image > Screen, and an area dragged from (left, top) on the frozen frame; returns the lens
    once it has moved away from the area, where it would mirror itself."""
    session.give_keyboard("Tintwise")
    session.pointer.key("alt+i", "c")
    # The frozen frame to choose an area on.
    wait_for_full_screen_window(session.app.process.pid)

    def lens():
        return next((w for w in windows() if w.title == "Screen convert"), None)

    # A window just mapped under the pointer hears of it only from the next move: the drag is
    # made again until the lens opens.
    for attempt in range(3):
        session.pointer.move(left - 5, top - 5)
        session.pointer.move(left, top)
        session.pointer.press()
        session.pointer.move(left + 40, top + 40)
        session.pointer.move(left + 80, top + 80)
        session.pointer.release()
        try:
            wait_for(lens, "the lens", timeout=3.0)
            break
        except TestFailure:
            if attempt == 2:
                raise
    return move_window(session.ours("Screen convert"), 700, 300)


def test_the_lens_mirrors_a_chosen_area_from_the_monitors_screen_cast(session):
    blocks = wait_for_window(title=BLOCKS)
    # Inside the brown block (the seventh): the client area starts 3, 30 into the frame.
    lens = open_lens(session, blocks.x + 3 + 210, blocks.y + 30 + 110)
    # The first time each run the desktop asks which monitor.
    choose_in_screencast_dialog(session.pointer, "MetaVendor")
    wanted = simulated(BLOCK_COLORS[6], "protanopia")
    wait_for(lambda: shows(lens, wanted), f"the brown block in protanopia {wanted} in the lens")
    # What lies under the area changes: the blocks window goes, the desktop shows.
    session.blocks.stop()
    wanted = simulated(session.background, "protanopia")
    wait_for(lambda: shows(lens, wanted), f"the background in protanopia {wanted} in the lens")
    session.give_keyboard("Screen convert")
    session.pointer.key("Escape")
    wait_for(lambda: not any(w.title == "Screen convert" for w in windows()), "the lens to close")


def test_the_lens_says_so_when_its_screen_cast_ends(session):
    """The last check: without PipeWire no screen cast runs, the tests' own neither. The lens
    opens on the monitor chosen before, from the restore token, without asking."""
    lens = open_lens(session, 900, 450)
    wanted = simulated(session.background, "protanopia")
    wait_for(lambda: shows(lens, wanted), "the background in protanopia in the lens")
    check(not chooser_open(), "no chooser for the monitor chosen before")
    os.kill(int(os.environ["PIPEWIRE_PID"]), signal.SIGTERM)
    answer_message(session.app, "ended its stream", "the lens's message")
    wait_for(lambda: not any(w.title == "Screen convert" for w in windows()), "the lens to close")
    check(any(w.title == "Tintwise" for w in windows()), "the main window back")


if __name__ == "__main__":
    tintwise, fixture_program, CLI = sys.argv[1:4]
    os.environ["QT_QPA_PLATFORM"] = "wayland"
    allow_screenshots(True)
    background = tuple(int(os.environ["GNOME_BACKGROUND"].lstrip("#")[i:i + 2], 16)
                       for i in (0, 2, 4))
    blocks = Blocks(fixture_program, BLOCKS)
    try:
        move_window(wait_for_window(title=BLOCKS), 60, 80)
        with App([tintwise], "tintwise") as app, Pointer() as pointer:
            move_window(wait_for_window(pid=app.process.pid, title="Tintwise"), 560, 260)
            session = Session(app, pointer)
            session.blocks, session.background = blocks, background
            run([test_a_window_chosen_in_the_desktops_chooser_is_captured_then_again_without_it,
                 test_the_lens_mirrors_a_chosen_area_from_the_monitors_screen_cast,
                 test_the_lens_says_so_when_its_screen_cast_ends], session)
    finally:
        blocks.stop()
