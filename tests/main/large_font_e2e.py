"""Captions at every font size in every shipped language, on a real X server: the main window
started with a font size from 6 to 24 points (the font option as the settings file keeps it),
with both slider groups, then with the colour-blind results, and the windows around it (window
list, image-file window, palette, suggestions, about); every label, check box, button and group
caption shows whole, no two controls overlap, and every control lies inside its group and its
group inside its window. What a caption needs is measured by caption_sizes on the same display;
what it gets is what AT-SPI reports.

    with-desktop.sh /usr/bin/python3 large_font_e2e.py PATH/TO/tintwise PATH/TO/caption_sizes
"""

import configparser
import glob
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import App, check, key, run, states, text_of, wait_for  # noqa: E402
from desktop import write_settings, xdotool  # noqa: E402

import pyatspi  # noqa: E402

PROGRAM, CAPTION_SIZES = sys.argv[1], sys.argv[2]
LANG_FOLDER = os.path.join(os.path.dirname(PROGRAM), "Lang")
SIZES = [6, 9, 12, 16, 20, 24]
FAMILY = "Arial"
# Controls that sit side by side; panels, fillers and the frame hold them.
LEAVES = {"label", "text", "slider", "combo box", "push button", "check box", "image"}
CAPTIONED = {"label": "label", "check box": "check", "push button": "button"}
# Group boxes that screen readers know by a name of their own: the key of their caption.
GROUP_CAPTION_KEYS = {"WindowList Groupbox": "sel_wnd", "Simuration Groupbox": "simulation"}


def box(accessible):
    b = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (b.x, b.y, b.width, b.height)


def overlap(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3]
            and b[1] < a[1] + a[3])


def inside(inner, outer):
    return (outer[0] <= inner[0] and outer[1] <= inner[1]
            and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3])


def caption_of(accessible):
    """The caption as shown: a label's name is its text; boxes and buttons give their text."""
    if accessible.getRoleName() == "label":
        return accessible.name
    try:
        return text_of(accessible)
    except NotImplementedError:
        return ""


def needs(points, captions):
    """What each (kind, caption) needs in the window's font, as (width, height)."""
    lines = "".join(f"{kind}\t{caption}\n" for kind, caption in captions)
    out = subprocess.run([CAPTION_SIZES, FAMILY, str(points)], input=lines, text=True,
                         capture_output=True, check=True).stdout.split("\n")
    return [tuple(map(int, line.split())) for line in out if line]


def shown_controls(window, groups=None):
    """Every showing control below window with its box and its group box (or the window); group
    boxes go into groups, when given, with their boxes and the box they lie in."""
    found = []

    def visit(accessible, group):
        for child in walk_children(accessible):
            if "showing" not in states(child):
                continue
            role = child.getRoleName()
            if role in LEAVES:
                found.append((child, box(child), group))
            elif role == "panel":
                if groups is not None:
                    groups.append((child, box(child), group))
                visit(child, box(child))
            elif role == "filler" or groups is not None:
                visit(child, group)

    visit(window, box(window))
    return found


