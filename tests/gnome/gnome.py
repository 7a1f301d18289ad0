"""Helpers for end-to-end tests on the headless GNOME Shell of with-gnome.sh: the monitor's
exact pixels through Mutter's own screen cast (the oracle), pointer and keys through Mutter's
remote desktop, the shell's windows, the screenshot permission, and the ScreenCast portal's
window chooser.

    with Pointer() as pointer:              # monitor coordinates, in logical pixels
        pointer.move(400, 300)
        pointer.click()
        pointer.key("ctrl+a", "Return")
        pointer.type_text("#FF8000")
    picture = screenshot()                  # a desktop.Picture of the whole monitor
    window = wait_for_window(title="Blocks One")
    move_window(window, 100, 150)
    allow_screenshots()                     # the Screenshot portal asks nobody
    with ScreenCastSession() as session:    # a program's session of the portal, here the test's
        session.select_sources(SOURCE_WINDOW)
        results = choose_in_screencast_dialog(pointer, "Blocks One", session.start())
        results["restore_token"]

Runs under Debian's /usr/bin/python3 with GLib's introspection bindings and pyatspi.
"""

import json
import math
import os
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from desktop import (Picture, Program, TestFailure, check, check_equal,  # noqa: E402,F401
                     run, wait_for)
from pixel_fixture import fixture_color  # noqa: E402

BUS = Gio.bus_get_sync(Gio.BusType.SESSION)
# Every call has a bound: a shell that hangs fails the test instead of stopping it.
CALL_TIMEOUT_MS = 20000

SCREEN_CAST = ("org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast")
REMOTE_DESKTOP = ("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop")
PORTAL = ("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop")
PERMISSION_STORE = ("org.freedesktop.impl.portal.PermissionStore",
                    "/org/freedesktop/impl/portal/PermissionStore",
                    "org.freedesktop.impl.portal.PermissionStore")


def call(name, path, interface, method, args=None, reply=None):
    """One D-Bus method call on the session bus; its reply unpacked into Python values."""
    result = BUS.call_sync(name, path, interface, method, args,
                           GLib.VariantType(reply) if reply else None,
                           Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)
    return result.unpack() if result is not None else None


class Signals:
    """Signals of one object, kept from the moment of subscribing so none is missed between a
    call and the wait for what it sets off; a context manager."""

    def __init__(self, sender, path, interface, member):
        self.received = []
        self._id = BUS.signal_subscribe(sender, interface, member, path, None,
                                        Gio.DBusSignalFlags.NONE,
                                        lambda *signal: self.received.append(signal[5].unpack()))

    def wait(self, what, timeout=20.0):
        """The first signal's arguments, once it has come."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + timeout
        while not self.received:
            if time.monotonic() > deadline:
                raise TestFailure(f"timed out waiting for {what}")
            # Signals are delivered from the default main context; iterate it without blocking
            # forever.
            if not context.iteration(False):
                time.sleep(0.01)
        return self.received.pop(0)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        BUS.signal_unsubscribe(self._id)
        return False


def unless_gone(request):
    """Makes a D-Bus request to an object that its owner may have removed already."""
    try:
        request()
    except GLib.Error as error:
        if "Object does not exist" not in error.message:
            raise


def shell_eval(code):
    """The value of a JavaScript expression in the shell, through its Eval in unsafe mode."""
    ok, value = call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                     GLib.Variant("(s)", (code,)), "(bs)")
    if not ok:
        raise TestFailure(f"the shell could not evaluate {code!r}: {value}")
    return json.loads(value) if value else None


def monitor_size():
    """The monitor's logical size as (width, height)."""
    return tuple(shell_eval("[global.screen_width, global.screen_height]"))


# --- windows ---------------------------------------------------------------------------------

@dataclass(frozen=True)
class Window:
    id: int
    title: str
    app_id: str  # a native Wayland client's app id, an X11 client's class
    pid: int
    x: int  # the frame on the monitor, in logical pixels, without client-side shadows
    y: int
    width: int
    height: int
    focused: bool


