"""A real accessibility client for end-to-end tests: start a program inside with-desktop.sh,
wait until it shows up on the AT-SPI bus, find its objects, and drive it with xdotool.

Runs under Debian's /usr/bin/python3 (pyatspi lives there). with-desktop.sh already gives the
session bus (which starts the accessibility bus on demand) and QT_LINUX_ACCESSIBILITY_ALWAYS_ON.

    with App([program], "app-name") as app:
        button = app.find(name="Copy", role="push button")
        button.queryAction().doAction(0)
        wait_for(lambda: ..., "what we wait for")
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The one wait, checks and runner of every e2e test.
from desktop import TestFailure, check, check_equal, run, wait_for  # noqa: F401

DEFAULT_TIMEOUT = 20.0


def fresh(accessible):
    """The object with the client's cached name, states and children dropped, so the next
    read asks the program."""
    accessible.clearCache()
    return accessible


def states(accessible):
    """The names of the object's states, read afresh: {"focusable", "focused", ...}."""
    state_set = fresh(accessible).getState()
    return {pyatspi.stateToString(s) for s in state_set.getStates()}


def text_of(accessible):
    text = fresh(accessible).queryText()
    return text.getText(0, text.characterCount)


def walk(accessible):
    """Every object below accessible, depth first."""
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from walk(child)


def key(*keys):
    """Presses keys on the real X server, e.g. key("alt+Down"), key("Tab", "space")."""
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


def click_at(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def centre(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


class Events:
    """AT-SPI events of some kinds, as a screen reader receives them: (type, source's name,
    source's role, detail1) each."""

    def __init__(self, *kinds):
        self.seen = []
        self._kinds = kinds
        pyatspi.Registry.registerEventListener(self._record, *kinds)

    def _record(self, event):
        try:
            self.seen.append((event.type, event.source.name, event.source.getRoleName(),
                              event.detail1))
        except Exception:  # the source may be gone already
            pass

    def pump(self, seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def take(self, seconds):
        """The events of the next seconds (a settle time passes within them)."""
        self.pump(seconds)
        taken, self.seen = self.seen, []
        return taken

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, *self._kinds)


class App:
    """A program started for the test; a context manager that ends it afterwards."""

    def __init__(self, argv, name, timeout=DEFAULT_TIMEOUT):
        self.name = name
        self.process = subprocess.Popen(argv)
        try:
            self.root = wait_for(self._registered, f"{name} on the accessibility bus", timeout)
        except BaseException:
            print(f"applications on the bus: {self._application_names()}", file=sys.stderr)
            self.__exit__()
            raise

    @staticmethod
    def _applications():
        desktop = fresh(pyatspi.Registry.getDesktop(0))
        apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
        return [fresh(app) for app in apps if app is not None]

    def _application_names(self):
        try:
            return [app.name for app in self._applications()]
        except Exception as error:
            return str(error)

    def _registered(self):
        if self.process.poll() is not None:
            raise SystemExit(f"{self.name} ended with status {self.process.returncode}")
        for app in self._applications():
            if app.name == self.name and app.childCount > 0:
                return app
        return None

    def windows(self):
        fresh(self.root)
        return [self.root.getChildAtIndex(i) for i in range(self.root.childCount)]

    def find_all(self, name=None, role=None, within=None):
        roots = [within] if within is not None else self.windows()
        found = []
        for root in roots:
            for accessible in [root, *walk(root)]:
                if (name is None or accessible.name == name) and (
                    role is None or accessible.getRoleName() == role
                ):
                    found.append(accessible)
        return found

    def find(self, name=None, role=None, within=None, timeout=DEFAULT_TIMEOUT):
        """The one object with that name and role, waiting until it exists."""
        return wait_for(
            lambda: next(iter(self.find_all(name, role, within)), None),
            f"{role or 'object'} {name!r}",
            timeout,
        )

    def focused(self):
        """The object that has the keyboard focus, or None."""
        for accessible in self.find_all():
            if "focused" in states(accessible):
                return accessible
        return None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        return False
