"""The main window on a real window manager: where it opens and stays, typing inside its fields,
its verdict fields in every shipped language, with openbox on Xvfb, real keys from xdotool and
the monitors with-desktop.sh sets up (XVFB_SCREENS).

    with-desktop.sh /usr/bin/python3 real_desktop_e2e.py PATH/TO/tintwise [TEST...]
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import App, TestFailure, check, check_equal, states, text_of, wait_for  # noqa: E402
from desktop import (  # noqa: E402
    Screenshot, read_settings, settled_frame, visible_windows, write_settings, xdotool)

import pyatspi  # noqa: E402

TEXT = "text"
PROGRAM = sys.argv[1]
CLI = os.path.join(os.path.dirname(PROGRAM), "..", "cli", "tintwise-cli")


# --- The desktop ---------------------------------------------------------------------------

def monitors():
    """Each monitor as (x, y, width, height), from RandR."""
    found = []
    for line in subprocess.run(["xrandr", "--listmonitors"], capture_output=True, text=True,
                               check=True).stdout.splitlines()[1:]:
        m = re.search(r"(\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+)", line)
        if m:
            w, h, x, y = map(int, m.groups())
            found.append((x, y, w, h))
    return found


def main_window():
    return visible_windows("^Tintwise$")[0]


def close_window(app):
    window = main_window()
    xdotool("windowactivate", "--sync", window)
    xdotool("key", "--clearmodifiers", "alt+F4")
    app.process.wait(timeout=20)


def inside(frame, area):
    x, y, w, h = frame
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


def monitor_of(frame):
    """The monitor holding the frame's top-left corner."""
    x, y = frame[0], frame[1]
    return next((m for m in monitors() if m[0] <= x < m[0] + m[2] and m[1] <= y < m[1] + m[3]),
                monitors()[0])


def start(ini=None):
    """Starts Tintwise, with ini as its settings file when given."""
    if ini is not None:
        write_settings(ini)
    app = App([PROGRAM], "tintwise")
    app.find("Tintwise", "frame")
    return app


# --- Where the window opens ----------------------------------------------------------------

def test_start_and_close_leave_the_stored_position_as_it_is():
    # A place on every monitor, near its top-left corner; then, on the first monitor, fonts that
    # make the window smaller or larger than its designed size, with and without slider groups.
    # A window larger than its monitor has no place that keeps it whole, and is left out.
    places = [(mx + 37, my + 23, "") for mx, my, _, _ in monitors()]
    mx, my = monitors()[0][:2]
    for points in (6, 14, 24):
        for sliders in ("", "[Options]\nRGBSlider=1\nHSVSlider=1\n"):
            places.append((mx + 100, my + 50, f"[Font]\nSize={points}\n{sliders}"))
    for left, top, other_keys in places:
        for run in range(3):
            app = start(f"{other_keys}[Window]\nLeft={left}\nTop={top}\n" if run == 0 else None)
            with app:
                frame = settled_frame(main_window())
                _, _, aw, ah = monitor_of(frame)
                if frame[2] > aw or frame[3] > ah:
                    close_window(app)
                    break
                check_equal(frame[:2], (left, top),
                            f"the frame's corner on start {run + 1} with {other_keys!r}")
                close_window(app)
            stored = read_settings()
            check_equal((int(stored["Left"]), int(stored["Top"])), (left, top),
                        f"the stored position after run {run + 1} with {other_keys!r}")


def test_slider_groups_keep_the_window_on_its_monitor():
    for index, (mx, my, mw, mh) in enumerate(monitors()):
        if mh < 600:
            continue  # the window with both groups is taller than this monitor
        # Low on the monitor, both groups turned on from the keyboard.
        with start(f"[Window]\nLeft={mx + mw - 500}\nTop={my + mh - 350}\n") as app:
            window = main_window()
            settled_frame(window)
            xdotool("windowactivate", "--sync", window)
            wait_for(lambda: "active" in states(app.find("Tintwise", "frame")), "activation")
            xdotool("key", "F7")
            xdotool("key", "F8")
            wait_for(lambda: app.find_all("Fore Hue Slider", "slider"), "the HSV sliders")
            frame = settled_frame(window)
            check(inside(frame, (mx, my, mw, mh)),
                  f"the window {frame} leaves monitor {index} {(mx, my, mw, mh)}")
            close_window(app)
        # Opened with both groups, centred.
        with start("[Options]\nRGBSlider=1\nHSVSlider=1\n") as app:
            frame = settled_frame(main_window())
            if monitor_of(frame)[3] >= 600:
                check(inside(frame, monitor_of(frame)),
                      f"the centred window {frame} leaves its monitor {monitor_of(frame)}")
            close_window(app)