_WINDOWS = """global.get_window_actors().map(a => a.meta_window)
    .filter(w => !w.is_override_redirect())
    .map(w => { const r = w.get_frame_rect();
        return [w.get_id(), w.get_title() || '', w.get_wm_class() || '', w.get_pid(),
                r.x, r.y, r.width, r.height, w.has_focus()]; })"""


def windows():
    """The shell's windows, bottom to top."""
    return [Window(*fields) for fields in shell_eval(_WINDOWS)]


def _the_window(wanted):
    found = [w for w in windows() if all(getattr(w, k) == v for k, v in wanted.items())]
    if len(found) > 1:
        raise TestFailure(f"more than one window with {wanted}: {found}")
    return found[0] if found else None


def wait_for_window(timeout=20.0, **wanted):
    """The one window whose fields have the wanted values, e.g. title="Blocks", once it exists
    and two reads a little apart agree on its place: the shell maps a new window first at the
    monitor's corner, then places it."""
    last = [None]

    def settled():
        window = _the_window(wanted)
        stable = window is not None and window.width > 0 and window == last[0]
        last[0] = window
        return window if stable else None

    return wait_for(settled, f"a settled window with {wanted}", timeout, interval=0.3)


def wait_for_full_screen_window(pid, timeout=20.0):
    """A window of the program as wide as the monitor, once it stands still and has the
    keyboard: before that a click may still reach the window beneath it."""
    width = monitor_size()[0]
    return wait_for(lambda: (window := wait_for_window(timeout, pid=pid, width=width))
                    .focused and window, "a full-screen window with the keyboard", timeout)


def move_window(window, x, y):
    """Moves a window's frame to (x, y) on the monitor, as no Wayland client can itself, and
    returns it once it stands there."""
    shell_eval(f"global.get_window_actors().map(a => a.meta_window)"
               f".find(w => w.get_id() == {window.id}).move_frame(true, {x}, {y})")
    return wait_for(lambda: (moved := wait_for_window(id=window.id)).x == x and moved.y == y
                    and moved, f"{window.title} moved to {x},{y}")


def message_label(app, words):
    """The label of one of the program's message boxes that holds words, or None."""
    return next((label for label in app.find_all(role="label") if words in (label.name or "")),
                None)


def answer_message(app, words, what):
    """Waits for the program's message box that holds words and closes it with its OK button,
    pressed over AT-SPI: the shell may leave the keyboard where it was when the box opens.
    Returns the message."""
    from atspi_harness import walk

    message = wait_for(lambda: message_label(app, words), what)
    said = message.name
    box = message
    while box.getRoleName() not in ("dialog", "alert", "frame"):
        box = box.parent
    ok = next(a for a in walk(box) if a.getRoleName() == "push button" and a.name == "OK")
    ok.queryAction().doAction(0)
    wait_for(lambda: message_label(app, words) is None, f"{what} to close")
    return said


# --- the oracle: the monitor's pixels ----------------------------------------------------------

def _stream_node(session_path, stream_path):
    """Starts a screen cast session and returns its one stream's PipeWire node."""
    with Signals(SCREEN_CAST[0], stream_path, "org.gnome.Mutter.ScreenCast.Stream",
                 "PipeWireStreamAdded") as added:
        call(SCREEN_CAST[0], session_path, "org.gnome.Mutter.ScreenCast.Session", "Start")
        return added.wait("the screen cast's PipeWire stream")[0]


def _record_monitor(session_path, cursor_mode=0):
    """A stream of the whole monitor in the session; cursor mode 0 leaves the pointer out."""
    return call(SCREEN_CAST[0], session_path, "org.gnome.Mutter.ScreenCast.Session",
                "RecordMonitor",
                GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", cursor_mode)})),
                "(o)")[0]


