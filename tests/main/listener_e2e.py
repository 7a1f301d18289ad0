"""Tintwise as a screen-reader user meets it, over AT-SPI on Xvfb: every control named, the
palette's swatches by colour and hex, every button pressed through its action, the captions in
the interface's language, and the result announced once per change without a flood of events.

    with-desktop.sh /usr/bin/python3 listener_e2e.py PATH/TO/tintwise
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import atspi_harness as harness  # noqa: E402
from atspi_harness import (  # noqa: E402
    App, check, check_equal, fresh, key, run, states, text_of, wait_for, walk)
from desktop import write_settings, xdotool  # noqa: E402


SETTINGS = "[Options]\nRGBSlider=1\nHSVSlider=1\n[Window]\nLeft=0\nTop=0\n"
SWATCH = re.compile(r"^((Tint|Shade|[A-Z][a-z]+), )?#[0-9A-F]{6}$")


def main_window(app):
    return app.find("Tintwise", "frame")


def controls(root):
    """What a listener moves through: everything that takes the focus, and the groups."""
    return [a for a in [root, *walk(root)]
            if "focusable" in states(a) or a.getRoleName() in ("panel", "dialog", "frame")]


def check_named(objects, where):
    for accessible in objects:
        role = accessible.getRoleName()
        check(accessible.name, f"a {role} without a name in {where}")
        check(role not in ("filler", "unknown"), f"{accessible.name!r} is a {role} in {where}")


def do_action(accessible, name):
    action = fresh(accessible).queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(name in names, f"{accessible.name!r} has no action {name!r}: {names}")
    action.doAction(names.index(name))


def showing_window(app, name, role):
    for window in app.windows():
        if window.name == name and window.getRoleName() == role and "showing" in states(window):
            return window
    return None


def type_into(app, name, keys):
    field = app.find(name, "text")
    field.queryComponent().grabFocus()
    wait_for(lambda: "focused" in states(field), f"the focus in {name}")
    xdotool("key", "--clearmodifiers", "ctrl+a")
    xdotool("type", "--delay", "30", keys)


class Events(harness.Events):
    """What a listener hears of one change: announcements and text changes."""

    def __init__(self):
        super().__init__("object:state-changed:showing", "object:text-changed")

    @staticmethod
    def announcements(events):
        return [name for kind, name, role, shown in events
                if kind == "object:state-changed:showing" and role == "notification" and shown]

    @staticmethod
    def text_changes(events):
        return {name for kind, name, _, _ in events if kind.startswith("object:text-changed")}


def field_texts(app):
    return {a.name: text_of(a) for a in app.find_all(role="text", within=main_window(app))}


def test_every_control_has_a_name_and_a_role(app):
    window = main_window(app)
    check_named(controls(window), "the main window")
    for name, role in [("Foreground Hue", "text"), ("Background Value", "text"),
                       ("Sync foreground", "check box"), ("Sync background", "check box")]:
        check_equal([a.getRoleName() for a in app.find_all(name=name)], [role], name)
    # The model's own value stays the text.
    check_equal(text_of(app.find("Foreground Saturation", "text")), "0", "a number field")
    # In English the captions add nothing to the names.
    check_equal(app.find("Fore Hue Slider", "slider").description, "", "an English description")


def test_palette_swatches_are_named_by_colour_and_hex(app):
    app.find("Foreground Colour", "combo box").queryComponent().grabFocus()
    key("F9")
    palette = wait_for(lambda: showing_window(app, "Colour palette", "dialog"), "the palette")
    check_named(controls(palette), "the palette")
    buttons = [a for a in walk(palette) if a.getRoleName() == "push button"]
    swatches = [a.name for a in buttons if a.name != "Others..."]
    check_equal(len(swatches), 66, "the swatches")
    strays = [name for name in swatches if not SWATCH.match(name)]
    check(not strays, f"swatches without their hex: {strays}")
    for name in ["Red, #FF0000", "Grey, #808080", "Navy, #000080", "#000040", "#FF4040",
                 "Tint, #404040", "Shade, #000000"]:
        check(name in swatches, f"no swatch {name!r}")
    red = next(a for a in buttons if a.name == "Red, #FF0000")
    check_equal(text_of(red), "clRed", "the swatch's value")
    do_action(red, "Press")
    wait_for(lambda: not showing_window(app, "Colour palette", "dialog"), "the palette to close")
    wait_for(lambda: text_of(app.find("Foreground Hex Edit", "text")) == "#FF0000",
             "red to be chosen")


def test_picker_and_copy_are_pressed_through_their_action(app):
    picker = app.find("Foreground Colour picker", "push button")
    check_equal(fresh(picker).queryAction().getDescription(0), "Button Click", "the description")
    do_action(picker, "Press")
    eyedropper = wait_for(lambda: showing_window(app, "Eyedropper", "frame"), "the eyedropper")
    check_named(controls(eyedropper), "the eyedropper")
    # Keys reach the eyedropper once the window manager has made it the active window.
    wait_for(lambda: "active" in states(eyedropper), "the eyedropper's activation")
    key("Escape")
    wait_for(lambda: not showing_window(app, "Eyedropper", "frame"), "the pick to end")

    do_action(app.find("CopyButton", "push button"), "Press")
    message = app.find("The result was copied to the clipboard.", "label")
    check(message, "the copy's message")
    key("Return")
    wait_for(lambda: not app.find_all("The result was copied to the clipboard.", "label"),
             "the message to close")


def test_one_announcement_per_change_and_no_flood(app):
    events = Events()
    events.take(1.0)

    type_into(app, "Foreground Hex Edit", "0000FF")
    taken = events.take(1.5)
    check_equal(Events.announcements(taken),
                ["8.6 to 1. Text: Pass(AA), Pass(AAA). Large text: Pass(AA), Pass(AAA)."],
                "the announcements of one hex entry")

    type_into(app, "Foreground Hex Edit", "000000")
    events.take(1.5)
    slider = app.find("Fore Green Slider", "slider")
    slider.queryComponent().grabFocus()
    wait_for(lambda: "focused" in states(slider), "the focus on the slider")
    before = field_texts(app)
    events.take(0.5)
    key("Right")
    taken = events.take(1.5)
    after = field_texts(app)
    check_equal(Events.announcements(taken),
                ["20.9 to 1. Text: Pass(AA), Pass(AAA). Large text: Pass(AA), Pass(AAA)."],
                "the announcements of one slider step")
    changed = {name for name in after if after[name] != before.get(name)}
    check("Fore Green Value Edit" in changed, f"the green number did not change: {changed}")
    check_equal(Events.text_changes(taken) - changed, set(), "text changes of unchanged fields")

    # A step back and forth within the settle time ends where it started: nothing to say.
    key("Right", "Left")
    check_equal(Events.announcements(events.take(1.5)), [], "a change undone at once")


def test_japanese_captions_are_descriptions(app):
    for name, words in [("Foreground Hue", "色相"), ("CopyButton", "結果をコピー"),
                        ("Sync background", "連動")]:
        description = app.find(name).description
        check(words in description, f"{name}: {description!r}")
    # The names themselves are the same in every language.
    check(app.find_all("Fore Red Slider", "slider"), "the English name")
    # The result a listener is told is in their language too.
    result = app.find(role="notification").name
    check(result.startswith("21.0 対 1") and "合格(AAA)" in result, f"the result: {result!r}")


if __name__ == "__main__":
    write_settings(SETTINGS)
    with App([sys.argv[1]], "tintwise") as tintwise:
        run([test_every_control_has_a_name_and_a_role,
             test_palette_swatches_are_named_by_colour_and_hex,
             test_picker_and_copy_are_pressed_through_their_action,
             test_one_announcement_per_change_and_no_flood], tintwise)
    write_settings(SETTINGS + "[Settings]\nLangFile=Japanese.ini\n")
    with App([sys.argv[1]], "tintwise") as tintwise:
        run([test_japanese_captions_are_descriptions], tintwise)