# --- Typing --------------------------------------------------------------------------------

def focus_field(app, name):
    field = app.find(name, TEXT)
    xdotool("windowactivate", "--sync", main_window())
    field.queryComponent().grabFocus()
    wait_for(lambda: "focused" in states(field), f"the focus in {name}")
    return field


def test_typing_inside_a_field_keeps_every_keystroke():
    with start("[Options]\nRGBSlider=1\n[Window]\nLeft=0\nTop=0\n") as app:
        hex_edit = focus_field(app, "Foreground Hex Edit")
        check_equal(text_of(hex_edit), "#000000", "the hex field at start")
        xdotool("key", "Home")
        xdotool("type", "--delay", "60", "123456")
        wait_for(lambda: text_of(hex_edit) == "#123456", "the typed colour, read "
                 + repr(text_of(hex_edit)), timeout=5)
        wait_for(lambda: text_of(app.find("Result Memo", TEXT)).startswith("Foreground:#123456"),
                 "the report")

        # Red 128, then a digit in the middle replaced.
        xdotool("key", "--clearmodifiers", "ctrl+a")
        xdotool("type", "--delay", "60", "800000")
        red = focus_field(app, "Fore Red Value Edit")
        wait_for(lambda: text_of(red) == "128", "red 128")
        xdotool("key", "--delay", "60", "End", "Left", "BackSpace", "0")
        wait_for(lambda: text_of(app.find("Result Memo", TEXT)).startswith("Foreground:#6C0000"),
                 "red 108 in the report, the field reads " + repr(text_of(red)), timeout=5)
        check_equal(text_of(red), "108", "the red field")
        close_window(app)


# --- Verdict fields ------------------------------------------------------------------------

VERDICTS = ["LevelAA Textbox", "LevelAAA Textbox", "LevelAA LargeTextbox",
            "LevelAAA LargeTextbox"]


def text_columns(box, fill):
    """The columns inside the field's frame that hold a pixel other than the fill."""
    shot = Screenshot()
    inset = 2
    columns = []
    for x in range(box.x + inset, box.x + box.width - inset):
        if any(max(abs(a - b) for a, b in zip(shot.pixel(x, y), fill)) > 40
               for y in range(box.y + inset, box.y + box.height - inset)):
            columns.append(x)
    return columns


def test_verdict_fields_show_the_whole_fail_word_in_every_language():
    for language, fail_words in [("German.ini", ["Durchgefallen(AA)", "Durchgefallen(AAA)"]),
                                 ("Japanese.ini", ["不合格(AA)", "不合格(AAA)"]),
                                 ("Default.ini", ["Fail(AA)", "Fail(AAA)"])]:
        ini = f"[Settings]\nLangFile={language}\n[Window]\nLeft=0\nTop=0\n"
        with start(ini) as app:
            # Black on dark grey: every verdict fails.
            focus_field(app, "Background Hex Edit")
            xdotool("key", "--clearmodifiers", "ctrl+a")
            xdotool("type", "--delay", "30", "555555")
            wait_for(lambda: text_of(app.find(VERDICTS[3], TEXT)) == fail_words[1],
                     f"the {language} fail word")
            xdotool("mousemove", 0, 0)
            for name in VERDICTS:
                field = app.find(name, TEXT)
                check(text_of(field) in fail_words, f"{name} reads {text_of(field)!r}")
                box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                columns = text_columns(box, (0x55, 0x55, 0x55))
                check(columns, f"{name}: no text drawn")
                # Centred, with room to spare on both sides: nothing cut at either end.
                left = columns[0] - (box.x + 2)
                right = box.x + box.width - 2 - 1 - columns[-1]
                check(left >= 3 and right >= 3,
                      f"{language} {name}: the word touches the field's edge "
                      f"(free columns {left} left, {right} right, field {box.width} wide)")
            close_window(app)


# --- The palette ---------------------------------------------------------------------------

def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def monitor_at(x, y):
    return next(m for m in monitors() if m[0] <= x < m[0] + m[2] and m[1] <= y < m[1] + m[3])


def palette_window(app):
    """The palette's window once it shows."""
    def shown():
        for window in app.windows():
            if window.name != "Tintwise" and "showing" in states(window):
                box = extents(window)
                if box[2] > 100 and box[3] > 100:
                    return box
        return None
    return wait_for(shown, "the palette", timeout=10)


