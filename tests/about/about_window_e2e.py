"""The about window of the real program as a screen reader reads it, in English and in
Japanese: opened from the Help menu with real keys, centred on the main window, its page text
and OK button over AT-SPI, closed with Enter.

    with-desktop.sh /usr/bin/python3 about_window_e2e.py PATH/TO/tintwise VERSION [SCREENSHOT]
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from atspi_harness import App, centre, check, key, run, states, text_of, wait_for  # noqa: E402
from desktop import visible_windows, write_settings, xdotool  # noqa: E402

PROGRAM, VERSION = sys.argv[1], sys.argv[2]
SCREENSHOT = sys.argv[3] if len(sys.argv) > 3 else None

LANGUAGES = [
    ("Default.ini", "About", "Tintwise version:", [
        "Tintwise checks the contrast of text and background colours",
        "E-Mail & Web site address",
        "The Tintwise project (English version):",
        "Mail: tintwise@example.org",
        "Website: https://tintwise.example.org/",
        "HUE-W",
    ]),
    ("Japanese.ini", "バージョン情報", "Tintwise バージョン:", [
        "Tintwise は文字色と背景色のコントラストを WCAG 2.0 に基づいて検証し",
        "メールアドレスとウェブサイト",
        "Tintwise プロジェクト（英語版）:",
        "Mail: tintwise@example.org",
    ]),
]


def about_window(app, caption):
    return wait_for(lambda: next((w for w in app.windows() if w.name == caption
                                  and w.getRoleName() == "dialog"), None),
                    f"the about window {caption!r}")


def check_language(lang_file, caption, version_text, lines):
    write_settings(f"[Settings]\nLangFile={lang_file}\n[Window]\nLeft=40\nTop=30\n")
    with App([PROGRAM], "tintwise") as tintwise:
        main = wait_for(lambda: next((w for w in tintwise.windows()
                                      if w.getRoleName() == "frame"), None), "the main window")
        xdotool("windowactivate", "--sync", visible_windows("Tintwise")[0])
        key("alt+h", "a")
        window = about_window(tintwise, caption)

        # The page is a read-only document named after the window, its text readable whole.
        page = tintwise.find(name=caption, role="document frame", within=window)
        check("read only" in states(page), f"the page read only: {states(page)}")
        text = wait_for(lambda: text_of(page) or None, "the page text")
        check(f"{version_text}{VERSION}" in text, f"the heading in {text!r}")
        for line in lines:
            check(line in text, f"{line!r} in the page {text!r}")
        ok = tintwise.find(name="OK", role="push button", within=window)
        check(ok.queryAction().getName(0) in ("Press", "press", "click"), "OK can be pressed")

        # Centred on the main window.
        (wx, wy), (mx, my) = centre(window), centre(main)
        check(abs(wx - mx) <= 20 and abs(wy - my) <= 40,
              f"the about window's centre {wx},{wy} on the main window's {mx},{my}")

        if SCREENSHOT:
            name = SCREENSHOT.replace(".png", f"-{lang_file[:-4]}.png")
            subprocess.run(["import", "-window", "root", name], check=True)

        key("Return")
        wait_for(lambda: all(w.name != caption for w in tintwise.windows()),
                 "the about window to close after Enter")


def test_about_window_in_every_language():
    for lang_file, caption, version_text, lines in LANGUAGES:
        print(f"   {lang_file}", flush=True)
        check_language(lang_file, caption, version_text, lines)


run([test_about_window_in_every_language])
