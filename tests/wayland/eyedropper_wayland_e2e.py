"""The eyedropper on sway: natively it picks on a frozen frame of every output, the exact device
pixel the pointer is over on outputs at scales 1, 1.5 and 2, an arrow key one device pixel on;
through XWayland, where the screen reads black, it says so instead. The outputs show a picture
of varied pixels, and grim's copy of each output is the truth the picks are compared with.

    VIRTUAL_POINTER=PATH with-sway.sh /usr/bin/python3 eyedropper_wayland_e2e.py \\
        PATH/TO/tintwise native|xwayland
"""

import math
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "e2e")]

from atspi_harness import App, TestFailure, check, check_equal, run, text_of  # noqa: E402
from desktop import write_settings, xdotool  # noqa: E402
from sway import (Pointer, command, key, outputs, screenshot, settled_window,  # noqa: E402
                  wait_for, windows)

# Device pixels picked on each output, away from its edges and from the main window, which
# floats in the middle of the first output.
PICKS = [(20, 30), (1001, 603), (1177, 89)]


def show_pictures():
    """Each output's background becomes a picture whose pixels differ from their neighbours':
    red and green follow x and y, blue tells the outputs apart."""
    # Outside the test's own runtime folder, which sway's user, who runs swaybg, cannot enter.
    folder = tempfile.mkdtemp(prefix="tintwise-pictures-")
    os.chmod(folder, 0o755)
    for index, output in enumerate(outputs()):
        width, height = output.device_width, output.device_height
        rows = bytearray()
        for y in range(height):
            rows += bytes(v for x in range(width) for v in ((x * 7) % 256, (y * 5) % 256,
                                                            60 + 80 * index))
        ppm = os.path.join(folder, f"{output.name}.ppm")
        with open(ppm, "wb") as out:
            out.write(b"P6 %d %d 255\n" % (width, height) + bytes(rows))
        png = os.path.join(folder, f"{output.name}.png")
        subprocess.run(["convert", ppm, png], check=True)
        os.chmod(png, 0o644)
        command("output", output.name, "bg", png, "fill")
    # swaybg draws the picture a moment later: wait until no output shows its plain colour.
    for output in outputs():
        wait_for(lambda: screenshot(output.name).pixel(*PICKS[0]) != output.background,
                 f"the picture on {output.name}")
    return folder


def hex_of(rgb):
    return "#%02X%02X%02X" % rgb


