"""Tintwise on HiDPI desktops, with openbox on Xvfb and real moves from xdotool. Sizes are read
from the X server (xwininfo, WM_NORMAL_HINTS), so they are device pixels.

    with-desktop.sh /usr/bin/python3 display_scaling_e2e.py PATH/TO/tintwise global
    XVFB_SCREENS="1280x1024x24 1600x1200x24" \\
        with-desktop.sh /usr/bin/python3 display_scaling_e2e.py PATH/TO/tintwise monitors

global: the whole desktop at 1x, 1.5x and 2x through Xft.dpi, as a HiDPI laptop's desktop
sets it. monitors: a 1x monitor beside a 1.5x one through QT_SCREEN_SCALE_FACTORS, as a
desktop with mixed monitors sets it for Qt programs.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import App, check, check_equal, run, states, wait_for  # noqa: E402
from desktop import visible_windows, write_settings, xdotool  # noqa: E402

PROGRAM = sys.argv[1]


def window_id(title):
    return visible_windows(f"^{title}$")[0]


def shown(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                          capture_output=True, text=True).stdout.strip()


def geometry(window):
    """The client area on the desktop as (x, y, width, height) in device pixels."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                          check=True).stdout
    field = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))  # noqa: E731
    return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height"))


def minimum_size(window):
    """The smallest size the window lets the window manager give it, in device pixels."""
    hints = subprocess.run(["xprop", "-id", window, "WM_NORMAL_HINTS"], capture_output=True,
                           text=True, check=True).stdout
    found = re.search(r"minimum size: (\d+) by (\d+)", hints)
    return tuple(map(int, found.groups())) if found else None


def settled(read, what):
    """What read gives once two reads a little apart agree (the window manager works in steps)."""
    last = [None]

    def same():
        now = read()
        stable = now == last[0]
        last[0] = now
        return now if stable else None

    return wait_for(same, what, interval=0.3)


def near(actual, expected, what, slack=1):
    check(abs(actual - expected) <= slack, f"{what}: {actual}, expected {expected} +-{slack}")


def start():
    write_settings("[Window]\nLeft=40\nTop=40\n")
    app = App([PROGRAM], "tintwise")
    window = window_id("Tintwise")
    settled(lambda: geometry(window), "the main window to settle")
    return app, window


# --- One factor for the whole desktop ----------------------------------------------------

def main_window_size_at(factor):
    subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {round(96 * factor)}\n", text=True,
                   check=True)
    app, window = start()
    with app:
        size = geometry(window)[2:]
    wait_for(lambda: app.process.poll() is not None, "the program to end")
    return size


def test_the_main_window_is_its_1x_size_times_the_desktops_factor():
    width, height = main_window_size_at(1)
    for factor in (1.5, 2):
        scaled = main_window_size_at(factor)
        near(scaled[0], width * factor, f"the width at {factor}x")
        near(scaled[1], height * factor, f"the height at {factor}x")


# --- A 1x monitor beside a 1.5x one ------------------------------------------------------

def monitors():
    found = []
    for line in subprocess.run(["xrandr", "--listmonitors"], capture_output=True, text=True,
                               check=True).stdout.splitlines()[1:]:
        m = re.search(r"(\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+)", line)
        if m:
            w, h, x, y = map(int, m.groups())
            found.append((x, y, w, h))
    return found


def move_to(window, monitor, read, what):
    x, y = monitors()[monitor][:2]
    xdotool("windowmove", "--sync", window, x + 60, y + 60)
    wait_for(lambda: geometry(window)[0] >= x and geometry(window)[0] < x + 200,
             f"{what} on monitor {monitor}")
    return settled(read, f"{what} to settle on monitor {monitor}")


def test_the_main_window_rescales_between_monitors_without_drift():
    app, window = start()
    with app:
        size = lambda: geometry(window)[2:]  # noqa: E731
        home = move_to(window, 0, size, "the main window")
        away = None
        for trip in range(3):
            now = move_to(window, 1, size, "the main window")
            if away is None:
                away = now
                near(away[0], home[0] * 1.5, "the width on the 1.5x monitor")
                near(away[1], home[1] * 1.5, "the height on the 1.5x monitor")
            check_equal(now, away, f"the size on the 1.5x monitor, trip {trip + 1}")
            check_equal(move_to(window, 0, size, "the main window"), home,
                        f"the size back on the 1x monitor, trip {trip + 1}")


