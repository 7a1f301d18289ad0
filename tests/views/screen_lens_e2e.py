"""The screen lens of the real Tintwise on Xvfb with openbox, over the pixel fixture on two
monitors (the second one's origin is not 0,0): Image > Screen from the keyboard, the lens
dragged by its title bar and moved with the window manager's keyboard move, the simulation
chosen in the combo box, the parallel view over a solid desktop, Escape; all with xdotool, the
controls found over AT-SPI, and the pixels read from screenshots. What the lens shows is
compared with the conversion tintwise-cli makes of the same pixels.

    XVFB_SCREENS="2400x1250x24 1024x768x24" with-desktop.sh /usr/bin/python3 screen_lens_e2e.py \
        PATH/TO/tintwise PATH/TO/pixel_fixture PATH/TO/tintwise-cli
"""

import os
import re
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import App, TestFailure, check, check_equal, fresh, run, states, wait_for  # noqa: E402
from desktop import Screenshot, write_settings, xdotool  # noqa: E402
from pixel_fixture import fixture_color, show_fixture  # noqa: E402

import pyatspi  # noqa: E402

COMBO, BUTTON, IMAGE, FRAME = "combo box", "push button", "image", "frame"
FIRST_WIDTH = 2400  # the first monitor's width: the second starts there
LENS = "Screen convert"
SOLID = (200, 120, 40)
WORK = tempfile.mkdtemp(prefix="lens-e2e-")


def write_bmp(path, width, height, color_at):
    """A 24-bit bottom-up BMP whose pixel (x, y) is color_at(x, y)."""
    stride = (3 * width + 3) & ~3
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = color_at(x, y)
            row += bytes((b, g, r))
        rows.append(bytes(row) + b"\0" * (stride - 3 * width))
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height = struct.unpack_from("<ii", data, 18)
    check_equal(struct.unpack_from("<H", data, 28)[0], 24, "bits per pixel of the CLI's BMP")
    stride = (3 * width + 3) & ~3
    bottom_up = height > 0
    height = abs(height)

    def pixel(x, y):
        row = height - 1 - y if bottom_up else y
        at = offset + row * stride + 3 * x
        b, g, r = data[at:at + 3]
        return (r, g, b)

    return width, height, pixel


def simulated(mode, width, height, color_at):
    """What the kernels make of the picture: tintwise-cli simulate over a BMP of it."""
    source = os.path.join(WORK, "source.bmp")
    result = os.path.join(WORK, "result.bmp")
    write_bmp(source, width, height, color_at)
    subprocess.run([CLI, "simulate", mode, source, result], check=True)
    return read_bmp(result)[2]


def desktop_color(x, y):
    """The fixture's colour at a desktop pixel on either monitor."""
    if x >= FIRST_WIDTH:
        return fixture_color(x, y, screen=1, screen_left=FIRST_WIDTH)
    return fixture_color(x, y)


def extents(accessible):
    box = fresh(accessible).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


class Lens:
    def __init__(self, app):
        self.app = app
        self.log = app.log

    def frame(self):
        return self.app.find(LENS, "dialog")

    def image(self):
        return self.app.find("Simulated Screen Image", IMAGE)

    def area(self):
        return extents(self.image())

    def area_shows(self, expected, step=5):
        """Whether the image area's pixels on screen equal expected(x, y) (area coordinates),
        checked on a grid; returns the first difference as a string, or None."""
        x0, y0, w, h = self.area()
        shot = Screenshot()
        for y in range(0, h, step):
            for x in range(0, w, step):
                if shot.pixel(x0 + x, y0 + y) != expected(x, y):
                    return f"({x},{y}) shows {shot.pixel(x0 + x, y0 + y)}, not {expected(x, y)}"
        return None

    def expect_area(self, expected, what, timeout=10.0):
        last = ["never compared"]

        def same():
            last[0] = self.area_shows(expected)
            return last[0] is None
        try:
            wait_for(same, what, timeout)
        except AssertionError as failure:
            raise TestFailure(f"{failure}: {last[0]}") from None

    def converted(self, mode):
        """The kernel's conversion of what the fixture shows under the image area now."""
        x0, y0, w, h = self.area()
        return simulated(mode, w, h, lambda x, y: desktop_color(x0 + x, y0 + y))

    def live(self):
        x0, y0, _, _ = self.area()
        return lambda x, y: desktop_color(x0 + x, y0 + y)

    def drag_by(self, dx, dy):
        drag_by(self.area, dx, dy)

    def activate(self):
        wait_for(lambda: "active" in states(self.frame()), "the lens to be active")

    def timing_lines(self):
        with open(self.log) as f:
            return [line.strip() for line in f if "end of move to converted picture" in line]


