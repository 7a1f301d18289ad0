"""The screen lens on sway, where a window cannot know its place: Image > Screen first shows a
frozen frame to choose an area on, with a drag of the pointer; the lens then mirrors that area
converted, as tintwise-cli converts the same colour, and follows a change under it.

    VIRTUAL_POINTER=PATH with-sway.sh /usr/bin/python3 lens_wayland_e2e.py \\
        PATH/TO/tintwise PATH/TO/tintwise-cli
"""

import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "e2e")]

from atspi_harness import App, TestFailure, run  # noqa: E402
from desktop import Picture, write_settings  # noqa: E402
from sway import (Pointer, centre_on_desktop, command, key, outputs, pixel_at,  # noqa: E402
                  settled_window, wait_for, windows)

CLI = None


def simulated(colour, mode="protanopia"):
    """What tintwise-cli makes of a picture in one colour."""
    folder = tempfile.mkdtemp()
    source, target = os.path.join(folder, "in.png"), os.path.join(folder, "out.ppm.png")
    subprocess.run(["convert", "-size", "4x4", f"xc:{colour}", source], check=True)
    subprocess.run([CLI, "simulate", mode, source, target], check=True)
    ppm = subprocess.run(["convert", target, "ppm:-"], capture_output=True, check=True).stdout
    return Picture(ppm=ppm).pixel(1, 1)


def test_the_lens_mirrors_a_chosen_area_converted(app):
    settled_window(pid=app.process.pid)
    key("alt+i", "c")
    # The frozen frame, one copy per output.
    wait_for(lambda: len([w for w in windows() if w.get("pid") == app.process.pid
                          and w.get("fullscreen_mode")]) == len(outputs()),
             "the frozen frame to choose an area on")
    third = outputs()[2]

    def lens():
        return next((w for w in windows() if w.get("pid") == app.process.pid
                     and w.get("name") == "Screen convert"), None)

    # A window sway has just mapped hears of the pointer only from its next move: the drag is
    # made again until the lens opens.
    with Pointer() as pointer:
        for attempt in range(3):
            pointer.move(third.x + 30, third.y + 30)
            pointer.move(third.x + 40, third.y + 40)
            pointer.press()
            pointer.move(third.x + 120, third.y + 100)
            pointer.move(third.x + 200, third.y + 160)
            pointer.release()
            try:
                wait_for(lens, "the lens", timeout=3.0)
                break
            except TestFailure:
                if attempt == 2:
                    raise
    # A mirror over its own area would show itself: the lens goes to the first output, as the
    # user would drag it.
    command('[title="^Screen convert$"]', "move", "absolute", "position", "100", "100")
    image = app.find("Simulated Screen Image", "image")
    where = wait_for(lambda: (lambda at: at if at[0] < outputs()[0].width else None)(
        centre_on_desktop(settled_window(pid=app.process.pid, name="Screen convert"), image)),
        "the lens on the first output")
    expected = simulated("#%02x%02x%02x" % third.background)
    wait_for(lambda: pixel_at(*where) == expected,
             f"the lens to show {expected} (protanopia of {third.background}), "
             f"showing {pixel_at(*where)}")

    # The mirror follows what happens under the area.
    command("output", third.name, "bg", "#e0a030", "solid_color")
    changed = simulated("#e0a030")
    wait_for(lambda: pixel_at(*where) == changed,
             f"the lens to follow the change to {changed}, showing {pixel_at(*where)}")

    key("Escape")
    wait_for(lambda: not any(w.get("name") == "Screen convert" for w in windows()),
             "the lens to close")
    wait_for(lambda: any(w.get("pid") == app.process.pid and w.get("name") == "Tintwise"
                         for w in windows()), "the main window back")


if __name__ == "__main__":
    CLI = sys.argv[2]
    os.environ["QT_QPA_PLATFORM"] = "wayland"
    write_settings("[Window]\nLeft=0\nTop=0\n")
    with App([sys.argv[1]], "tintwise") as app:
        run([test_the_lens_mirrors_a_chosen_area_converted], app)
