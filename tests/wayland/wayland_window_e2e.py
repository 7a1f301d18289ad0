"""Tintwise's main window on sway: a native Wayland window when asked for one (QT_QPA_PLATFORM=
wayland) and when WAYLAND_DISPLAY is all it is told, an XWayland window when asked for X11
(QT_QPA_PLATFORM=xcb); in each every control read over AT-SPI, typed into through a virtual
keyboard and clicked with a virtual pointer.

    VIRTUAL_POINTER=PATH/TO/virtual_pointer with-sway.sh /usr/bin/python3 wayland_window_e2e.py \
        PATH/TO/tintwise wayland|default|xcb
"""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "e2e"), os.path.join(here, "..", "main")]

from atspi_harness import App, check, check_equal, run, states, text_of  # noqa: E402
from desktop import write_settings  # noqa: E402
from main_window_e2e import NAMED  # noqa: E402
from sway import (Pointer, centre_on_desktop, key, settled_window, type_text,  # noqa: E402
                  wait_for, wait_for_window)

TEXT, COMBO = "text", "combo box"
# The platform asked for, and the shell its window comes through.
PLATFORMS = {"wayland": ("wayland", "xdg_shell"), "default": (None, "xdg_shell"),
             "xcb": ("xcb", "xwayland")}


def test_the_main_window_comes_through_the_right_shell(app, shell):
    window = wait_for_window(pid=app.process.pid)
    check_equal(window["shell"], shell, "the window's shell")
    if shell == "xdg_shell":
        # Its desktop entry's name, which docks and task bars match the window with.
        check_equal(window["app_id"], "org.example.tintwise", "the app_id")
    else:
        check_equal(window["window_properties"]["instance"], "tintwise", "the X11 instance")
    check("Tintwise" in window["name"], f"the title {window['name']!r}")


def test_every_control_is_read_over_atspi(app, shell):
    for name, role in NAMED:
        check_equal([a.getRoleName() for a in app.find_all(name=name)], [role],
                    f"the role of {name!r}")
    check_equal(text_of(app.find("Foreground Hex Edit", TEXT)), "#000000", "the foreground's hex")
    combo = app.find("Foreground Colour", COMBO)
    check("showing" in states(combo), f"the combo box's states {states(combo)}")


def test_typed_keys_reach_the_focused_field(app, shell):
    wait_for(lambda: wait_for_window(pid=app.process.pid)["focused"], "the window focused")
    field = app.find("Foreground Hex Edit", TEXT)
    field.queryComponent().grabFocus()
    wait_for(lambda: "focused" in states(field), "the focus in the hex field")
    key("ctrl+a")
    type_text("777777")
    memo = app.find("Result Memo", TEXT)
    wait_for(lambda: text_of(memo).startswith("Foreground:#777777"), "the report to change")


def test_a_click_moves_the_focus_into_a_field(app, shell):
    window = settled_window(pid=app.process.pid)
    field = app.find("Background Hex Edit", TEXT)
    check("focused" not in states(field), "the background's hex field focused already")
    with Pointer() as pointer:
        pointer.move(*centre_on_desktop(window, field))
        pointer.click_until(lambda: "focused" in states(field),
                            "the focus in the background's hex field")


if __name__ == "__main__":
    program, platform = sys.argv[1:3]
    asked, expected_shell = PLATFORMS[platform]
    if asked:
        os.environ["QT_QPA_PLATFORM"] = asked
    # Both slider groups shown, so every control is there.
    write_settings("[Options]\nRGBSlider=1\nHSVSlider=1\n")
    with App([program], "tintwise") as tintwise:
        run([test_the_main_window_comes_through_the_right_shell,
             test_every_control_is_read_over_atspi,
             test_typed_keys_reach_the_focused_field,
             test_a_click_moves_the_focus_into_a_field], tintwise, expected_shell)