def test_the_palette_opens_on_the_drop_downs_monitor():
    for mx, my, mw, mh in monitors():
        # The foreground drop-down near the bottom of the monitor, then near its right edge.
        for left, top in [(mx + 40, my + mh - 160), (mx + mw - 150, my + 40)]:
            with start(f"[Window]\nLeft={left}\nTop={top}\n") as app:
                drop = app.find("Foreground Colour", "combo box")
                xdotool("windowactivate", "--sync", main_window())
                wait_for(lambda: "active" in states(app.find("Tintwise", "frame")), "activation")
                anchor = extents(drop)
                monitor = monitor_at(anchor[0] + 2, anchor[1] + anchor[3] // 2)
                xdotool("key", "F9")
                box = palette_window(app)
                check(inside(box, monitor), f"the palette {box} leaves monitor {monitor} "
                      f"(drop-down at {anchor})")
                below = box[1] >= anchor[1] + anchor[3]
                above = box[1] + box[3] <= anchor[1]
                room = (monitor[1] + monitor[3] - anchor[1] - anchor[3] >= box[3]
                        or anchor[1] - monitor[1] >= box[3])
                check(below or above or not room,
                      f"the palette {box} covers the drop-down {anchor}")
                xdotool("key", "Escape")
                close_window(app)


def test_cancelling_the_colour_dialog_leaves_the_palette_open():
    with start("[Window]\nLeft=0\nTop=0\n") as app:
        xdotool("windowactivate", "--sync", main_window())
        wait_for(lambda: "active" in states(app.find("Tintwise", "frame")), "activation")
        xdotool("key", "F9")
        palette = palette_window(app)
        others = app.find("Others...", "push button")
        others.queryComponent().grabFocus()
        wait_for(lambda: "focused" in states(others), "the focus on Others...")
        xdotool("key", "space")
        dialog_shows = lambda: any("showing" in states(w) for w in  # noqa: E731
                                   app.find_all(name="Select Color"))
        wait_for(dialog_shows, "the colour dialog")
        xdotool("sleep", "0.5", "key", "Escape")
        wait_for(lambda: not dialog_shows(), "the dialog to close")
        xdotool("sleep", "1")
        check_equal(palette_window(app), palette, "the palette after Cancel")
        wait_for(lambda: "focused" in states(others), "the focus back on Others...")
        # Still the palette's keys: Escape closes it.
        xdotool("key", "Escape")
        wait_for(lambda: not [w for w in app.windows() if w.name != "Tintwise"
                              and "showing" in states(w) and extents(w)[2] > 100],
                 "the palette to close")
        close_window(app)


# --- Focus -------------------------------------------------------------------------------

def contrast(a, b):
    """The ratio as Tintwise itself reports it, "just below" counting as below."""
    hexes = ["%02X%02X%02X" % c for c in (a, b)]
    report = subprocess.run([CLI, "contrast", *hexes], capture_output=True, text=True,
                            check=True).stdout
    line = next(l for l in report.splitlines() if l.startswith("The contrast ratio is:"))
    ratio = float(re.search(r"([\d.]+):1", line).group(1))
    return ratio - 0.05 if "below" in line else ratio


def ring_bands(box):
    """At the middle of each side of box (x, y, width, height), the pixels 1 to 4 outside it,
    nearest first."""
    x, y, w, h = box
    cx, cy = x + w // 2, y + h // 2
    return [[(cx, y - d) for d in range(1, 5)], [(cx, y + h - 1 + d) for d in range(1, 5)],
            [(x - d, cy) for d in range(1, 5)], [(x + w - 1 + d, cy) for d in range(1, 5)]]


def check_ring(what, box, before, after):
    """On every side a band at least 2 pixels wide that stands out at 3:1 or more from what was
    there without the focus."""
    for side in ring_bands(box):
        ratios = [contrast(after.pixel(*p), before.pixel(*p)) for p in side]
        wide = any(min(ratios[i:i + 2]) >= 3 for i in range(len(ratios) - 1))
        check(wide, f"{what}: no 2-pixel band at 3:1 around {box} at {side[0]}: "
              f"{[before.pixel(*p) for p in side]} -> {[after.pixel(*p) for p in side]}, "
              f"ratios {ratios}")


def test_the_keyboard_focus_shows_clearly_on_every_kind_of_control():
    with start("[Options]\nRGBSlider=1\nHSVSlider=1\n[Window]\nLeft=0\nTop=0\n") as app:
        xdotool("windowactivate", "--sync", main_window())
        xdotool("mousemove", 1020, 760)
        elsewhere = app.find("Background Hex Edit", TEXT)
        for name, role in [("Foreground Colour", "combo box"), ("Fore Red Slider", "slider"),
                           ("Foreground Hex Edit", TEXT), ("Fore Green Value Edit", TEXT),
                           ("CopyButton", "push button"), ("chkShowBlindness", "check box"),
                           ("Foreground Colour picker", "push button")]:
            control = app.find(name, role)
            elsewhere.queryComponent().grabFocus()
            wait_for(lambda: "focused" in states(elsewhere), "the focus elsewhere")
            xdotool("sleep", "0.3")
            before = Screenshot()
            control.queryComponent().grabFocus()
            for _ in range(60):  # buttons take the focus from the keyboard only
                if "focused" in states(control):
                    break
                xdotool("key", "Tab", "sleep", "0.05")
            check("focused" in states(control), f"the focus on {name}")
            xdotool("sleep", "0.3")
            check_ring(name, extents(control), before, Screenshot())

        # A palette swatch: the focus goes to the palette's far corner and comes back.
        xdotool("key", "F9")
        palette_window(app)
        first = wait_for(lambda: app.focused(), "a focused swatch")
        box = extents(first)
        others = app.find("Others...", "push button")
        others.queryComponent().grabFocus()
        wait_for(lambda: "focused" in states(others), "the focus on Others...")
        xdotool("sleep", "0.3")
        before = Screenshot()
        first.queryComponent().grabFocus()
        wait_for(lambda: "focused" in states(first), "the focus back on the swatch")
        xdotool("sleep", "0.3")
        check_ring("a palette swatch", box, before, Screenshot())
        xdotool("key", "Escape")
        close_window(app)


# --- Saving an image file -----------------------------------------------------------------

def small_bmp(path):
    """A 2 x 2 24-bit BMP."""
    import struct
    rows = b"".join(bytes([0, 0, 255, 0, 255, 0]) + b"\0\0" for _ in range(2))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, "wb") as bmp:
        bmp.write(header + info + rows)


