"""Helpers for end-to-end tests on the headless sway of with-sway.sh: its outputs and windows
through swaymsg, exact device pixels of an output through grim, a pointer through the
virtual_pointer test program and keys through wtype.

    with Pointer() as pointer:             # VIRTUAL_POINTER names the program
        pointer.move(100, 50)              # logical desktop coordinates
        pointer.click()
    key("ctrl+a")
    window = wait_for_window(app_id="org.example.tintwise", shell="xdg_shell")
    picture = screenshot("HEADLESS-2")     # a desktop.Picture in the output's device pixels

Runs under Debian's /usr/bin/python3, like the AT-SPI harness beside it in tests/e2e.
"""

import json
import os
import subprocess
import sys
from dataclasses import dataclass

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from desktop import Picture, TestFailure, check, check_equal, run, wait_for  # noqa: E402,F401


def swaymsg(message_type, *payload):
    """sway's answer to one IPC message, decoded from JSON."""
    done = subprocess.run(["swaymsg", "-r", "-t", message_type, *payload], capture_output=True,
                          text=True)
    if done.returncode != 0:
        raise TestFailure(f"swaymsg -t {message_type} {' '.join(payload)}: "
                          f"{done.stdout.strip()} {done.stderr.strip()}")
    return json.loads(done.stdout)


def command(*words):
    """Runs one sway command, e.g. command("[con_id=7]", "focus")."""
    for reply in swaymsg("command", " ".join(map(str, words))):
        if not reply.get("success"):
            raise TestFailure(f"sway command {' '.join(map(str, words))}: {reply.get('error')}")


@dataclass(frozen=True)
class Output:
    name: str
    x: int  # the output's place and size on the desktop, in logical pixels
    y: int
    width: int
    height: int
    scale: float
    device_width: int  # its mode, in device pixels
    device_height: int
    background: tuple  # the solid colour with-sway.sh gave it, as (r, g, b)

    def desktop_point(self, device_x, device_y):
        """The logical desktop position of the centre of one of the output's device pixels."""
        return (self.x + (device_x + 0.5) / self.scale, self.y + (device_y + 0.5) / self.scale)


def _backgrounds():
    pairs = (entry.split("=#") for entry in os.environ["SWAY_BACKGROUNDS"].split())
    return {name: tuple(bytes.fromhex(colour)) for name, colour in pairs}


def outputs():
    """The active outputs, left to right."""
    backgrounds = _backgrounds()
    found = [
        Output(o["name"], o["rect"]["x"], o["rect"]["y"], o["rect"]["width"],
               o["rect"]["height"], o["scale"], o["current_mode"]["width"],
               o["current_mode"]["height"], backgrounds.get(o["name"]))
        for o in swaymsg("get_outputs") if o["active"]
    ]
    return sorted(found, key=lambda o: (o.x, o.y))


def layout_extent():
    """The box around all outputs as (left, top, width, height) in logical pixels."""
    all_outputs = outputs()
    left = min(o.x for o in all_outputs)
    top = min(o.y for o in all_outputs)
    right = max(o.x + o.width for o in all_outputs)
    bottom = max(o.y + o.height for o in all_outputs)
    return left, top, right - left, bottom - top


def _views(node):
    children = node.get("nodes", []) + node.get("floating_nodes", [])
    if node.get("type") in ("con", "floating_con") and not children:
        yield node
    for child in children:
        yield from _views(child)


def windows():
    """The windows sway manages, as its tree describes them: "name" (the title), "app_id"
    (native clients), "shell" ("xdg_shell" or "xwayland"), "pid", "rect" (logical pixels on the
    desktop), "window_properties" (X11 clients' class and instance), "focused", "visible"."""
    return [view for view in _views(swaymsg("get_tree")) if view.get("shell")]


def content_origin(window):
    """Where the window's own surface starts on the desktop, in logical pixels: what an
    accessible object's WINDOW_COORDS are relative to (a Wayland client knows no other)."""
    return (window["rect"]["x"] + window["window_rect"]["x"],
            window["rect"]["y"] + window["window_rect"]["y"])


def _shown_window(wanted):
    found = [view for view in windows()
             if view.get("visible") and all(view.get(k) == v for k, v in wanted.items())]
    if len(found) > 1:
        raise TestFailure(f"more than one window with {wanted}: {found}")
    return found[0] if found else None