def walk_children(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child


def layout_problems(what, points, window, texts=None, drawn=lambda caption: True):
    """What is cut, overlapped or out of place in window; with texts (the language's
    translations), its group boxes too: each inside its window, apart from the others, wide
    enough for its caption, and with its controls below the caption. drawn tells the captions
    the window draws from names it only gives screen readers."""
    groups = [] if texts is not None else None
    controls = shown_controls(window, groups)
    problems = []
    captioned = [(c, b, CAPTIONED[c.getRoleName()], caption_of(c)) for c, b, _ in controls
                 if c.getRoleName() in CAPTIONED]
    captioned = [entry for entry in captioned if entry[3] and drawn(entry[3])]
    measured = needs(points, [(kind, caption) for _, _, kind, caption in captioned])
    # A label of several lines wraps its text: it needs the lines at its width.
    wrapped = [i for i, ((_, shown, kind, _), (width, height))
               in enumerate(zip(captioned, measured))
               if kind == "label" and shown[2] < width and shown[3] > height]
    for i, need in zip(wrapped, needs(points, [(f"wrapped:{captioned[i][1][2]}", captioned[i][3])
                                               for i in wrapped])):
        measured[i] = need
    for (control, shown, kind, caption), (width, height) in zip(captioned, measured):
        if shown[2] < width or shown[3] < height:
            problems.append(f"{kind} {caption!r} is {shown[2]} x {shown[3]}, "
                            f"needs {width} x {height}")
    for control, shown, group in controls:
        if not inside(shown, group):
            problems.append(f"{control.getRoleName()} {control.name!r} {shown} leaves its "
                            f"group {group}")
    for i, (a, box_a, _) in enumerate(controls):
        for b, box_b, _ in controls[i + 1:]:
            if overlap(box_a, box_b):
                problems.append(f"{a.getRoleName()} {a.name!r} {box_a} overlaps "
                                f"{b.getRoleName()} {b.name!r} {box_b}")
    if groups:
        problems += group_problems(points, groups, controls, texts)
    return [f"{what}: {problem}" for problem in problems]


def group_caption(group, texts):
    if group.name in GROUP_CAPTION_KEYS:
        return texts[GROUP_CAPTION_KEYS[group.name]]
    return group.name


def group_problems(points, groups, controls, texts):
    problems = []
    for group, shown, outer in groups:
        if not inside(shown, outer):
            problems.append(f"group {group.name!r} {shown} leaves its window {outer}")
    for i, (a, box_a, _) in enumerate(groups):
        for b, box_b, _ in groups[i + 1:]:
            if overlap(box_a, box_b) and not inside(box_a, box_b) and not inside(box_b, box_a):
                problems.append(f"group {a.name!r} {box_a} overlaps group {b.name!r} {box_b}")
    titled = [(g, b, group_caption(g, texts)) for g, b, _ in groups]
    titled = [entry for entry in titled if entry[2]]
    for (group, shown, caption), (width, height) in zip(
            titled, needs(points, [("label", caption.replace("&", "")) for *_, caption in titled])):
        if shown[2] < width:
            problems.append(f"group {caption!r} is {shown[2]} wide, its caption needs {width}")
        for control, control_box, within in controls:
            if within == shown and control_box[1] < shown[1] + height:
                problems.append(f"{control.getRoleName()} {control.name!r} {control_box} covers "
                                f"the caption {caption!r} of its group {shown} ({height} high)")
    return problems


def language_texts(language):
    """The language's translations over the English file's, keys as written."""
    texts = {}
    for name in ("Default.ini", language):
        parser = configparser.ConfigParser(interpolation=None, strict=False)
        parser.optionxform = str
        with open(os.path.join(LANG_FOLDER, name), encoding="utf-8-sig") as file:
            parser.read_file(file)
        texts.update(parser["Translations"])
    return texts


def mnemonic(caption):
    """The access key of a menu caption: the letter after "&"."""
    return caption[caption.index("&") + 1].lower()


def main_window_id():
    return xdotool("search", "--onlyvisible", "--name", "^Tintwise$").split()[0]


def opened(app, title, open_keys):
    """Brings the main window to the front, presses the keys and waits for the window, laid
    out: its controls' boxes the same in two reads a moment apart."""
    xdotool("windowactivate", "--sync", main_window_id())
    key(*open_keys)
    window = app.find(title, "dialog")
    last = [None]

    def settled():
        boxes = [shown for _, shown, _ in shown_controls(window, [])]
        same, last[0] = boxes == last[0], boxes
        return same

    wait_for(settled, f"{title!r} laid out", interval=0.3)
    return window


def closed(app, window, title, close_keys):
    key(*close_keys)
    wait_for(lambda: not [w for w in app.find_all(title, "dialog") if "showing" in states(w)],
             f"{title!r} to close")


def other_window_problems(app, language, points):
    """The windows around the main one, each opened as a user does and closed again."""
    texts = language_texts(language)

    def menu_keys(menu, item):
        return [f"alt+{mnemonic(texts[menu])}", mnemonic(texts[item])]

    def everything(caption):
        return True

    def dialog_button_only(caption):
        # The swatches name their colours for screen readers only.
        return caption.replace("&", "") == texts["other"].replace("&", "")

    windows = [
        (texts["wnd_list"], ["ctrl+i"], ["alt+F4"], everything),
        (texts["wnd_imgsel"], menu_keys("image", "Select_image"), ["alt+F4"], everything),
        ("Colour palette", ["F9"], ["Escape"], dialog_button_only),
        (texts["suggest_title"], ["ctrl+g"], ["Escape"], everything),
        (texts["aboutwnd"], menu_keys("help", "about"), ["Return"], everything),
    ]
    problems = []
    for title, open_keys, close_keys, drawn in windows:
        window = opened(app, title, open_keys)
        problems += layout_problems(f"{language} at {points} pt, {title}", points, window, texts,
                                    drawn)
        closed(app, window, title, close_keys)
    return problems


def test_every_caption_shows_whole_at_every_size_in_every_language():
    languages = sorted(os.path.basename(f) for f in glob.glob(os.path.join(LANG_FOLDER, "*.ini")))
    check(len(languages) >= 2, f"shipped languages in {LANG_FOLDER}: {languages}")
    problems = []
    for language in languages:
        for points in SIZES:
            write_settings(f"[Font]\nName={FAMILY}\nSize={points}\n"
                           f"[Settings]\nLangFile={language}\n"
                           "[Options]\nRGBSlider=1\nHSVSlider=1\n[Window]\nLeft=0\nTop=0\n")
            with App([PROGRAM], "tintwise") as app:
                window = app.find("Tintwise", "frame")
                # Translated and arranged once the result has been announced.
                wait_for(lambda: app.find_all(role="notification"), "the first result")
                problems += layout_problems(f"{language} at {points} pt", points, window)
                # The colour-blind results in place of the report.
                xdotool("windowactivate", "--sync", main_window_id())
                wait_for(lambda: "active" in states(window), "activation")
                memo = app.find("Result Memo", "text")
                xdotool("key", "F6")
                wait_for(lambda: "showing" not in states(memo), "the colour-blind results")
                problems += layout_problems(f"{language} at {points} pt, colour-blind results",
                                            points, window)
                problems += other_window_problems(app, language, points)
    check(not problems, "\n  ".join(["captions cut or controls overlapping:", *problems]))


if __name__ == "__main__":
    run([test_every_caption_shows_whole_at_every_size_in_every_language])