def read_frame(node, width, height, timeout=8):
    """One frame of a PipeWire video stream, as a Picture of width x height (the size a stream
    tells). A window stream of GNOME 43 is as large as the monitor, the window's frame at its
    corner and black around it."""
    with tempfile.NamedTemporaryFile(suffix=".rgb") as raw:
        subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", f"path={node}", "num-buffers=1",
                        "!", "videoconvert", "!", "video/x-raw,format=RGB", "!",
                        "filesink", f"location={raw.name}"],
                       check=True, timeout=timeout, stdout=subprocess.DEVNULL)
        data = raw.read()
    stride = (3 * width + 3) // 4 * 4  # GStreamer pads RGB rows to 4 bytes
    check(len(data) == stride * height,
          f"a frame of {len(data)} bytes, not {width}x{height} pixels")
    rows = b"".join(data[row * stride:row * stride + 3 * width] for row in range(height))
    return Picture(ppm=b"P6\n%d %d\n255\n" % (width, height) + rows)


def screenshot():
    """The whole monitor as Mutter composes it, without the pointer: one frame of a screen cast
    of its own."""
    session = call(*SCREEN_CAST, "org.gnome.Mutter.ScreenCast", "CreateSession",
                   GLib.Variant("(a{sv})", ({},)), "(o)")[0]
    try:
        stream = _record_monitor(session)
        node = _stream_node(session, stream)
        return read_frame(node, *monitor_size())
    finally:
        call(SCREEN_CAST[0], session, "org.gnome.Mutter.ScreenCast.Session", "Stop")


def pixel_at(x, y):
    return screenshot().pixel(x, y)


def show_fixture(program):
    """Starts the pixel fixture and returns it and its window once the monitor shows it; a native
    Wayland client when QT_QPA_PLATFORM=wayland. A Wayland client cannot place itself: the shell
    puts the window under its top bar, and the pattern starts at the window's corner."""
    fixture = Program(program)
    fixture.wait_for(lambda line: line.startswith("ready"), "the fixture")
    def shown():
        window = wait_for_window(title="pixel_fixture")
        return pixel_at(window.x + 20, window.y + 20) == fixture_color(20, 20) and window

    return fixture, wait_for(shown, "the fixture on the monitor")


# --- pointer and keys --------------------------------------------------------------------------

BUTTONS = {"left": 0x110, "right": 0x111, "middle": 0x112}  # linux/input-event-codes.h


def keysym(name):
    """The X keysym of a key name, e.g. "Return", "a", "ctrl" (for Control_L)."""
    import ctypes

    names = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}
    xkb = ctypes.CDLL("libxkbcommon.so.0")
    xkb.xkb_keysym_from_name.restype = ctypes.c_uint32
    value = xkb.xkb_keysym_from_name(names.get(name, name).encode(), 0)
    check(value != 0, f"no key named {name!r}")
    return value