def test_save_asks_before_replacing_the_file_the_added_extension_names():
    folder = os.environ["XDG_DOCUMENTS_DIR"]
    source, existing = os.path.join(folder, "source.bmp"), os.path.join(folder, "photo.jpg")
    with start("[Window]\nLeft=0\nTop=0\n") as app:
        small_bmp(source)
        with open(existing, "wb") as kept:
            kept.write(b"the user's own photo")
        xdotool("windowactivate", "--sync", main_window())
        wait_for(lambda: "active" in states(app.find("Tintwise", "frame")), "activation")
        xdotool("key", "--delay", "200", "alt+i", "Down", "Return")
        window = app.find("Image file convert", "dialog")
        name_field = wait_for(lambda: app.find_all(role=TEXT, within=window), "the name field")[0]
        name_field.queryComponent().grabFocus()
        wait_for(lambda: "focused" in states(name_field), "the focus in the name field")
        xdotool("type", "--delay", "20", source)
        xdotool("key", "Return")
        save = app.find("Save", "push button", within=window)
        wait_for(lambda: "enabled" in states(save), "Save to be enabled")
        save.queryComponent().grabFocus()
        wait_for(lambda: "focused" in states(save), "the focus on Save")
        xdotool("key", "space")
        # The save dialog opens with the JPEG filter; a bare name gets its extension.
        wait_for(lambda: [w for w in app.windows() if w.name not in
                                   ("Tintwise", "Image file convert")], "the save dialog")[0]
        xdotool("sleep", "0.5", "key", "ctrl+a")
        xdotool("type", "--delay", "20", os.path.join(folder, "photo"))
        xdotool("key", "Return")
        def asked():
            return app.find_all(name="Yes", role="push button") or \
                open(existing, "rb").read() != b"the user's own photo"

        question = wait_for(asked, "the overwrite question or the file replaced", timeout=10)
        with open(existing, "rb") as kept:
            check_equal(kept.read(), b"the user's own photo", "photo.jpg, before any answer")
        check(question is not True, "no question before replacing photo.jpg")


TESTS = [test_start_and_close_leave_the_stored_position_as_it_is,
         test_slider_groups_keep_the_window_on_its_monitor,
         test_typing_inside_a_field_keeps_every_keystroke,
         test_verdict_fields_show_the_whole_fail_word_in_every_language,
         test_save_asks_before_replacing_the_file_the_added_extension_names,
         test_the_palette_opens_on_the_drop_downs_monitor,
         test_cancelling_the_colour_dialog_leaves_the_palette_open,
         test_the_keyboard_focus_shows_clearly_on_every_kind_of_control]


if __name__ == "__main__":
    chosen = sys.argv[2:]
    failures = 0
    for test in TESTS:
        if chosen and test.__name__ not in chosen:
            continue
        print(f"-- {test.__name__}", flush=True)
        try:
            test()
        except (TestFailure, AssertionError) as failure:
            failures += 1
            print(f"FAIL {test.__name__}: {failure}", file=sys.stderr, flush=True)
    print("all passed" if not failures else f"{failures} failed", flush=True)
    sys.exit(1 if failures else 0)
