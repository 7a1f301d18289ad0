"""The nearest passing colours as a screen reader and a keyboard user meet them: Tintwise on
Xvfb, the Suggest button and its dialog read over AT-SPI, chosen with real keys and with the
reader's own action, and the report read back.

    with-desktop.sh /usr/bin/python3 suggestion_e2e.py PATH/TO/tintwise
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import App, check, check_equal, run, states, text_of, wait_for  # noqa: E402
from desktop import write_settings, xdotool  # noqa: E402
from main_window_e2e import type_into  # noqa: E402

BUTTON, TEXT, DIALOG, GROUP = "push button", "text", "dialog", "panel"
TITLE = "Nearest passing colours"


def report(app):
    return text_of(app.find("Result Memo", TEXT)).splitlines()


def wait_for_report(app, first_line):
    return wait_for(lambda: (lambda r: r if r[0] == first_line else None)(report(app)),
                    f"the report to start with {first_line}")


def open_dialog(app, how):
    how()
    return app.find(TITLE, DIALOG)


def dialog_gone(app):
    return wait_for(lambda: not app.find_all(TITLE, DIALOG), "the dialog to close")


def suggestions(app, dialog):
    return [b for b in app.find_all(role=BUTTON, within=dialog) if b.name.startswith("Text at")]


def test_the_suggest_button_is_named_and_bound_to_its_key(app):
    button = app.find("Suggest passing colours", BUTTON)
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"the button's actions: {names}")
    check_equal(action.getKeyBinding(names.index("Press")), "Ctrl+G", "the button's key")
    check("focusable" in states(button), "the button takes the focus")


def test_enter_takes_the_nearest_passing_foreground(app):
    type_into(app, "Foreground Hex Edit", "777777")
    wait_for_report(app, "Foreground:#777777")
    dialog = open_dialog(app, lambda: xdotool("key", "--clearmodifiers", "ctrl+g"))
    buttons = wait_for(lambda: suggestions(app, dialog), "the suggestions")
    names = [b.name for b in buttons]
    check_equal(names[:3], ["Text at Level AA (4.5:1): Foreground #767676 (4.5:1)",
                            names[1], "Text at Level AAA (7:1): Foreground #595959 (7.0:1)"],
                "the suggestions' names")
    check(names[1].startswith("Text at Level AA (4.5:1): Background #"), names[1])
    check_equal(names[3], "Text at Level AAA (7:1): Background no colour reaches 7.0:1",
                "the suggestion that cannot be")
    check("enabled" not in states(buttons[3]), "a suggestion that cannot be is unavailable")
    groups = [g.name for g in app.find_all(role=GROUP, within=dialog) if g.name]
    check_equal(groups, ["Text at Level AA (4.5:1)", "Text at Level AAA (7:1)"], "the groups")
    wait_for(lambda: "focused" in states(buttons[0]), "the focus on the nearest foreground")

    xdotool("key", "Return")
    dialog_gone(app)
    lines = wait_for_report(app, "Foreground:#767676")
    check_equal(lines[3], "The contrast ratio is: 4.5:1", "the ratio line")
    check_equal(lines[5], "Text passed at Level AA", "the AA verdict")
    check_equal(text_of(app.find("LevelAA Textbox", TEXT)), "Pass(AA)", "the summary")
    check_equal(text_of(app.find("Foreground Hex Edit", TEXT)), "#767676", "the hex field")


def test_escape_changes_nothing(app):
    open_dialog(app, lambda: xdotool("key", "--clearmodifiers", "ctrl+g"))
    xdotool("key", "Escape")
    dialog_gone(app)
    check_equal(report(app)[0], "Foreground:#767676", "the pair after Escape")


def test_the_readers_action_opens_and_takes_a_suggestion(app):
    button = app.find("Suggest passing colours", BUTTON)
    action = button.queryAction()
    dialog = open_dialog(app, lambda: action.doAction(
        [action.getName(i) for i in range(action.nActions)].index("Press")))
    aaa = wait_for(lambda: next(b for b in suggestions(app, dialog)
                                if b.name.startswith("Text at Level AAA (7:1): Foreground")),
                   "the AAA foreground")
    press = aaa.queryAction()
    press.doAction([press.getName(i) for i in range(press.nActions)].index("Press"))
    dialog_gone(app)
    lines = wait_for_report(app, "Foreground:#595959")
    check_equal(lines[6], "Text passed at Level AAA", "the AAA verdict")


def test_tab_and_space_take_a_background(app):
    type_into(app, "Foreground Hex Edit", "E07B39")
    wait_for_report(app, "Foreground:#E07B39")
    dialog = open_dialog(app, lambda: xdotool("key", "--clearmodifiers", "ctrl+g"))
    buttons = wait_for(lambda: suggestions(app, dialog), "the suggestions")
    wait_for(lambda: "focused" in states(buttons[0]), "the focus in the dialog")
    background = buttons[1].name.split("Background ")[1].split(" ")[0]
    xdotool("key", "Tab")
    wait_for(lambda: "focused" in states(buttons[1]), "the focus on the background suggestion")
    xdotool("key", "space")
    dialog_gone(app)
    lines = wait_for_report(app, "Foreground:#E07B39")
    check_equal(lines[1], "Background:" + background, "the new background")
    check_equal(lines[5], "Text passed at Level AA", "the AA verdict")


if __name__ == "__main__":
    write_settings("[Window]\nLeft=0\nTop=0\n")
    with App([sys.argv[1]], "tintwise") as tintwise:
        run([test_the_suggest_button_is_named_and_bound_to_its_key,
             test_enter_takes_the_nearest_passing_foreground,
             test_escape_changes_nothing,
             test_the_readers_action_opens_and_takes_a_suggestion,
             test_tab_and_space_take_a_background], tintwise)
