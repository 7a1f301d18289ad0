"""A held Space key on a real X server: the server repeats it as release and press pairs, and
a control pressed with Space acts once, when the key really comes up. Xvfb with openbox, real
keys from xdotool, what happens read over AT-SPI.

    with-desktop.sh /usr/bin/python3 held_space_e2e.py PATH/TO/tintwise
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import (  # noqa: E402
    App, Events, check, check_equal, run, states, text_of, wait_for)
from desktop import write_settings, xdotool  # noqa: E402


PROGRAM = sys.argv[1]


def auto_repeat_on():
    subprocess.run(["xset", "r", "on"], check=True)
    query = subprocess.run(["xset", "q"], capture_output=True, text=True, check=True).stdout
    check("auto repeat:  on" in query, f"the X server does not repeat keys:\n{query}")


def start():
    write_settings("[Options]\nRGBSlider=1\n[Window]\nLeft=0\nTop=0\n")
    app = App([PROGRAM], "tintwise")
    window = app.find("Tintwise", "frame")
    xdotool("windowactivate", "--sync", xdotool("search", "--onlyvisible", "--name",
                                                 "^Tintwise$").split()[0])
    wait_for(lambda: "active" in states(window), "the main window's activation")
    return app


def hold_space(events):
    """Holds Space down long enough for the server to repeat it many times; returns the events
    while it was down and those after it came up."""
    xdotool("keydown", "space", "sleep", "1")
    during = events.take(0.5)
    xdotool("keyup", "space")
    return during, events.take(1.0)


def test_a_held_space_toggles_a_check_box_once_on_release():
    auto_repeat_on()
    with start() as app:
        sync = app.find("Sync foreground", "check box")
        sync.queryComponent().grabFocus()
        wait_for(lambda: "focused" in states(sync), "the focus on the Sync box")
        events = Events("object:state-changed:checked")
        during, after = hold_space(events)
        events.close()
        toggles = lambda seen: [e for e in seen if e[1] == "Sync foreground"]  # noqa: E731
        check_equal(len(toggles(during)), 0, f"toggles while Space is held ({during})")
        check_equal(len(toggles(after)), 1, f"toggles after Space comes up ({after})")
        check("checked" in states(sync), "the Sync box after one toggle")


def test_a_held_space_chooses_a_palette_colour_once_on_release():
    auto_repeat_on()
    with start() as app:
        drop = app.find("Foreground Colour", "combo box")
        xdotool("key", "F9")
        palette = wait_for(lambda: next((w for w in app.windows() if w.name == "Colour palette"
                                         and "showing" in states(w)), None), "the palette")
        # From the current colour's swatch (black, the first) to its neighbour.
        first = wait_for(lambda: app.focused(), "a focused swatch")
        xdotool("key", "Right")
        swatch = wait_for(lambda: (lambda f: f if f and f.name != first.name else None)(
            app.focused()), "the focus on the next swatch")
        events = Events("object:state-changed:showing")
        during, after = hold_space(events)
        events.close()
        shown = lambda seen: [e for e in seen if e[1] == "Colour palette"]  # noqa: E731
        check_equal(shown(during), [], "the palette's comings and goings while Space is held")
        check_equal([e[3] for e in shown(after)], [0], "the palette after Space comes up")
        check("showing" not in states(palette), "the palette stays closed")
        # The swatch's name ends in its hex, which the hex field takes.
        chosen = swatch.name.split()[-1]
        hex_edit = app.find("Foreground Hex Edit", "text")
        wait_for(lambda: text_of(hex_edit).upper() == chosen, f"{chosen} in the hex field")
        check("focused" in states(drop), "the focus back on the drop-down")


def test_a_held_space_on_the_drop_down_opens_the_palette_and_leaves_it_open():
    auto_repeat_on()
    with start() as app:
        drop = app.find("Foreground Colour", "combo box")
        drop.queryComponent().grabFocus()
        wait_for(lambda: "focused" in states(drop), "the focus on the drop-down")
        events = Events("object:state-changed:showing")
        during, after = hold_space(events)
        events.close()
        shown = lambda seen: [e[3] for e in seen if e[1] == "Colour palette"]  # noqa: E731
        # The repeats reach the swatch that took the focus; they press nothing there.
        check_equal(shown(during), [1], "the palette while Space is held")
        check_equal(shown(after), [], "the palette after Space comes up")
        palette = next(w for w in app.windows() if w.name == "Colour palette")
        check("showing" in states(palette), "the palette stays open")
        check_equal(text_of(app.find("Foreground Hex Edit", "text")), "#000000",
                    "the foreground, no colour chosen")


if __name__ == "__main__":
    run([test_a_held_space_toggles_a_check_box_once_on_release,
         test_a_held_space_chooses_a_palette_colour_once_on_release,
         test_a_held_space_on_the_drop_down_opens_the_palette_and_leaves_it_open])