def centre_on_desktop(window, accessible):
    """The logical desktop position of an accessible object's centre in that window: its place
    in its window, the one place a Wayland client knows, from the window's content origin. The
    size comes from the desktop extents: Qt's X11 bridge sizes window extents wrongly."""
    import pyatspi

    component = accessible.queryComponent()
    inside = component.getExtents(pyatspi.WINDOW_COORDS)
    size = component.getExtents(pyatspi.DESKTOP_COORDS)
    left, top = content_origin(window)
    return left + inside.x + size.width / 2, top + inside.y + size.height / 2


def wait_for_window(timeout=20.0, **wanted):
    """The one shown window whose fields have the wanted values, e.g. shell="xwayland",
    pid=1234, app_id="org.example.tintwise"; waits until it exists."""
    return wait_for(lambda: _shown_window(wanted), f"a shown window with {wanted}", timeout)


def settled_window(timeout=20.0, **wanted):
    """The window as wait_for_window finds it, once two reads a little apart agree on its place:
    sway decorates and places a new window in steps."""
    last = [None]

    def same():
        window = _shown_window(wanted)
        place = window and (window["rect"], window["window_rect"], window["deco_rect"])
        stable = place is not None and place == last[0]
        last[0] = place
        return window if stable else None

    return wait_for(same, f"a settled window with {wanted}", timeout, interval=0.3)


def screenshot(output_name):
    """The output's pixels exactly as sway composes them, in its device pixels."""
    done = subprocess.run(["grim", "-t", "ppm", "-o", output_name, "-"], capture_output=True,
                          check=True)
    return Picture(ppm=done.stdout)


def pixel_at(x, y):
    """The device pixel sway shows at a logical desktop position."""
    for output in outputs():
        if output.x <= x < output.x + output.width and output.y <= y < output.y + output.height:
            return screenshot(output.name).pixel(int((x - output.x) * output.scale),
                                                 int((y - output.y) * output.scale))
    raise TestFailure(f"no output at {x},{y}")


def _wtype(*args):
    # Each wtype is a new keyboard with a keymap of its own. XWayland drops the keys that come
    # before it has taken the keymap in (10 ms were enough on a loaded machine), and tells nobody
    # when it has: wtype pauses between its keymap and its first key.
    subprocess.run(["wtype", "-s", "100", *args], check=True)


def key(*keys):
    """Presses keys through a virtual keyboard, e.g. key("Escape"), key("ctrl+a", "Return")."""
    for combination in keys:
        *modifiers, name = combination.split("+")
        args = [arg for m in modifiers for arg in ("-M", m)]
        _wtype(*args, "-k", name, *[arg for m in reversed(modifiers) for arg in ("-m", m)])


def type_text(text):
    _wtype("--", text)


class Pointer:
    """The virtual_pointer test program, one pointer on the seat while it runs; positions are
    logical desktop coordinates over the whole layout, fractions allowed. Each call returns once
    sway has taken the event."""

    def __init__(self, program=None):
        program = program or os.environ["VIRTUAL_POINTER"]
        left, top, width, height = layout_extent()
        self._process = subprocess.Popen([program, str(left), str(top), str(width), str(height)],
                                          stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                          text=True)

    def _send(self, line):
        self._process.stdin.write(line + "\n")
        self._process.stdin.flush()
        answer = self._process.stdout.readline().strip()
        if answer != "ok":
            raise TestFailure(f"virtual pointer, {line!r}: {answer or 'no answer'}")

    def move(self, x, y):
        self._send(f"move_abs {x} {y}")

    def press(self, button="left"):
        self._send(f"button {button} press")

    def release(self, button="left"):
        self._send(f"button {button} release")

    def click(self, button="left"):
        self.press(button)
        self.release(button)

    def click_until(self, predicate, what, tries=3, button="left"):
        """Clicks until predicate holds. Now and then a Qt window, native and under XWayland
        alike, misses the first click after the pointer has entered it; a click whose effect is
        the same when made twice (a focus, a pick's end) is made again."""
        for _ in range(tries - 1):
            self.click(button)
            try:
                return wait_for(predicate, what, timeout=2.0)
            except TestFailure:
                pass
        self.click(button)
        return wait_for(predicate, what)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self._process.poll() is None:
            self._process.stdin.write("quit\n")
            self._process.stdin.close()
            self._process.wait(timeout=10)
        return False
