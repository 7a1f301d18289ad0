"""Where the image-file window, the window list and the screen lens open and what they store,
on a real window manager (openbox on Xvfb): opened from the main window's keys, closed, opened
again and after a new start of the program, each keeps the place and size its settings keys
name: the frame's outer corner and the client area's size.

    with-desktop.sh /usr/bin/python3 window_place_e2e.py PATH/TO/tintwise
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import App, check_equal, run, states, wait_for  # noqa: E402
from desktop import read_settings, settled_frame, write_settings, xdotool  # noqa: E402

PROGRAM = sys.argv[1]
# Wide enough for the window list's two groups side by side in the test's font.
PLACE = {"Left": 100, "Top": 123, "Width": 900, "Height": 520}
# Each window: its keys' prefix, its title, and the main window's keys that open it.
WINDOWS = [("SelImg", "Image file convert", ["alt+i", "Down", "Return"]),
           ("SelList", "Window list", ["ctrl+i"]),
           ("ConVWnd", "Screen convert", ["alt+i", "c"])]


def window_id(title):
    return wait_for(lambda: xdotool("search", "--onlyvisible", "--name", f"^{title}$").split(),
                    f"the window {title!r}")[0]


def client_size(window):
    size = re.search(r"Geometry:\s+(\d+)x(\d+)", xdotool("getwindowgeometry", window))
    return int(size.group(1)), int(size.group(2))


def test_each_window_opens_where_it_was_closed():
    for prefix, title, keys in WINDOWS:
        write_settings("[Window]\nLeft=0\nTop=0\n" + "".join(
            f"{prefix}_{key}={value}\n" for key, value in PLACE.items()))
        for start in range(2):
            with App([PROGRAM], "tintwise") as app:
                main = app.find("Tintwise", "frame")
                xdotool("windowactivate", "--sync", window_id("Tintwise"))
                wait_for(lambda: "active" in states(main), "the main window's activation")
                for opening in range(2):
                    what = f"{title}, start {start + 1}, opening {opening + 1}"
                    xdotool("key", "--delay", "150", *keys)
                    window = window_id(title)
                    frame = settled_frame(window)
                    check_equal(frame[:2], (PLACE["Left"], PLACE["Top"]),
                                f"{what}: the frame's corner")
                    check_equal(client_size(window), (PLACE["Width"], PLACE["Height"]),
                                f"{what}: the client area")
                    xdotool("windowactivate", "--sync", window)
                    xdotool("key", "--clearmodifiers", "alt+F4")
                    wait_for(lambda: not shows(title), f"{title} to close")
                    wait_for(lambda: "showing" in states(main), "the main window back")
                    stored = read_settings()
                    check_equal({key: int(stored[f"{prefix}_{key}"]) for key in PLACE}, PLACE,
                                f"{what}: the stored place")
                xdotool("windowactivate", "--sync", window_id("Tintwise"))
                xdotool("key", "--clearmodifiers", "alt+F4")
                app.process.wait(timeout=20)


def shows(title):
    """Whether xdotool finds any visible window of that title (it fails when there is none)."""
    try:
        xdotool("search", "--onlyvisible", "--name", f"^{title}$")
        return True
    except AssertionError:
        return False


if __name__ == "__main__":
    run([test_each_window_opens_where_it_was_closed])
