"""The window list on sway: a native Wayland window and an XWayland window are listed by title
(Tintwise's own windows are not), and Preview captures each with its pixels; Desktop captures
every output.

    VIRTUAL_POINTER=PATH with-sway.sh /usr/bin/python3 window_list_wayland_e2e.py \\
        PATH/TO/tintwise PATH/TO/wlroots_probe
"""

import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "e2e")]

from atspi_harness import App, check, fresh, run, states, text_of, walk  # noqa: E402
from desktop import write_settings  # noqa: E402
from sway import (Pointer, centre_on_desktop, content_origin, key, pixel_at,  # noqa: E402
                  settled_window, wait_for, windows)

WINDOW_COLOR = (0x33, 0x66, 0xCC)  # what the probe's windows show
PROBE = None


def serve(title, platform):
    """A window of another program, in the probe's colour, natively or through XWayland."""
    environment = dict(os.environ, QT_QPA_PLATFORM=platform)
    process = subprocess.Popen([PROBE, f"--serve={title}"], env=environment)
    wait_for(lambda: any(w.get("name") == title for w in windows()), f"the window {title!r}")
    return process


def items(app):
    combo = fresh(app.find("WindowList Combobox", "combo box"))
    return [fresh(combo.getChildAtIndex(i)).name for i in range(combo.childCount)]


def choose(app, item, combo_name="WindowList Combobox"):
    combo = app.find(combo_name, "combo box")
    names = [fresh(combo.getChildAtIndex(i)).name for i in range(combo.childCount)]
    child = combo.getChildAtIndex(names.index(item))
    child.queryAction().doAction(0)
    wait_for(lambda: text_of(combo) == item, f"{item} to be chosen")


def shown(app):
    """The view's accessible name: what it shows."""
    view = [a for a in walk(app.find("Window list")) if a.getRoleName() != "list item"
            and ": " in (a.name or "")]
    return view[0].name if view else ""


def shown_pixel(window, accessible):
    """The device pixel sway shows 80 logical pixels into an accessible object from its top-left
    corner: inside the captured window's client area, which the view shows from its corner."""
    import pyatspi

    inside = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    left, top = content_origin(window)
    return pixel_at(left + inside.x + 80, top + inside.y + 80)


def test_windows_of_both_kinds_are_listed_and_captured(app):
    settled_window(pid=app.process.pid)
    key("ctrl+i")
    window_list = wait_for(lambda: app.find("Window list"), "the window list")
    listed = items(app)
    check(listed[0].startswith("Desktop("), f"Desktop first: {listed}")
    check(not any(item.startswith("Tintwise(") for item in listed),
          f"Tintwise's own window is not listed: {listed}")
    # The picture as captured: the simulation list's first entry.
    choose(app, "Normal", "Simuration Combobox")
    with Pointer() as pointer:
        for title in ("wayland blocks", "x11 blocks"):
            item = next((i for i in listed if i.startswith(title + "(")), None)
            check(item is not None, f"{title} listed: {listed}")
            choose(app, item)
            lister = settled_window(pid=app.process.pid, name="Window list")
            preview = app.find("Preview Button", "push button")
            pointer.move(*centre_on_desktop(lister, preview))
            pointer.click_until(lambda: shown(app) == f"{title}: Normal", f"{title} previewed")
            wait_for(lambda: "active" in states(window_list), "the window list back in front")
            view = next(a for a in walk(window_list) if a.name == f"{title}: Normal")
            lister = settled_window(pid=app.process.pid, name="Window list")
            wait_for(lambda: shown_pixel(lister, view) == WINDOW_COLOR,
                     f"{title}'s colour in the view, not {shown_pixel(lister, view)}")


if __name__ == "__main__":
    PROBE = sys.argv[2]
    os.environ["QT_QPA_PLATFORM"] = "wayland"
    write_settings("[Window]\nLeft=0\nTop=0\n")
    clients = [serve("wayland blocks", "wayland"), serve("x11 blocks", "xcb")]
    try:
        with App([sys.argv[1]], "tintwise") as app:
            run([test_windows_of_both_kinds_are_listed_and_captured], app)
    finally:
        for client in clients:
            client.kill()
            client.wait()