def is_pixel(picked, truth, x, y):
    """Whether the picked hex text is the device pixel (x, y) of grim's copy. At scale 1.5 sway
    draws a pixel a level or two differently from one frame to the next, so the pick must come
    within two levels of the pixel and no neighbour may come closer: the picture's neighbouring
    pixels differ by more than that."""
    if not picked or not picked.startswith("#"):
        return False
    rgb = tuple(int(picked[i:i + 2], 16) for i in (1, 3, 5))

    def distance(px, py):
        return max(abs(a - b) for a, b in zip(rgb, truth.pixel(px, py)))

    own = distance(x, y)
    return own <= 2 and all(distance(x + dx, y + dy) >= own
                            for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def point_at(pointer, x, y, arrived, what, tries=3):
    """Moves the pointer to (x, y) until arrived holds. A window that sway has just mapped
    under the pointer's way hears of the pointer only from its next move; the pointer leaves
    and comes back for another try."""
    for attempt in range(tries):
        pointer.move(x + 3, y + 3)
        pointer.move(x, y)
        try:
            return wait_for(arrived, what, timeout=3.0)
        except TestFailure:
            if attempt == tries - 1:
                raise


def start_picking(app, pointer):
    """F11 in the main window. After a pick sway gives the keyboard to the window under the
    pointer: a click on the main window's status bar gives it back."""
    main = settled_window(pid=app.process.pid, type="floating_con")
    if not main["focused"]:
        rect = main["rect"]
        pointer.move(rect["x"] + 20, rect["y"] + rect["height"] - 6)
        pointer.click_until(lambda: settled_window(pid=app.process.pid,
                                                   type="floating_con")["focused"],
                            "the main window to have the keyboard")
    key("F11")


def test_native_picks_the_device_pixel_on_every_scale(app):
    """Sway tells positions in whole logical pixels, so on a scaled output the pointer reaches
    only some device pixels: it goes to the nearest logical pixel before the wanted one, and the
    arrow keys take the pick the rest of the way, one device pixel per key."""
    field = app.find("Foreground Hex Edit", "text")
    truths = {output.name: screenshot(output.name) for output in outputs()}
    with Pointer() as pointer:
        for output, (x, y) in zip(outputs(), PICKS):
            start_picking(app, pointer)
            # One frozen copy per output, full screen on it.
            wait_for(lambda: len([w for w in windows() if w.get("pid") == app.process.pid
                                  and w.get("fullscreen_mode")]) == len(outputs()),
                     "the frozen frame on every output")
            logical = (math.floor(x / output.scale), math.floor(y / output.scale))
            reached = (math.floor(logical[0] * output.scale),
                       math.floor(logical[1] * output.scale))
            point_at(pointer, output.x + logical[0], output.y + logical[1],
                     lambda: is_pixel(text_of(field), truths[output.name], *reached),
                     f"the pointer's pixel {reached} on {output.name}")
            key(*["Right"] * (x - reached[0] + 1), *["Down"] * (y - reached[1]))
            wait_for(lambda: is_pixel(text_of(field), truths[output.name], x + 1, y),
                     f"{hex_of(truths[output.name].pixel(x + 1, y))} at {x + 1},{y} on "
                     f"{output.name} (scale {output.scale})")
            picked = text_of(field)
            key("Return")
            wait_for(lambda: not any(w.get("fullscreen_mode") for w in windows()
                                     if w.get("pid") == app.process.pid),
                     "the frozen frame to go")
            check_equal(text_of(field), picked, "the colour the pick ended on")


def test_xwayland_says_it_cannot_see_the_screen(app):
    before = text_of(app.find("Foreground Hex Edit", "text"))
    # XTEST inside XWayland: sway's virtual keyboard loses a menu's key to XWayland's keymap.
    for keys, what in ((["F11"], "eyedropper"), (["alt+i", "c"], "screen lens")):
        settled_window(pid=app.process.pid)
        xdotool("key", "--delay", "100", *keys)
        message = wait_for(lambda: next((label for label in app.find_all(role="label")
                                         if "Wayland" in (label.name or "")), None),
                           f"the {what}'s message")
        check("X11 program on a Wayland desktop" in message.name, message.name)
        xdotool("key", "Return")
        wait_for(lambda: not any("Wayland" in (label.name or "")
                                 for label in app.find_all(role="label")),
                 f"the {what}'s message to close")
    check_equal(text_of(app.find("Foreground Hex Edit", "text")), before, "the colour kept")
    check(all(not w.get("fullscreen_mode") for w in windows()), "no frozen frame")


if __name__ == "__main__":
    program, mode = sys.argv[1], sys.argv[2]
    pictures = show_pictures()
    os.environ["QT_QPA_PLATFORM"] = "wayland" if mode == "native" else "xcb"
    write_settings("[Window]\nLeft=0\nTop=0\n")
    with App([program], "tintwise") as app:
        main = settled_window(pid=app.process.pid)
        # Floating in the middle of the first output, the main window leaves the picks free.
        command(f"[pid={app.process.pid}]", "floating", "enable")
        command(f"[pid={app.process.pid}]", "move", "position", "center")
        settled_window(pid=app.process.pid)
        try:
            if mode == "native":
                run([test_native_picks_the_device_pixel_on_every_scale], app)
            else:
                run([test_xwayland_says_it_cannot_see_the_screen], app)
        finally:
            shutil.rmtree(pictures, ignore_errors=True)
