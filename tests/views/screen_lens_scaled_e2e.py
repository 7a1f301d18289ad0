"""The screen lens of the real Tintwise on two monitors of different scale: the first at 1, the
second at 1.5 (Qt's QT_SCREEN_SCALE_FACTORS). On each the lens must convert the device pixels
under its image area and show them one to one, not a copy scaled to Qt's logical pixels. The
desktop's background holds the pixel fixture's pattern, which changes with every device pixel;
positions here are device pixels, as the X server, xdotool and screenshots count them.

    XVFB_SCREENS="1024x768x24 1024x768x24" with-desktop.sh /usr/bin/python3 \
        screen_lens_scaled_e2e.py PATH/TO/tintwise PATH/TO/tintwise-cli
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import screen_lens_e2e as lens_e2e  # noqa: E402
from atspi_harness import App, TestFailure, check, run, states, wait_for  # noqa: E402
from desktop import Screenshot, write_settings, xdotool  # noqa: E402
from pixel_fixture import fixture_color  # noqa: E402

FIRST_WIDTH = 1024
DESKTOP = (2048, 768)
LENS = "Screen convert"
CHECKED = 150  # the square checked at the image area's top-left, inside it at either scale


def desktop_color(x, y):
    if x >= FIRST_WIDTH:
        return fixture_color(x, y, screen=1, screen_left=FIRST_WIDTH)
    return fixture_color(x, y)


def show_pattern():
    """Makes the pattern the desktop's background: the root window shows it wherever no window
    is, one pixel of the image per device pixel."""
    width, height = DESKTOP
    pixels = bytearray()
    for y in range(height):
        pixels += b"".join(bytes(desktop_color(x, y)) for x in range(width))
    path = os.path.join(lens_e2e.WORK, "desktop.ppm")
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % DESKTOP + bytes(pixels))
    subprocess.run(["display", "-window", "root", path], capture_output=True)
    wait_for(lambda: Screenshot().pixel(1030, 300) == desktop_color(1030, 300), "the pattern")


def client_area(window):
    """The window's client area on the desktop as the X server keeps it: x, y, width, height."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                          check=True).stdout
    fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return tuple(int(fields[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y",
                                              "Width", "Height"))


class ScaledLens:
    def __init__(self, app):
        self.app = app
        self.window = None

    def find_window(self):
        self.window = wait_for(lambda: xdotool("search", "--name", f"^{LENS}$").split()[0],
                               "the lens's X window")

    def expect_device_pixels(self, what):
        """Waits until the image area's top-left square shows the protanopia conversion of the
        fixture's device pixels under it, every pixel exact."""
        x0, y0, _, _ = client_area(self.window)
        expected = lens_e2e.simulated("protanopia", CHECKED, CHECKED,
                                      lambda x, y: desktop_color(x0 + x, y0 + y))
        last = ["never compared"]

        def same():
            shot = Screenshot()
            for y in range(CHECKED):
                for x in range(CHECKED):
                    if shot.pixel(x0 + x, y0 + y) != expected(x, y):
                        last[0] = (f"({x},{y}) shows {shot.pixel(x0 + x, y0 + y)}, "
                                   f"not {expected(x, y)}")
                        return False
            return True
        try:
            wait_for(same, what, timeout=10)
        except AssertionError as failure:
            raise TestFailure(f"{failure}: {last[0]}") from None

    def drag_by(self, dx, dy):
        """Drags the lens by its title bar; the end of a move captures afresh."""
        lens_e2e.drag_by(lambda: client_area(self.window), dx, dy)


def test_on_the_unscaled_monitor_the_lens_shows_its_device_pixels(lens):
    main = lens.app.find("Tintwise", "frame")
    wait_for(lambda: "active" in states(main), "the main window to be active")
    xdotool("key", "--delay", "100", "alt+i", "c")
    lens.app.find(LENS, "dialog")
    lens.find_window()
    lens.drag_by(31, 17)
    x, _, _, _ = client_area(lens.window)
    check(x + CHECKED < FIRST_WIDTH, f"the lens is on the first monitor, at {x}")
    lens.expect_device_pixels("the protanopia picture on the first monitor")


def test_on_the_monitor_at_one_and_a_half_the_lens_shows_its_device_pixels(lens):
    x, _, _, _ = client_area(lens.window)
    lens.drag_by(FIRST_WIDTH + 101 - x, 23)
    x, _, _, _ = client_area(lens.window)
    check(x >= FIRST_WIDTH, f"the lens is on the second monitor, at {x}")
    lens.expect_device_pixels("the protanopia picture on the second monitor")
    lens.drag_by(37, 11)
    lens.expect_device_pixels("the protanopia picture after another move on it")


if __name__ == "__main__":
    TINTWISE, lens_e2e.CLI = sys.argv[1:3]
    # Short enough to stay whole on the second monitor at 1.5 times (a taller lens is moved up
    # to stay on its screen).
    write_settings("[Window]\nLeft=500\nTop=400\nConVWnd_Left=60\nConVWnd_Top=80\n"
                   "ConVWnd_Width=640\nConVWnd_Height=300\n")
    show_pattern()
    os.environ["QT_SCREEN_SCALE_FACTORS"] = "1;1.5"
    with App([TINTWISE], "tintwise") as tintwise:
        run([test_on_the_unscaled_monitor_the_lens_shows_its_device_pixels,
             test_on_the_monitor_at_one_and_a_half_the_lens_shows_its_device_pixels],
            ScaledLens(tintwise))