def drag_by(area, dx, dy):
    """Drags the lens by its title bar with the mouse, in steps, as a user does; area() gives
    its image area, whose top is the client area's."""
    x, y, w, _ = area()
    start = (x + w // 2, y - 10)
    xdotool("mousemove", "--sync", *start)
    xdotool("mousedown", "1")
    time.sleep(0.2)
    steps = 8
    for i in range(1, steps + 1):
        xdotool("mousemove", "--sync", start[0] + dx * i // steps, start[1] + dy * i // steps)
        time.sleep(0.03)
    xdotool("mouseup", "1")
    wait_for(lambda: area()[:2] == (x + dx, y + dy), "the lens to move")


def test_image_screen_opens_the_lens_over_the_live_screen(lens):
    main = lens.app.find("Tintwise", FRAME)
    wait_for(lambda: "active" in states(main), "the main window to be active")
    xdotool("key", "--delay", "100", "alt+i", "c")
    lens.frame()
    wait_for(lambda: "showing" not in states(main), "the main window to hide")
    check_equal(lens.app.find("Simulation Combobox", COMBO).name, "Simulation Combobox",
                "the combo box's name")
    lens.app.find("Parallel View Button", BUTTON)
    x, y, _, _ = lens.area()
    check(x >= FIRST_WIDTH, f"the lens opened on the second monitor, at {x},{y}")
    # No capture before a move, a resize or a mode choice: the hole shows the screen itself,
    # well past the quiet time.
    time.sleep(1.0)
    lens.expect_area(lens.live(), "the live screen in the hole", timeout=2)


def test_a_drag_on_the_second_monitor_captures_and_converts(lens):
    lens.activate()
    lens.drag_by(40, 24)
    lens.expect_area(lens.converted("protanopia"), "the protanopia picture")


def test_a_lens_across_both_monitors_shows_both_parts(lens):
    lens.activate()
    x, _, w, _ = lens.area()
    lens.drag_by(FIRST_WIDTH - w // 3 - x, 16)
    x, _, w, _ = lens.area()
    check(x < FIRST_WIDTH < x + w, f"the image area spans both monitors: {x}..{x + w}")
    lens.expect_area(lens.converted("protanopia"), "both monitors' parts in protanopia")
    lens.drag_by(FIRST_WIDTH + 100 - x, 0)


def test_the_combo_box_converts_a_fresh_capture(lens):
    """Each choice copies the screen afresh through the hole, not the picture the lens showed
    a moment ago: a copy taken before the windows behind have redrawn would hold the previous
    simulation and convert it a second time."""
    combo = lens.app.find("Simulation Combobox", COMBO)
    x, y, w, h = extents(combo)
    xdotool("mousemove", "--sync", x + w // 2, y + h // 2, "click", "1")
    time.sleep(0.5)
    xdotool("key", "--delay", "80", "Down", "Return")
    lens.expect_area(lens.converted("deuteranopia"), "the deuteranopia picture")
    # The list keeps the focus: the arrow keys step through it.
    for mode in ("tritanopia", "grayscale"):
        xdotool("key", "Down")
        lens.expect_area(lens.converted(mode), f"the {mode} picture")
    check_equal(fresh(combo).name, "Simulation Combobox", "the combo's name after the choice")


def test_m_and_the_arrow_keys_move_the_lens_and_a_capture_follows(lens):
    lens.activate()
    before = lens.area()
    xdotool("key", "m")
    time.sleep(0.3)
    xdotool("key", "--delay", "60", *(["Left"] * 6 + ["Up"] * 4), "Return")
    wait_for(lambda: lens.area()[:2] != before[:2], "the keyboard move")
    after = lens.area()
    check(after[0] < before[0] and after[1] < before[1], f"moved left and up: {before} -> {after}")
    lens.expect_area(lens.converted("grayscale"), "a fresh grayscale picture after the move")


def pane_checks(view, layout, expected):
    """Differences between the parallel view's panes on screen and the expected colours."""
    x0, y0, pw, ph = layout
    shot = Screenshot()
    problems = []
    for pane, color in enumerate(expected):
        column, row = pane % 3, pane // 3
        corner = (x0 + column * (pw + 1), y0 + row * (ph + 1))
        inside = (corner[0] + pw - 3, corner[1] + ph - 3)
        if shot.pixel(*inside) != color:
            problems.append(f"pane {pane} shows {shot.pixel(*inside)}, not {color}")
        if shot.pixel(*corner) != (0, 0, 0) or shot.pixel(corner[0] + 2, corner[1] + 2) != (255,) * 3:
            problems.append(f"pane {pane} has no caption box at its corner")
        gap = (corner[0] + pw, corner[1] + ph // 2)
        if column < 2 and shot.pixel(*gap) == color:
            problems.append(f"no gap right of pane {pane}")
    return problems


def test_parallel_view_shows_the_six_modes_of_a_solid_colour(lens):
    FIXTURE.stop()
    subprocess.run(["xsetroot", "-solid", "#%02X%02X%02X" % SOLID], check=True)
    lens.activate()
    lens.drag_by(-30, 20)
    solid_gray = simulated("grayscale", 1, 1, lambda x, y: SOLID)(0, 0)
    lens.expect_area(lambda x, y: solid_gray, "the grayscale of the solid desktop")
    button = lens.app.find("Parallel View Button", BUTTON)
    xdotool("mousemove", "--sync", *centre_of(button), "click", "1")
    view = lens.app.find("Parallel view", FRAME)
    image = lens.app.find("Parallel View Image", IMAGE, within=view)
    expected = [SOLID] + [simulated(mode, 1, 1, lambda x, y: SOLID)(0, 0) for mode in
                          ("protanopia", "deuteranopia", "tritanopia", "cataracts", "grayscale")]

    def laid_out():
        x, y, w, h = extents(image)
        return (x, y, w // 3 - 1, h // 2 - 1) if w > 0 and h > 0 else None
    last = [None]

    def panes_right():
        layout = laid_out()
        last[0] = pane_checks(view, layout, expected) if layout else ["no picture yet"]
        return not last[0]
    try:
        wait_for(panes_right, "the six panes", timeout=10)
    except AssertionError as failure:
        raise TestFailure(f"{failure}: {last[0]}") from None
    vx, vy, vw, vh = extents(view)
    check(vw > 1000, f"the parallel view is maximised: {vw}x{vh}")
    xdotool("mousemove", "1", "1")
    subprocess.run(["import", "-window", "root", os.path.join(WORK, "parallel-view.png")])


def centre_of(accessible):
    x, y, w, h = extents(accessible)
    return x + w // 2, y + h // 2


def test_closing_the_parallel_view_while_it_draws(lens):
    # Another click redraws the open view; closing it at once stops its chains, which draw
    # nothing more; the lens works on.
    button = lens.app.find("Parallel View Button", BUTTON)
    view = lens.app.find("Parallel view", FRAME)
    xdotool("mousemove", "--sync", *centre_of(button), "click", "1")
    wait_for(lambda: "active" in states(view), "the parallel view in front")
    xdotool("key", "alt+F4")
    wait_for(lambda: not lens.app.find_all("Parallel view", FRAME), "the parallel view to close")
    check(lens.app.process.poll() is None, "Tintwise still runs")
    lens.activate()
    lens.drag_by(20, 20)
    solid_gray = simulated("grayscale", 1, 1, lambda x, y: SOLID)(0, 0)
    lens.expect_area(lambda x, y: solid_gray, "the lens converting after the view closed")


def test_end_of_move_to_picture_for_a_full_hd_area(lens):
    """Not a check of speed: the timing line goes to the test's output for bench/README.md.
    Over the fixture's gradients again, so the conversion does not meet one colour only."""
    global FIXTURE
    window = xdotool("search", "--name", f"^{LENS}$").split()[0]
    x, y, w, h = lens.area()
    frame_w = extents(lens.frame())[2]
    xdotool("windowmove", "--sync", window, 20, 40)
    xdotool("windowsize", "--sync", window, 1920 + frame_w - w, 1080 + 2)
    wait_for(lambda: lens.area()[2:] == (1920, 1080), "a 1920 x 1080 image area")
    # Back to protanopia, the simulation the lens opens with.
    combo = lens.app.find("Simulation Combobox", COMBO)
    xdotool("mousemove", "--sync", *centre_of(combo), "click", "1")
    time.sleep(0.5)
    xdotool("key", "--delay", "80", "Home", "Return")
    solid_protan = simulated("protanopia", 1, 1, lambda x, y: SOLID)(0, 0)
    lens.expect_area(lambda x, y: solid_protan, "the protanopia of the solid desktop")
    FIXTURE = show_fixture(FIXTURE_PROGRAM)
    count = len(lens.timing_lines())
    for _ in range(3):
        lens.activate()
        lens.drag_by(16, 8)
        wait_for(lambda: len(lens.timing_lines()) > count, "the timing line")
        count = len(lens.timing_lines())
    for line in lens.timing_lines()[-3:]:
        print("timing:", line, flush=True)
    lens.expect_area(lens.converted("protanopia"), "the protanopia picture of the full HD area")
    check(any("1920x1080" in line for line in lens.timing_lines()), "a full HD capture was timed")


def test_escape_closes_the_lens_and_the_main_window_returns(lens):
    lens.activate()
    xdotool("key", "Escape")
    wait_for(lambda: not lens.app.find_all(LENS, "dialog"), "the lens to close")
    main = lens.app.find("Tintwise", FRAME)
    wait_for(lambda: "showing" in states(main), "the main window back")
    with open(os.path.join(os.environ["XDG_DOCUMENTS_DIR"], "TWS.ini"), "rb") as f:
        settings = f.read().decode("utf-16")
    check(re.search(r"ConVWnd_Width=\d+", settings), "the lens's size in TWS.ini")


if __name__ == "__main__":
    TINTWISE, FIXTURE_PROGRAM, CLI = sys.argv[1:4]
    # The lens opens on the second monitor, the main window on the first.
    write_settings("[Window]\nLeft=40\nTop=40\nConVWnd_Left=2560\nConVWnd_Top=120\n"
                   "ConVWnd_Width=640\nConVWnd_Height=420\n")
    FIXTURE = show_fixture(FIXTURE_PROGRAM)
    log = os.path.join(WORK, "tintwise.log")
    os.environ["QT_LOGGING_RULES"] = "tintwise.lens.info=true"
    try:
        with App(["sh", "-c", 'exec "$0" 2>"$1"', TINTWISE, log], "tintwise") as tintwise:
            tintwise.log = log
            run([test_image_screen_opens_the_lens_over_the_live_screen,
                 test_a_drag_on_the_second_monitor_captures_and_converts,
                 test_a_lens_across_both_monitors_shows_both_parts,
                 test_the_combo_box_converts_a_fresh_capture,
                 test_m_and_the_arrow_keys_move_the_lens_and_a_capture_follows,
                 test_parallel_view_shows_the_six_modes_of_a_solid_colour,
                 test_closing_the_parallel_view_while_it_draws,
                 test_end_of_move_to_picture_for_a_full_hd_area,
                 test_escape_closes_the_lens_and_the_main_window_returns],
                Lens(tintwise))
    finally:
        FIXTURE.stop() if FIXTURE.process.poll() is None else None
