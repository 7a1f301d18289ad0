"""The accessible controls as a screen reader sees them: acc_demo on Xvfb, read and operated
over AT-SPI; the palette opened and used with real key presses and mouse clicks.

    with-desktop.sh /usr/bin/python3 acc_atspi_test.py PATH/TO/acc_demo
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_harness import (  # noqa: E402
    App,
    centre,
    check,
    check_equal,
    click_at,
    fresh,
    key,
    run,
    states,
    text_of,
    wait_for,
    walk,
)

import pyatspi  # noqa: E402

APP_NAME = "tintwise-acc-demo"
PALETTE_BUTTONS = 66  # 56 colours, five tints, five shades


def actions(accessible):
    action = fresh(accessible).queryAction()
    return [
        (action.getName(i), action.getDescription(i), action.getKeyBinding(i))
        for i in range(action.nActions)
    ]


def do_action(accessible, name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(name in names, f"{accessible.name!r} has no action {name!r}: {names}")
    action.doAction(names.index(name))


def palette(app):
    """The popup window while it shows, else None."""
    for window in app.windows():
        buttons = [a for a in walk(window) if a.getRoleName() == "push button"]
        if len(buttons) >= PALETTE_BUTTONS and "showing" in states(window):
            return window
    return None


def focused_text(app):
    focused = app.focused()
    return text_of(focused) if focused is not None else None


def test_palette_with_the_keyboard_alone(app):
    drop = app.find("Foreground Colour", "combo box")
    hex_edit = app.find("Foreground Hex Edit", "text")
    wait_for(lambda: "focused" in states(drop), "the drop-down to start with the focus")

    key("alt+Down")
    wait_for(lambda: palette(app), "the palette to open")
    # Black is palette button 0; the next two are #808080 and #400000 (stored 0x000040).
    wait_for(lambda: focused_text(app) == "clBlack", "the focus on the black button")
    key("Right", "Tab")
    wait_for(lambda: focused_text(app) == "$00000040", "the focus on #400000")
    key("space")
    wait_for(lambda: palette(app) is None, "the palette to close on a choice")
    wait_for(lambda: text_of(drop) == "#400000", "the drop-down to take #400000")
    check_equal(text_of(hex_edit), "#400000", "the drop-down's Changed signal")
    wait_for(lambda: "focused" in states(drop), "the focus back on the drop-down")

    key("F4")
    wait_for(lambda: focused_text(app) == "$00000040", "the focus on the current colour")
    key("shift+Tab", "Escape")
    wait_for(lambda: palette(app) is None, "Escape to close the palette")
    check_equal(text_of(drop), "#400000", "the colour after Escape")

    # Back from the first palette button the focus wraps to the dialog button and then to the
    # darkest shade: #400000 * 0.1 is 6.4, which rounds up to 7.
    key("alt+Down")
    wait_for(lambda: focused_text(app) == "$00000040", "the focus on the current colour")
    key("Left", "Left", "Left", "Up")
    wait_for(lambda: focused_text(app) == "$00000007", "the focus on the darkest shade")
    key("Return")
    wait_for(lambda: text_of(drop) == "#070000", "the drop-down to take the shade")


def test_palette_with_the_mouse(app):
    drop = app.find("Foreground Colour", "combo box")
    click_at(*centre(drop))
    popup = wait_for(lambda: palette(app), "the palette to open on a click")
    red = next(
        b for b in walk(popup) if b.getRoleName() == "push button" and text_of(b) == "clRed"
    )
    click_at(*centre(red))
    wait_for(lambda: palette(app) is None, "the palette to close on a click")
    wait_for(lambda: text_of(drop) == "#FF0000", "the drop-down to take red")


def test_every_control_reads_as_designed(app):
    expected = [
        # name, role, text or None, states that must be there, states that must not
        ("Foreground Colour", "combo box", "#FF0000", {"focusable"}, set()),
        ("Foreground Colour picker", "push button", "Picker", {"focusable"}, set()),
        ("Foreground Hex Edit", "text", "#FF0000", {"editable", "focusable"}, {"read only"}),
        ("Red sample", "push button", "clRed", {"focusable"}, set()),
        ("Fore Red Slider", "slider", None, {"focusable"}, set()),
        ("Fore Red Value Edit", "text", "0", {"editable"}, set()),
        ("Sync Box", "check box", "Sync", {"focusable"}, {"checked"}),
        ("Simulation", "combo box", "Normal", {"focusable"}, set()),
        ("Prota Edit", "text", "21.0:1", {"read only"}, {"editable"}),
        ("Normal Text Group", "panel", "Normal Text", set(), {"focusable"}),
        ("LevelAA Textbox", "text", "Text passed at Level AA", {"read only"}, set()),
        ("Result Memo", "text", "", {"multi line", "read only"}, set()),
    ]
    for name, role, text, present, absent in expected:
        accessible = app.find(name, role)
        found = states(accessible)
        check(present <= found, f"{name}: states {sorted(found)} lack {sorted(present - found)}")
        check(not (absent & found), f"{name}: states {sorted(found)} hold {sorted(absent)}")
        if text is not None:
            check_equal(text_of(accessible), text, f"text of {name}")

    slider = app.find("Fore Red Slider", "slider").queryValue()
    check_equal((slider.currentValue, slider.minimumValue, slider.maximumValue), (0, 0, 255),
                "slider value and range")

    check_equal(
        actions(app.find("Red sample", "push button"))[0], ("Press", "Pick red", "F12"),
        "the colour button's default action")
    # The model gives a push button no default action; the desktop still gets the press.
    picker_actions = actions(app.find("Foreground Colour picker", "push button"))
    check_equal([a[0] for a in picker_actions], ["Press", "SetFocus"], "the picker's actions")
    check_equal(picker_actions[0], ("Press", "Button Click", "F11"), "the picker's press")

    simulation = app.find("Simulation", "combo box")
    items = [simulation.getChildAtIndex(i) for i in range(simulation.childCount)]
    check_equal([(i.getRoleName(), i.name) for i in items],
                [("list item", "Normal"), ("list item", "Protanopia"),
                 ("list item", "Deuteranopia")], "the combo box's list items")
    check_equal(actions(items[2])[0][1], "Check or Uncheck", "a list item's default action")

    group = app.find("Normal Text Group", "panel")
    check_equal([(c.getRoleName(), c.name) for c in walk(group)],
                [("label", "AA:"), ("text", "LevelAA Textbox")], "the group box's children")

    prota = app.find("Prota Edit", "text")
    labels = [r.getTarget(0).name for r in prota.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check_equal(labels, ["Protanopia:"], "the labelled edit's label")


def test_actions_change_the_controls(app):
    sync = app.find("Sync Box", "check box")
    do_action(sync, "Toggle")
    wait_for(lambda: "checked" in states(sync), "the check box to be checked")

    slider = app.find("Fore Red Slider", "slider")
    number = app.find("Fore Red Value Edit", "text")
    do_action(slider, "Step")
    wait_for(lambda: text_of(number) == "1", "the slider to step to 1")
    slider.queryValue().currentValue = 200
    wait_for(lambda: fresh(slider).queryValue().currentValue == 200, "the slider to take 200")
    check_equal(text_of(number), "200", "the slider's change signal")

    memo = app.find("Result Memo", "text")
    do_action(app.find("Red sample", "push button"), "Press")
    wait_for(lambda: "sample clicked" in text_of(memo), "the colour button's click")

    simulation = app.find("Simulation", "combo box")
    do_action(simulation.getChildAtIndex(2), "Press")
    wait_for(lambda: text_of(simulation) == "Deuteranopia", "a list item to be selected")

    drop = app.find("Foreground Colour", "combo box")
    drop.queryEditableText().setTextContents("#FF8000")
    wait_for(lambda: text_of(drop) == "#FF8000", "the drop-down to take #FF8000")
    check_equal(text_of(app.find("Foreground Hex Edit", "text")), "#FF8000", "Changed")
    drop.queryEditableText().setTextContents("zz")
    check_equal(text_of(drop), "#FF8000", "invalid text changes nothing")

    hex_edit = app.find("Foreground Hex Edit", "text")
    do_action(hex_edit, "SetFocus")
    wait_for(lambda: "focused" in states(hex_edit), "the hex field to take the focus")


def test_hit_testing_finds_the_deepest_control(app):
    level = app.find("LevelAA Textbox", "text")
    x, y = centre(level)
    window = app.windows()[0]
    hit = window.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
    check(hit is not None and hit.name == "LevelAA Textbox", f"hit {hit and hit.name!r}")
    label = app.find("AA:", "label")
    hit = app.find("Normal Text Group", "panel").queryComponent().getAccessibleAtPoint(
        *centre(label), pyatspi.DESKTOP_COORDS)
    check(hit is not None and hit.name == "AA:", f"hit {hit and hit.name!r}")


if __name__ == "__main__":
    with App([sys.argv[1]], APP_NAME) as demo:
        # The keyboard test first: it relies on the drop-down's starting focus.
        run([
            test_palette_with_the_keyboard_alone,
            test_palette_with_the_mouse,
            test_every_control_reads_as_designed,
            test_actions_change_the_controls,
            test_hit_testing_finds_the_deepest_control,
        ], demo)
