"""Escape at several moments after a change of the screen lens's view, on the real Tintwise on
Xvfb with openbox: however far the copy and its conversion have got, the lens closes, the main
window comes back, and closing it then writes every key of TWS.ini. A large lens makes the
conversion long enough for Escape to land in it.

    XVFB_SCREENS=1920x1200x24 with-desktop.sh /usr/bin/python3 lens_escape_race_e2e.py \
        PATH/TO/tintwise
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import App, check, check_equal, run, states, wait_for  # noqa: E402
from desktop import read_settings, write_settings, xdotool  # noqa: E402

LENS = "Screen convert"
# Milliseconds from the change of view to Escape; the copy and conversion take about 50 to 150.
DELAYS = (0, 25, 50, 75, 100, 125, 150, 200, 300, 500)
KEYS = ("Left", "Top", "Stayontop", "HSVSlider", "RGBSlider", "ConVWnd_Left", "ConVWnd_Width")


def escape_after_change_of_view(delay_ms):
    write_settings("[Window]\nLeft=60\nTop=40\nConVWnd_Left=20\nConVWnd_Top=20\n"
                   "ConVWnd_Width=1880\nConVWnd_Height=1120\n")
    with App([TINTWISE], "tintwise") as app:
        main = app.find("Tintwise", "frame")
        wait_for(lambda: "active" in states(main), "the main window to be active")
        xdotool("key", "--delay", "100", "alt+i", "c")
        lens = app.find(LENS, "dialog")
        wait_for(lambda: "showing" not in states(main), "the main window to hide")
        wait_for(lambda: "active" in states(lens), "the lens to be active")
        combo = app.find("Simulation Combobox", "combo box")
        wait_for(lambda: "focused" in states(combo), "the simulation list to have the focus")

        xdotool("key", "Down")
        time.sleep(delay_ms / 1000)
        xdotool("key", "Escape")

        wait_for(lambda: app.process.poll() is not None or not app.find_all(LENS, "dialog"),
                 "the lens to close")
        check(app.process.poll() is None,
              f"Tintwise ended (status {app.process.returncode}) at Escape {delay_ms} ms after Down")
        wait_for(lambda: "showing" in states(main), "the main window back")
        wait_for(lambda: "active" in states(main), "the main window to be active again")
        xdotool("key", "alt+F4")
        app.process.wait(timeout=20)
        check_equal(app.process.returncode, 0, "the exit status after closing the main window")
    settings = read_settings()
    missing = [key for key in KEYS if key not in settings]
    check(not missing, f"TWS.ini lacks {missing} after Escape at {delay_ms} ms")
    check_equal(settings["Left"], "60", "the main window's place after the lens")


def test_escape_at_any_moment_after_a_change_of_view_returns_to_the_main_window():
    for delay in DELAYS:
        print(f"   Escape {delay} ms after Down", flush=True)
        escape_after_change_of_view(delay)


if __name__ == "__main__":
    TINTWISE = sys.argv[1]
    run([test_escape_at_any_moment_after_a_change_of_view_returns_to_the_main_window])
