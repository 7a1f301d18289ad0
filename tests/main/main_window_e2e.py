"""The main window as a screen reader and a user see it: Tintwise on Xvfb, its accessibility
tree read over AT-SPI, a colour typed with real keys, and the verdict fields' pixels.

    with-desktop.sh /usr/bin/python3 main_window_e2e.py PATH/TO/tintwise
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import App, check, check_equal, run, states, text_of, wait_for  # noqa: E402
from desktop import Screenshot, write_settings, xdotool  # noqa: E402

import pyatspi  # noqa: E402

GROUP, SLIDER, TEXT = "panel", "slider", "text"
COMBO, BUTTON, CHECK = "combo box", "push button", "check box"

# Every named control of the window with the role a screen reader announces.
NAMED = [
    ("Foreground Group", GROUP), ("Background Group", GROUP), ("Result Group", GROUP),
    ("Result Blindness Group ", GROUP), ("Normal Text Group", GROUP),
    ("Large Text Group", GROUP),
    ("Foreground Colour", COMBO), ("Background Colour", COMBO),
    ("Foreground Colour picker", BUTTON), ("Background Colour picker", BUTTON),
    ("CopyButton", BUTTON),
    ("Foreground Hex Edit", TEXT), ("Background Hex Edit", TEXT),
    ("Fore Red Slider", SLIDER), ("Fore Green Slider", SLIDER), ("Fore Blue Slider", SLIDER),
    ("Fore Hue Slider", SLIDER), ("Fore Saturation Slider", SLIDER),
    ("Fore Value Slider", SLIDER),
    ("Back Red Slider", SLIDER), ("Back Green Slider", SLIDER), ("Back Blue Slider", SLIDER),
    ("Back Hue Slider", SLIDER), ("Back Saturation Slider", SLIDER),
    ("Back Value Slider", SLIDER),
    ("Fore Red Value Edit", TEXT), ("Fore Green Value Edit", TEXT),
    ("Fore Blue Value Edit", TEXT),
    ("Back Red Colour Edit", TEXT), ("Back GreenColour Edit", TEXT),
    ("Back Blue Colour Edit", TEXT),
    ("LevelAA Textbox", TEXT), ("LevelAAA Textbox", TEXT), ("LevelAA LargeTextbox", TEXT),
    ("LevelAAA LargeTextbox", TEXT),
    ("Result Memo", TEXT),
    ("Normal Edit", TEXT), ("Prota Edit", TEXT), ("Deutera Edit", TEXT), ("Trita Edit", TEXT),
    ("chkShowBlindness", CHECK),
]


def test_every_control_has_its_designed_name_and_role(app):
    for name, role in NAMED:
        found = app.find_all(name=name)
        check(found, f"no control named {name!r}")
        check_equal([a.getRoleName() for a in found], [role], f"the role of {name!r}")
    # The Sync boxes and the HSV number fields, unnamed in the model, get names for listeners.
    unnamed = [a.getRoleName() for a in app.find_all(name="") if a.getRoleName() in (TEXT, CHECK)]
    check_equal(unnamed, [], "the unnamed controls")
    shortcut = app.find("Foreground Colour picker", BUTTON).queryAction()
    check_equal(shortcut.getKeyBinding(0), "F11", "the picker's key")


def type_into(app, name, keys):
    field = app.find(name, TEXT)
    field.queryComponent().grabFocus()
    wait_for(lambda: "focused" in states(field), f"the focus in {name}")
    xdotool("key", "--clearmodifiers", "ctrl+a")
    xdotool("type", "--delay", "30", keys)


def test_a_typed_colour_changes_the_report(app):
    memo = app.find("Result Memo", TEXT)
    check(text_of(memo).startswith("Foreground:#000000"), text_of(memo))
    type_into(app, "Foreground Hex Edit", "777777")
    wait_for(lambda: text_of(memo).startswith("Foreground:#777777"), "the report to change")
    lines = text_of(memo).splitlines()
    check_equal(lines[3], "The contrast ratio is: just below 4.5:1", "the ratio line")
    check_equal(lines[5:], ["Text failed at Level AA", "Text failed at Level AAA",
                            "Large text passed at Level AA", "Large text failed at Level AAA"],
                "the verdicts")
    check_equal(text_of(app.find("LevelAA Textbox", TEXT)), "Fail(AA)", "the summary")
    check_equal(text_of(app.find("Fore Red Value Edit", TEXT)), "119", "the red number")


def test_verdict_fields_show_the_pair_in_its_own_colours(app):
    fore, back = (0x1F, 0x3A, 0x93), (0xF5, 0xDE, 0xB3)
    type_into(app, "Foreground Hex Edit", "1F3A93")
    type_into(app, "Background Hex Edit", "F5DEB3")
    field = app.find("LevelAAA LargeTextbox", TEXT)
    wait_for(lambda: text_of(app.find("Result Memo", TEXT)).startswith(
        "Foreground:#1F3A93\nBackground:#F5DEB3"), "the pair to be evaluated")
    # Away from the fields, so no hover or caret shows in them.
    xdotool("mousemove", 0, 0)
    app.find("CopyButton", BUTTON).queryComponent().grabFocus()
    box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def pixels():
        shot = Screenshot()
        inset = 4  # inside the frame
        return [shot.pixel(x, y) for y in range(box.y + inset, box.y + box.height - inset)
                for x in range(box.x + inset, box.x + box.width - inset)]

    def on_the_way(pixel):
        """Antialiased text blends the two colours; nothing else may show."""
        t = max(0.0, min(1.0, sum((p - b) * (f - b) for p, f, b in zip(pixel, fore, back))
                         / sum((f - b) ** 2 for f, b in zip(fore, back))))
        return all(abs(p - (b + t * (f - b))) <= 12 for p, f, b in zip(pixel, fore, back))

    seen = wait_for(lambda: (lambda p: p if p.count(fore) > 20 else None)(pixels()),
                    "the summary text drawn in the foreground colour")
    check(seen.count(back) > len(seen) // 2, "the fill is the background colour")
    strays = [p for p in seen if not on_the_way(p)]
    check(not strays, f"colours that are neither of the pair: {sorted(set(strays))[:5]}")


if __name__ == "__main__":
    # Both slider groups shown, so every control is on screen.
    write_settings("[Options]\nRGBSlider=1\nHSVSlider=1\n[Window]\nLeft=0\nTop=0\n")
    with App([sys.argv[1]], "tintwise") as tintwise:
        run([test_every_control_has_its_designed_name_and_role,
             test_a_typed_colour_changes_the_report,
             test_verdict_fields_show_the_pair_in_its_own_colours], tintwise)
