"""What a blind user hears: the real program and the Orca screen reader on Xvfb, driven with
xdotool alone. Orca's debug log holds every utterance with its time; each step of the walk gets
the lines spoken from its key press to the next step's.

    with-desktop.sh /usr/bin/python3 orca_e2e.py PATH/TO/tintwise English|German
"""

import datetime
import os
import re
import subprocess
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import App, TestFailure, check, fresh, states, wait_for  # noqa: E402
from desktop import write_settings, xdotool  # noqa: E402

SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'", re.M)


def now():
    return datetime.datetime.now().time()


def spoken_name(accessible):
    """What Orca reads as the name: the caption of a field a label names (not a group that
    holds it), else its name."""
    for relation in fresh(accessible).getRelationSet():
        label = relation.getTarget(0)
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and \
                label.getRoleName() == "label":
            return label.name
    return accessible.name


def ancestor_names(accessible):
    names = set()
    parent = accessible.parent
    while parent is not None and parent.getRoleName() != "application":
        names.add(parent.name)
        parent = parent.parent
    return names


class Orca:
    """Orca with preferences of its own, writing its debug log into a scratch folder."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "orca.log")
        # Orca runs once per user: it refuses to start beside another (ctest keeps the walks
        # apart).
        self.process = subprocess.Popen(
            ["orca", "--user-prefs", os.path.join(folder, "prefs"), "--debug-file", self.log],
            stdout=open(os.path.join(folder, "orca.err"), "w"), stderr=subprocess.STDOUT)
        self.errors = os.path.join(folder, "orca.err")
        self.quiet()

    def _cpu(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])

    def quiet(self):
        """Waits until Orca has spoken what it was given: its processor time stands still for a
        second (it also waits on the program's answers, which take longer on a busy machine)."""
        last = [None, 0]

        def settled():
            if self.process.poll() is not None:
                with open(self.errors) as errors:
                    raise SystemExit("Orca ended early: " + errors.read()[-2000:])
            cpu = self._cpu()
            last[1] = last[1] + 1 if cpu == last[0] else 0
            last[0] = cpu
            return last[1] >= 20

        wait_for(settled, "Orca to fall quiet", timeout=30, interval=0.05)

    def utterances(self):
        """Everything said, as (time, text), once Orca has ended and written its whole log."""
        self.process.terminate()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        with open(self.log, encoding="utf-8", errors="replace") as log:
            text = log.read()
        return [(datetime.time.fromisoformat(t), said) for t, said in SPEECH.findall(text)]


class Walk:
    """Steps of keys, each with what must be heard before the next step starts."""

    def __init__(self, app, orca):
        self.app, self.orca = app, orca
        self.steps = []  # (start, what, expected texts)

    def step(self, what, keys, expected, until=None):
        start = now()
        if keys:
            xdotool("key", "--delay", "60", *keys)
        if until:
            wait_for(until, what)
        self.orca.quiet()
        self.steps.append((start, what, expected))

    def tab(self, keys=("Tab",), extra=()):
        """One step of the keyboard to the next control: Orca reads the name and role AT-SPI
        gives the control with the focus, and its description, where it has one."""
        before = self.app.focused()
        before = (before.name, before.getRoleName()) if before is not None else None

        def moved():
            focused = self.app.focused()
            if focused is None or (focused.name, focused.getRoleName()) == before:
                return None
            return focused

        start = now()
        xdotool("key", "--delay", "60", *keys)
        focused = wait_for(moved, f"the focus to leave {before}")
        self.orca.quiet()
        name, role = focused.name, focused.getRoleName()
        expected = [spoken_name(focused), role, *extra]  # Orca reads AT-SPI's role names
        # Orca leaves out a description that only repeats a group's name it has just read.
        if fresh(focused).description and focused.description not in ancestor_names(focused):
            expected.append(focused.description)
        self.steps.append((start, f"{' '.join(keys)} to {name} ({role})", expected))
        print(f"step {len(self.steps)}: {name} ({role})", flush=True)
        return name, role

    def check(self, utterances):
        ends = [start for start, _, _ in self.steps[1:]] + [datetime.time.max]
        failures = []
        for (start, what, expected), end in zip(self.steps, ends):
            heard = " | ".join(said for at, said in utterances if start <= at < end)
            missing = [text for text in expected if text.lower() not in heard.lower()]
            print(f"{what}: {heard}", flush=True)
            if missing:
                failures.append(f"{what}: {missing} not heard in {heard!r}")
            # A notification read without a text is noise to a listener.
            if re.search(r"(^|\| )notification\.", heard):
                failures.append(f"{what}: an empty notification in {heard!r}")
        if failures:
            raise TestFailure("\n".join(failures))


def main_window_walk(walk):
    """Tab through the whole window until the focus comes round to where it started."""
    first = (walk.app.focused().name, walk.app.focused().getRoleName())
    values = {"Foreground Hex Edit": ["#000000"], "Background Hex Edit": ["#FFFFFF"]}
    seen = []
    while True:
        at = walk.tab()
        if at == first or len(seen) > 60:
            break
        seen.append(at)
        if at[0] in values:
            walk.steps[-1][2].extend(values[at[0]])
    names = [name for name, _ in seen]
    for must in ["Foreground Hex Edit", "Background Hex Edit", "Fore Hue Slider", "CopyButton"]:
        check(must in names, f"Tab never reached {must}: {names}")


def showing(app):
    """The titles of the program's windows on screen."""
    return [w.name for w in app.windows() if "showing" in states(w)]


def window_walk(walk, title, keys, first, tabs, close, round_trip=True, tab_extra=(),
                before_close=None):
    """Opens a window with keys: Orca announces its title, then the control with the first
    focus, named first (its accessible name). Then tabs steps of Tab, each read (with tab_extra
    besides), the last one back on the first focus (round_trip); before_close, a step's what,
    keys and expected texts, runs where the Tabs ended; close brings the focus home."""
    app = walk.app
    start = now()
    xdotool("key", "--delay", "60", *keys)
    # While Orca is slow to answer the program's key events a key can be lost on its way; the
    # keys are given again when the window has not appeared.
    try:
        wait_for(lambda: title in showing(app), title, timeout=8)
    except TestFailure:
        xdotool("key", "--delay", "60", *keys)
    focused = wait_for(lambda: title in showing(app) and app.focused() is not None
                       and app.focused().name == first and app.focused(),
                       f"{title} with the focus on {first}")
    walk.orca.quiet()
    walk.steps.append((start, f"Open {title}",
                       [title, "dialog", spoken_name(focused), focused.getRoleName()]))
    for _ in range(tabs):
        last = walk.tab(extra=tab_extra)
    if round_trip:
        check(last[0] == first, f"{tabs} Tabs in {title} end on {last}, not on {first}")
    if before_close:
        walk.step(*before_close)
    walk.step(f"Close {title}", close, ["Tintwise frame"], lambda: title not in showing(app))


def other_windows_walk(walk, german):
    """The eyedropper, the about window, the image-file window, the window list and the screen
    lens, each opened from the main window with its shortcut or its menu's keys."""
    app = walk.app
    image_menu = "alt+b" if german else "alt+i"
    # The colour under the pointer is read once it rests; the end of picking reads the result.
    walk.step("Start the eyedropper", ["F11"], ["Eyedropper"],
              lambda: "Eyedropper" in showing(app))
    walk.step("Move the eyedropper", ["Right"], ["#"])
    walk.step("End the eyedropper", ["Return"], ["zu 1" if german else "to 1"],
              lambda: "Eyedropper" not in showing(app))
    # The about page is a read-only document: Tab onto it reads its first line, Orca's Say All
    # (the keypad's plus) the whole text. Tab goes on from link to link inside it.
    about_text = ("Tintwise prüft den Kontrast" if german
                  else "Tintwise checks the contrast")
    window_walk(walk, "Über" if german else "About", ["alt+h", "b" if german else "a"], "OK", 1,
                ["Escape"], round_trip=False, tab_extra=("read only", "Tintwise Version:"
                                                         if german else "Tintwise version:"),
                before_close=("Say all", ["KP_Add"], [about_text]))
    # Without a picture the picture areas are no Tab stops: Tab comes round to the first focus.
    window_walk(walk, "Bilddatei umwandeln" if german else "Image file convert",
                [image_menu, "i"], "Select image file" if not german else "Bilddatei auswählen",
                3, ["alt+F4"])
    window_walk(walk, "Fensterliste" if german else "Window list", ["ctrl+i"],
                "WindowList Combobox", 3, ["alt+F4"])
    window_walk(walk, "Screen convert", [image_menu, "s" if german else "c"],
                "Simulation Combobox", 2, ["Escape"])


def test_walk(program, language):
    german = language == "German"
    write_settings("[Options]\nRGBSlider=1\nHSVSlider=1\n[Window]\nLeft=0\nTop=0\n"
                   + ("[Settings]\nLangFile=German.ini\n" if german else ""))
    scratch = tempfile.mkdtemp(dir=os.environ["XDG_RUNTIME_DIR"])  # the session removes it
    with App([program], "tintwise") as app:
        frame = app.find("Tintwise", "frame")
        wait_for(lambda: "active" in states(frame), "the window to be active")
        wait_for(lambda: app.focused() is not None, "the first focus")
        started = now()
        orca = Orca(scratch)
        walk = Walk(app, orca)
        # Orca greets the window it finds active and the control with the focus.
        walk.steps.append((started, "Orca starts", ["Tintwise frame", "Foreground Colour",
                                                    "combo box"]))
        main_window_walk(walk)

        # A colour typed into the hex field: the result is announced once it settles.
        walk.step("Tab on to the hex field", ["Tab", "Tab"],
                  ["Foreground Hex Edit"],
                  lambda: app.focused().name == "Foreground Hex Edit")
        walk.step("Type a colour", ["ctrl+a", "0", "0", "0", "0", "F", "F"],
                  ["8.6 to 1" if not german else "8.6 zu 1"])

        # The palette opens with its title and reads the swatch with the focus.
        walk.step("Open the palette", ["shift+Tab", "shift+Tab", "F9"],
                  ["Colour palette", "dialog", "push button"],
                  lambda: app.focused().getRoleName() == "push button"
                  and app.focused().name != "Foreground Colour picker")
        walk.step("Move in the palette", ["Right"], ["#", "push button"])
        walk.step("Close the palette", ["Escape"], ["Foreground Colour", "combo box"],
                  lambda: app.focused().name == "Foreground Colour")

        # The suggestion dialog opens with its title; Escape brings the focus back.
        walk.step("Open the suggestions", ["shift+Tab", "shift+Tab", "space"],
                  ["Nächste bestehende Farben" if german else "Nearest passing colours",
                   "dialog"],
                  lambda: "dialog" in [w.getRoleName() for w in app.windows()
                                       if "showing" in states(w)])
        walk.step("Close the suggestions", ["Escape"], ["push button"],
                  lambda: "dialog" not in [w.getRoleName() for w in app.windows()
                                           if "showing" in states(w)])
        other_windows_walk(walk, german)
        walk.check(orca.utterances())


if __name__ == "__main__":
    test_walk(sys.argv[1], sys.argv[2])
    print("all passed", flush=True)
