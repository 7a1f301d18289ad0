"""The eyedropper and the lens's area on a headless GNOME Shell, where Tintwise reaches the screen
only through the desktop portals: with screenshots allowed, the pick runs on a frozen frame from
the Screenshot portal and takes the exact pixel under the pointer and one arrow key on; with
screenshots refused, the eyedropper says so and the desktop's own colour picker picks the exact
pixel instead, and the screen lens says so and shows nothing.

    with-gnome.sh /usr/bin/python3 eyedropper_gnome_e2e.py PATH/TO/tintwise PATH/TO/pixel_fixture
"""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "e2e")]

from atspi_harness import App, TestFailure, check, check_equal, text_of  # noqa: E402
from gnome import (Pointer, allow_screenshots, answer_message, move_window, run,  # noqa: E402
                   shell_eval, show_fixture, wait_for, wait_for_full_screen_window, wait_for_window,
                   windows)
from pixel_fixture import fixture_color, hex_of  # noqa: E402

# Fixture pixels the picks take: a black pixel beside a white one, and one of the pattern.
PICKS = [(300, 300), (157, 211)]


class Session:
    def __init__(self, app, fixture, pointer):
        self.app, self.fixture, self.pointer = app, fixture, pointer

    def hex_field(self):
        return self.app.find("Foreground Hex Edit", "text")

    def main_window(self):
        return wait_for_window(pid=self.app.process.pid, title="Tintwise")

    def frozen(self):
        """Tintwise's full-screen windows: the frozen frame."""
        return [w for w in windows() if w.pid == self.app.process.pid and w.width >= 1280]

    def start_pick(self):
        main = self.main_window()
        # A click on the status bar gives the main window the keyboard.
        self.pointer.move(main.x + 40, main.y + main.height - 8)
        self.pointer.click()
        wait_for(lambda: self.main_window().focused, "the main window to have the keyboard")
        self.pointer.key("F11")

    def at_fixture(self, x, y):
        return self.fixture.x + x, self.fixture.y + y


def test_the_frozen_frame_picks_exact_pixels(session):
    allow_screenshots(True)
    field = session.hex_field()
    for x, y in PICKS:
        session.start_pick()
        wait_for_full_screen_window(session.app.process.pid)
        # Two moves: a window just mapped under the pointer hears of it from the next move.
        session.pointer.move(*session.at_fixture(x + 2, y + 2))
        session.pointer.move(*session.at_fixture(x, y))
        wait_for(lambda: text_of(field) == hex_of(fixture_color(x, y)),
                 f"{hex_of(fixture_color(x, y))} at the fixture's {x},{y}")
        session.pointer.key("Right")
        wanted = hex_of(fixture_color(x + 1, y))
        wait_for(lambda: text_of(field) == wanted, f"{wanted} one arrow key on")
        session.pointer.key("Return")
        wait_for(lambda: not session.frozen(), "the frozen frame to go")
        check_equal(text_of(field), wanted, "the colour the pick ended on")


def test_refused_screenshots_fall_back_to_the_desktop_picker(session):
    allow_screenshots(False)
    field = session.hex_field()
    x, y = PICKS[1]
    session.start_pick()
    said = answer_message(session.app, "desktop's own colour picker", "the eyedropper's message")
    check("did not give Tintwise a copy of the screen" in said, said)
    check(not session.frozen(), "no frozen frame without a screenshot")
    # The shell's picker reads the pixel under each move, one at a time, skipping moves that come
    # while it reads; a click takes the last pixel read. The test clicks once the picker has read
    # the pixel under the pointer.
    at = session.at_fixture(x, y)
    picker = ("Main.uiGroup.get_children().find(a => a._previewCursor !== undefined)")
    read_here = (f"(p => !!p && !p._inPick && p._previewCursor.x === {at[0]} && "
                 f"p._previewCursor.y === {at[1]})({picker})")
    for attempt in range(5):
        session.pointer.move(at[0] + 2, at[1] + 2)
        session.pointer.move(*at)
        try:
            wait_for(lambda: shell_eval(read_here), "the desktop's picker at the pixel", 3.0)
            break
        except TestFailure:
            if attempt == 4:
                raise
    session.pointer.click()
    wanted = hex_of(fixture_color(x, y))
    try:
        wait_for(lambda: text_of(field) == wanted, f"{wanted} from the desktop's picker")
    except TestFailure as failure:
        raise TestFailure(f"{failure}: the field says {text_of(field)}") from None


def test_a_refused_screenshot_opens_no_lens(session):
    allow_screenshots(False)
    main = session.main_window()
    session.pointer.move(main.x + 40, main.y + main.height - 8)
    session.pointer.click()
    session.pointer.key("alt+i", "c")
    said = answer_message(session.app, "did not give Tintwise a copy", "the lens's message")
    check("privacy settings" in said, said)
    ours = [w.title for w in windows() if w.pid == session.app.process.pid]
    check_equal(ours, ["Tintwise"], "Tintwise's windows after the refusal")


if __name__ == "__main__":
    tintwise, fixture_program = sys.argv[1:3]
    os.environ["QT_QPA_PLATFORM"] = "wayland"
    fixture, fixture_window = show_fixture(fixture_program)
    try:
        with App([tintwise], "tintwise") as app, Pointer() as pointer:
            # The main window stands clear of the picked pixels.
            move_window(wait_for_window(pid=app.process.pid, title="Tintwise"), 560, 260)
            run([test_the_frozen_frame_picks_exact_pixels,
                 test_refused_screenshots_fall_back_to_the_desktop_picker,
                 test_a_refused_screenshot_opens_no_lens],
                Session(app, fixture_window, pointer))
    finally:
        fixture.stop()
