"""The eyedropper of the real Tintwise on Xvfb, over the pixel fixture: F11 and F12, the
sample-size menu, pointer moves, clicks and keys from xdotool; the main window read over AT-SPI.

    with-desktop.sh /usr/bin/python3 eyedropper_e2e.py PATH/TO/tintwise PATH/TO/pixel_fixture

With a third argument, --scaled, the desktop asks for 144 dpi (Xft.dpi), which Qt turns into a
device pixel ratio of 1.5, and the fixture runs unscaled so its pattern changes with every
device pixel; positions are device pixels, as xdotool counts them.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import App, check_equal, fresh, run, states, text_of, wait_for  # noqa: E402
from desktop import PointerProbe, pointer_position, write_settings, xdotool  # noqa: E402
from pixel_fixture import average, fixture_color, hex_of, show_fixture  # noqa: E402

import pyatspi  # noqa: E402

COMBO, BUTTON, SLIDER, TEXT = "combo box", "push button", "slider", "text"

# The two drop-downs and what the evaluation rewrites: during a pick only the picked side's
# drop-down may change.
WATCHED = [("Foreground Colour", COMBO), ("Background Colour", COMBO),
           ("Foreground Hex Edit", TEXT), ("Background Hex Edit", TEXT),
           ("Fore Red Value Edit", TEXT), ("Back Red Colour Edit", TEXT),
           ("LevelAA Textbox", TEXT), ("Result Memo", TEXT),
           ("Fore Red Slider", SLIDER), ("Fore Hue Slider", SLIDER),
           ("Back Red Slider", SLIDER), ("Back Hue Slider", SLIDER)]


class Eyedropper:
    def __init__(self, app):
        self.app = app
        self.pointer = PointerProbe()

    def read(self, name, role):
        accessible = self.app.find(name, role)
        return fresh(accessible).queryValue().currentValue if role == SLIDER else \
            text_of(accessible)

    def watched(self):
        return {name: self.read(name, role) for name, role in WATCHED}

    def start_pick(self, key, at):
        """Presses key with the pointer at `at` once the main window has the keyboard, waits
        until the picker hides the pointer, and steps. Returns the watched controls as they
        were."""
        xdotool("mousemove", "--sync", *at)
        frame = self.app.find("Tintwise", "frame")
        # A key sent before Qt has seen the activation would find no shortcut.
        wait_for(lambda: "active" in states(frame), "the main window to be active")
        wait_for(self.pointer.visible, "the pointer to show before the pick")
        before = self.watched()
        xdotool("key", key)
        wait_for(lambda: not self.pointer.visible(), "the pointer to hide")
        # A first step inside the picker takes the mouse; from then on it follows anywhere.
        xdotool("mousemove", "--sync", at[0] + 1, at[1])
        return before

    def move_and_expect(self, drop, at, rgb, before):
        """Moves the pointer: the drop-down shows the live colour, nothing else changes."""
        xdotool("mousemove", "--sync", *at)
        wait_for(lambda: self.read(drop, COMBO) == hex_of(rgb), f"{drop} to show {hex_of(rgb)}")
        check_equal(self.watched(), {**before, drop: hex_of(rgb)}, "the controls during the pick")

    def expect_picked(self, drop, report_line, hex_edit, red_edit, rgb):
        """After the pick's end: the report, the hex field and the numbers show the colour the
        drop-down kept, and the pointer shows again."""
        line = f"{drop.split()[0]}:{hex_of(rgb)}"
        wait_for(lambda: self.read("Result Memo", TEXT).splitlines()[report_line] == line,
                 f"the report: {line}")
        check_equal(self.read(drop, COMBO), hex_of(rgb), "the colour kept")
        check_equal(self.read(hex_edit, TEXT), hex_of(rgb), "the hex field after the pick")
        check_equal(self.read(red_edit, TEXT), str(rgb[0]), "the red number after the pick")
        wait_for(self.pointer.visible, "the pointer to show after the pick")


def test_f11_and_a_click_pick_the_pixel_under_the_pointer(eyedropper):
    before = eyedropper.start_pick("F11", (200, 150))
    for at in [(500, 400), (37, 610)]:
        eyedropper.move_and_expect("Foreground Colour", at, fixture_color(*at), before)
    xdotool("click", 1)
    eyedropper.expect_picked("Foreground Colour", 0, "Foreground Hex Edit",
                             "Fore Red Value Edit", fixture_color(37, 610))


def test_f12_picks_the_background_with_the_size_chosen_in_its_menu(eyedropper):
    button = eyedropper.app.find("Background Colour picker", BUTTON)
    box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # The split part opens the sample sizes; the menu takes the keys that follow the click.
    xdotool("mousemove", "--sync", box.x + box.width - 5, box.y + box.height // 2)
    xdotool("click", 1)
    xdotool("key", "--delay", "50", "Down", "Down", "Return")

    before = eyedropper.start_pick("F12", (250, 250))
    # Black below the pointer's pixel, white to the right of both: 510 // 4 in each channel.
    square = [fixture_color(300 + i, 300 + j) for i in range(2) for j in range(2)]
    check_equal(average(square), (127, 127, 127), "the square's average")
    eyedropper.move_and_expect("Background Colour", (300, 300), (127, 127, 127), before)
    xdotool("key", "Return")
    eyedropper.expect_picked("Background Colour", 1, "Background Hex Edit",
                             "Back Red Colour Edit", (127, 127, 127))


def test_a_first_move_far_beyond_the_view_is_followed(eyedropper):
    """A tablet or touch screen: the pointer's first motion lands far outside the picker."""
    start = (150, 200)
    xdotool("mousemove", "--sync", *start)
    frame = eyedropper.app.find("Tintwise", "frame")
    wait_for(lambda: "active" in states(frame), "the main window to be active")
    before = eyedropper.watched()
    xdotool("key", "F11")
    wait_for(lambda: not eyedropper.pointer.visible(), "the pointer to hide")
    xdotool("mousemove", "--sync", 520, 640)
    eyedropper.move_and_expect("Foreground Colour", (521, 640), fixture_color(521, 640), before)
    xdotool("key", "Return")
    eyedropper.expect_picked("Foreground Colour", 0, "Foreground Hex Edit",
                             "Fore Red Value Edit", fixture_color(521, 640))