def relays_out(app, title, open_keys):
    """The window opened with open_keys is laid out again on each monitor: the smallest size
    its controls need grows by the factor and comes back, and the window is never smaller."""
    main = window_id("Tintwise")
    xdotool("windowactivate", "--sync", main)
    wait_for(lambda: "active" in states(app.find("Tintwise", "frame")), "the main window active")
    xdotool("key", "--delay", "200", *open_keys)
    window = window_id(title)
    limits = lambda: (minimum_size(window), geometry(window)[2:])  # noqa: E731
    home_minimum, _ = move_to(window, 0, limits, title)
    for trip in range(2):
        minimum, size = move_to(window, 1, limits, title)
        near(minimum[0], home_minimum[0] * 1.5, f"{title}'s minimum width at 1.5x", slack=2)
        check(size[0] >= minimum[0] and size[1] >= minimum[1],
              f"{title} {size} is at least its minimum {minimum}")
        minimum, size = move_to(window, 0, limits, title)
        check_equal(minimum, home_minimum, f"{title}'s minimum back at 1x, trip {trip + 1}")
    xdotool("windowactivate", "--sync", window)
    xdotool("key", "--clearmodifiers", "alt+F4")
    wait_for(lambda: not shown(title), f"{title} to close")


def test_the_window_list_and_the_image_file_window_lay_out_again():
    app, _ = start()
    with app:
        relays_out(app, "Window list", ["ctrl+i"])
        relays_out(app, "Image file convert", ["alt+i", "Down", "Return"])


def read_settings():
    path = os.path.join(os.environ["XDG_DOCUMENTS_DIR"], "TWS.ini")
    with open(path, "rb") as settings:
        text = settings.read().decode("utf-16")
    return dict(re.findall(r"^(\w+)=(.*?)\r?$", text, re.M))


def test_the_screen_lens_rescales_and_stores_its_size_at_1x():
    write_settings("[Window]\nLeft=40\nTop=40\nConVWnd_Left=60\nConVWnd_Top=60\n"
                   "ConVWnd_Width=641\nConVWnd_Height=421\n")
    with App([PROGRAM], "tintwise") as app:
        main = window_id("Tintwise")
        xdotool("windowactivate", "--sync", main)
        wait_for(lambda: "active" in states(app.find("Tintwise", "frame")), "activation")
        xdotool("key", "--delay", "200", "alt+i", "Down", "Down", "Return")
        lens = window_id("Screen convert")
        size = lambda: geometry(lens)[2:]  # noqa: E731
        home = move_to(lens, 0, size, "the lens")
        check_equal(home, (641, 421), "the lens's stored size on the 1x monitor")
        away = None
        for trip in range(3):
            now = move_to(lens, 1, size, "the lens")
            if away is None:
                away = now
                near(away[0], 961.5, "the lens's width at 1.5x")
                near(away[1], 631.5, "the lens's height at 1.5x")
            check_equal(now, away, f"the lens on the 1.5x monitor, trip {trip + 1}")
            check_equal(move_to(lens, 0, size, "the lens"), home,
                        f"the lens back on the 1x monitor, trip {trip + 1}")
        # A size the user gives is kept in proportion.
        xdotool("windowsize", "--sync", lens, 700, 500)
        settled(size, "the lens at the user's size")
        near(move_to(lens, 1, size, "the lens")[0], 1050, "the user's width at 1.5x")
        check_equal(move_to(lens, 0, size, "the lens"), (700, 500), "the user's size back at 1x")
        # Closed on the 1.5x monitor, it stores the size it has at 1x.
        move_to(lens, 1, size, "the lens")
        xdotool("windowactivate", "--sync", lens)
        xdotool("key", "--clearmodifiers", "alt+F4")
        wait_for(lambda: shown("Tintwise"), "the main window back")
        stored = read_settings()
        check_equal((stored.get("ConVWnd_Width"), stored.get("ConVWnd_Height")), ("700", "500"),
                    "the lens's stored size")


TESTS = {
    "global": [test_the_main_window_is_its_1x_size_times_the_desktops_factor],
    "monitors": [test_the_main_window_rescales_between_monitors_without_drift,
                 test_the_window_list_and_the_image_file_window_lay_out_again,
                 test_the_screen_lens_rescales_and_stores_its_size_at_1x],
}

if __name__ == "__main__":
    if sys.argv[2] == "monitors":
        os.environ["QT_SCREEN_SCALE_FACTORS"] = "monitor0=1;monitor1=1.5"
    run(TESTS[sys.argv[2]])