class Pointer:
    """A pointer and a keyboard of Mutter's remote desktop, while the object lives; a context
    manager. Positions are logical pixels on the monitor, fractions allowed."""

    def __init__(self, start=(640, 400)):
        self._session = call(*REMOTE_DESKTOP, "org.gnome.Mutter.RemoteDesktop", "CreateSession",
                             None, "(o)")[0]
        session_id = self._get("SessionId")
        # Absolute motion is relative to a stream: a screen cast of the monitor, linked.
        cast = call(*SCREEN_CAST, "org.gnome.Mutter.ScreenCast", "CreateSession",
                    GLib.Variant("(a{sv})", ({"remote-desktop-session-id":
                                              GLib.Variant("s", session_id)},)), "(o)")[0]
        self._stream = _record_monitor(cast)
        with Signals(SCREEN_CAST[0], self._stream, "org.gnome.Mutter.ScreenCast.Stream",
                     "PipeWireStreamAdded") as added:
            self._notify("Start")
            added.wait("the remote desktop's stream")
        # A new keyboard loses its first key: a harmless one goes first.
        self.key("shift")
        # Away from the top-left corner, where the overview would open.
        self.move(*start)

    def _get(self, name):
        return call(REMOTE_DESKTOP[0], self._session, "org.freedesktop.DBus.Properties", "Get",
                    GLib.Variant("(ss)", ("org.gnome.Mutter.RemoteDesktop.Session", name)),
                    "(v)")[0]

    def _notify(self, method, signature=None, *args):
        call(REMOTE_DESKTOP[0], self._session, "org.gnome.Mutter.RemoteDesktop.Session", method,
             GLib.Variant(signature, args) if signature else None)

    def move(self, x, y):
        """Moves the pointer and waits until the shell has it there: Mutter answers the call
        before it has handled the motion. Later buttons and keys follow it in order."""
        self._notify("NotifyPointerMotionAbsolute", "(sdd)", self._stream, float(x), float(y))
        wait_for(lambda: self.position() == (math.floor(x), math.floor(y)),
                 f"the pointer at {x},{y}")

    def press(self, button="left"):
        self._notify("NotifyPointerButton", "(ib)", BUTTONS[button], True)

    def release(self, button="left"):
        self._notify("NotifyPointerButton", "(ib)", BUTTONS[button], False)

    def click(self, button="left"):
        self.press(button)
        self.release(button)

    def key(self, *combinations):
        """Presses key combinations, e.g. key("Escape"), key("ctrl+a", "Return")."""
        for combination in combinations:
            syms = [keysym(name) for name in combination.split("+")]
            for sym in syms:
                self._notify("NotifyKeyboardKeysym", "(ub)", sym, True)
            for sym in reversed(syms):
                self._notify("NotifyKeyboardKeysym", "(ub)", sym, False)

    def type_text(self, text):
        """Types text key by key; Mutter adds the levels (Shift) a character needs."""
        for character in text:
            # Latin-1 characters are their own keysyms; the rest are Unicode keysyms.
            sym = ord(character) if ord(character) < 0x100 else 0x01000000 + ord(character)
            self._notify("NotifyKeyboardKeysym", "(ub)", sym, True)
            self._notify("NotifyKeyboardKeysym", "(ub)", sym, False)

    def position(self):
        """Where the shell has the pointer, as (x, y)."""
        return tuple(shell_eval("global.get_pointer().slice(0, 2)"))

    def close(self):
        """Stops the session, unless Mutter has stopped it already (its stream went with
        PipeWire)."""
        unless_gone(lambda: self._notify("Stop"))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


# --- the desktop portal ----------------------------------------------------------------------

_tokens = iter(range(1, 1 << 30))


class PortalRequest:
    """A portal method that answers through a Request object, called now and answered later, so
    a test can work the desktop's dialog in between. args is a function of the handle token,
    which every request needs in its options."""

    def __init__(self, interface, method, args):
        token = f"tintwise_test_{os.getpid()}_{next(_tokens)}"
        sender = BUS.get_unique_name()[1:].replace(".", "_")
        path = f"/org/freedesktop/portal/desktop/request/{sender}/{token}"
        self._method = method
        self._response = Signals(PORTAL[0], path, "org.freedesktop.portal.Request", "Response")
        handle = call(*PORTAL, interface, method, args(GLib.Variant("s", token)), "(o)")[0]
        check_equal(handle, path, f"the request path of {method}")

    def wait(self, timeout=20.0):
        """The response code (0 done, 1 cancelled by the user, 2 refused or failed) and the
        results."""
        with self._response:
            return self._response.wait(f"the answer to {self._method}", timeout)


def portal_request(interface, method, args, timeout=20.0):
    """A portal request's answer, as PortalRequest.wait gives it."""
    return PortalRequest(interface, method, args).wait(timeout)


def portal_screenshot(timeout=20.0):
    """A non-interactive Screenshot through the portal: (response, results)."""
    return portal_request(
        "org.freedesktop.portal.Screenshot", "Screenshot",
        lambda token: GLib.Variant("(sa{sv})", ("", {"handle_token": token,
                                                    "interactive": GLib.Variant("b", False)})),
        timeout)


def allow_screenshots(allowed=True):
    """Tells the permission store whether programs outside a sandbox (app id "") may take
    screenshots, so the Screenshot portal answers without asking."""
    call(*PERMISSION_STORE, "SetPermission",
         GLib.Variant("(sbssas)", ("screenshot", True, "screenshot", "",
                                   ["yes" if allowed else "no"])))


SOURCE_MONITOR, SOURCE_WINDOW = 1, 2