def test_the_pointers_own_monitor_gives_its_pixel_near_a_shared_corner(eyedropper):
    """Monitors of different heights side by side: just right of the shared edge, low on the
    shorter monitor, the picker lies mostly on the taller one."""
    screens = subprocess.run(["xrandr", "--listmonitors"], capture_output=True, text=True,
                             check=True).stdout.splitlines()[1:]
    if len(screens) < 2:
        return
    left_width = int(screens[0].split()[2].split("/")[0])
    short_height = int(screens[1].split()[2].split("x")[1].split("/")[0])
    at = (left_width + 6, short_height - 10)
    # The main window out of the way, to the left.
    window = xdotool("search", "--onlyvisible", "--name", "^Tintwise$").split()[0]
    xdotool("windowmove", "--sync", window, 0, 0)
    before = eyedropper.start_pick("F11", (at[0] - 1, at[1]))
    expected = fixture_color(*at, screen=1, screen_left=left_width)
    eyedropper.move_and_expect("Foreground Colour", at, expected, before)
    xdotool("key", "Return")
    eyedropper.expect_picked("Foreground Colour", 0, "Foreground Hex Edit",
                             "Fore Red Value Edit", expected)


def test_at_one_and_a_half_each_device_pixel_is_picked_and_stepped(eyedropper):
    before = eyedropper.start_pick("F11", (200, 150))
    for at in [(500, 400), (501, 400), (502, 401), (503, 401)]:
        eyedropper.move_and_expect("Foreground Colour", at, fixture_color(*at), before)
    for key, at in [("Right", (504, 401)), ("Right", (505, 401)), ("Down", (505, 402))]:
        xdotool("key", key)
        wait_for(lambda: eyedropper.read("Foreground Colour", COMBO) == hex_of(fixture_color(*at)),
                 f"the colour at {at}")
        check_equal(pointer_position(), at, "the pointer after " + key)
    xdotool("key", "Return")
    eyedropper.expect_picked("Foreground Colour", 0, "Foreground Hex Edit",
                             "Fore Red Value Edit", fixture_color(505, 402))


if __name__ == "__main__":
    # Every slider shown, and the window on the right, clear of the pixels the tests pick.
    write_settings("[Options]\nRGBSlider=1\nHSVSlider=1\n[Window]\nLeft=600\nTop=0\n")
    scaled = sys.argv[3:] == ["--scaled"]
    tests = [test_f11_and_a_click_pick_the_pixel_under_the_pointer,
             test_f12_picks_the_background_with_the_size_chosen_in_its_menu,
             test_a_first_move_far_beyond_the_view_is_followed,
             test_the_pointers_own_monitor_gives_its_pixel_near_a_shared_corner]
    if scaled:
        subprocess.run(["xrdb", "-merge"], input="Xft.dpi: 144\n", text=True, check=True)
        os.environ["QT_ENABLE_HIGHDPI_SCALING"] = "0"
        tests = [test_at_one_and_a_half_each_device_pixel_is_picked_and_stepped]
    fixture = show_fixture(sys.argv[2])
    os.environ.pop("QT_ENABLE_HIGHDPI_SCALING", None)
    try:
        with App([sys.argv[1]], "tintwise") as tintwise:
            run(tests, Eyedropper(tintwise))
    finally:
        fixture.stop()