class ScreenCastSession:
    """A session of the ScreenCast portal, as a program asks for one; a context manager that
    closes it."""

    def __init__(self):
        response, results = portal_request(
            "org.freedesktop.portal.ScreenCast", "CreateSession",
            lambda token: GLib.Variant("(a{sv})", ({"handle_token": token,
                                                    "session_handle_token": token},)))
        check_equal(response, 0, "the ScreenCast portal's answer to CreateSession")
        self.handle = results["session_handle"]

    def select_sources(self, types=SOURCE_WINDOW, restore_token=None, persist_mode=2):
        options = {"types": GLib.Variant("u", types), "multiple": GLib.Variant("b", False),
                   "persist_mode": GLib.Variant("u", persist_mode)}
        if restore_token:
            options["restore_token"] = GLib.Variant("s", restore_token)
        response, _ = portal_request(
            "org.freedesktop.portal.ScreenCast", "SelectSources",
            lambda token: GLib.Variant("(oa{sv})", (self.handle,
                                                    {"handle_token": token, **options})))
        check_equal(response, 0, "the ScreenCast portal's answer to SelectSources")

    def start(self):
        """Starts the session; the answer, with the streams and the restore token, comes once
        the sources are chosen: wait() on the request returned."""
        return PortalRequest(
            "org.freedesktop.portal.ScreenCast", "Start",
            lambda token: GLib.Variant("(osa{sv})", (self.handle, "", {"handle_token": token})))

    def close(self):
        """Closes the session, unless the portal has closed it already (a cancelled Start)."""
        unless_gone(lambda: call(PORTAL[0], self.handle, "org.freedesktop.portal.Session",
                                 "Close"))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


def _chooser_rows():
    """The rows of xdg-desktop-portal-gnome's chooser as its accessible objects."""
    import pyatspi

    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "xdg-desktop-portal-gnome":
            for frame in app:
                if frame is not None and frame.name == "Screen Share":
                    return pyatspi.findAllDescendants(
                        frame, lambda a: a.getRole() == pyatspi.ROLE_LIST_ITEM)
    return []


def _chosen_row():
    """The name of the chooser's selected row, or None."""
    import pyatspi

    return next((row.name for row in _chooser_rows()
                 if row.getState().contains(pyatspi.STATE_SELECTED)), None)


def choose_in_screencast_dialog(pointer, name, start_request=None, timeout=20.0):
    """Answers xdg-desktop-portal-gnome's chooser, open for start_request, with the window (or
    monitor) of that name, and returns the Start answer's results; without start_request (the
    program under test asked) it returns once the chooser has gone. Tab selects the first row,
    each Down the next, Alt+S is its Share button; its rows and their selection are read over
    AT-SPI."""
    chooser = wait_for_window(title="Screen Share", app_id="xdg-desktop-portal-gnome")
    # A window of the program that maps after the chooser takes the keyboard from it: a click on
    # the chooser's title gives it back.
    if not chooser.focused:
        pointer.move(chooser.x + chooser.width // 2, chooser.y + 22)
        pointer.click()
        wait_for_window(id=chooser.id, focused=True)
    rows = wait_for(lambda: [row.name for row in _chooser_rows()] or None,
                    "the chooser's rows", timeout)
    check(rows.count(name) == 1, f"the chooser lists {rows}, not one {name!r}")
    pointer.key("Tab")
    chosen = wait_for(_chosen_row, "a row chosen by Tab", timeout)
    for _ in range(rows.index(chosen), rows.index(name)):
        pointer.key("Down")
        chosen = wait_for(lambda: (row := _chosen_row()) != chosen and row,
                          "the next row chosen by Down", timeout)
    check_equal(chosen, name, "the chooser's chosen row")
    pointer.key("alt+s")
    if start_request is None:
        wait_for(lambda: not any(w.app_id == "xdg-desktop-portal-gnome" for w in windows()),
                 "the chooser to go", timeout)
        return None
    response, results = start_request.wait(timeout)
    check_equal(response, 0, "the ScreenCast portal's answer to Start")
    return results
