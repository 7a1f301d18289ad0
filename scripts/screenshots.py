"""Takes the user guide's and the README's screenshots from the real program. Run it through
scripts/screenshots.sh, which gives it a private virtual desktop. With --every-window it takes
instead every window in every shipped language at 1x, at 2x and with a 16-point font, for a
review of the layouts (not for the guide).

    screenshots.py PATH/TO/tintwise OUTPUT_FOLDER [--every-window]
"""

import configparser
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from atspi_harness import App, states, text_of, wait_for  # noqa: E402
from desktop import xdotool  # noqa: E402


def write_settings(sliders, points=9, language="Default.ini"):
    folder = os.environ["XDG_DOCUMENTS_DIR"]
    os.makedirs(folder, exist_ok=True)
    flag = "1" if sliders else "0"
    text = (f"[Font]\r\nName=DejaVu Sans\r\nSize={points}\r\n[Window]\r\nLeft=40\r\nTop=40\r\n"
            f"SelList_Left=20\r\nSelList_Top=20\r\nSelImg_Left=20\r\nSelImg_Top=20\r\n"
            f"[Options]\r\nRGBSlider={flag}\r\nHSVSlider={flag}\r\n"
            f"[Settings]\r\nLangFile={language}\r\n")
    with open(os.path.join(folder, "TWS.ini"), "wb") as settings:
        settings.write(b"\xff\xfe" + text.encode("utf-16-le"))


def type_colour(app, field_name, hex_digits):
    field = app.find(field_name, "text")
    field.queryComponent().grabFocus()
    wait_for(lambda: "focused" in states(field), f"the focus in {field_name}")
    xdotool("key", "--clearmodifiers", "ctrl+a")
    xdotool("type", "--delay", "30", hex_digits)
    wait_for(lambda: text_of(field) == "#" + hex_digits, f"{field_name} to read #{hex_digits}")


def main_window():
    return xdotool("search", "--onlyvisible", "--name", "^Tintwise$").split()[0]


def capture(path, window=None, crop=None):
    # Let the last change paint.
    time.sleep(0.5)
    command = ["import", "-frame", "-window", window or main_window()]
    if crop:
        command = ["import", "-window", "root", "-crop", crop]
    subprocess.run(command + [path], check=True)
    print(path)


def shoot(program, folder, sliders, steps, points=9, language="Default.ini"):
    write_settings(sliders, points, language)
    with App([program], "tintwise") as app:
        app.find("Result Memo", "text")
        xdotool("mousemove", 0, 0)
        steps(app)


def main_window_shots(app, folder):
    type_colour(app, "Foreground Hex Edit", "2E5C8A")
    type_colour(app, "Background Hex Edit", "F2E6D0")
    app.find("Foreground Colour", "combo box").queryComponent().grabFocus()
    capture(os.path.join(folder, "main-window.png"))
    xdotool("key", "F6")
    capture(os.path.join(folder, "colour-blind-view.png"))
    xdotool("key", "F6")
    xdotool("key", "F9")
    time.sleep(0.5)
    geometry = dict(line.split("=", 1) for line in
                    xdotool("getwindowgeometry", "--shell", main_window()).split())
    left, top = int(geometry["X"]), int(geometry["Y"])
    capture(os.path.join(folder, "palette.png"), crop=f"420x330+{left}+{top + 20}")
    xdotool("key", "Escape")
    about_shot(app, folder)


def about_shot(app, folder):
    xdotool("key", "alt+h", "a")
    app.find("About", "dialog")
    window = xdotool("search", "--onlyvisible", "--name", "^About$").split()[0]
    capture(os.path.join(folder, "about-window.png"), window=window)
    xdotool("key", "Return")


def slider_shots(app, folder):
    type_colour(app, "Foreground Hex Edit", "777777")
    app.find("Fore Red Slider", "slider").queryComponent().grabFocus()
    capture(os.path.join(folder, "main-window-sliders.png"))


def suggestion_shots(app, folder):
    type_colour(app, "Foreground Hex Edit", "E07B39")
    xdotool("key", "ctrl+g")
    app.find("Nearest passing colours", "dialog")
    time.sleep(0.5)
    window = xdotool("search", "--onlyvisible", "--name", "^Nearest passing colours$").split()[0]
    capture(os.path.join(folder, "suggestions.png"), window=window)
    xdotool("key", "Escape")


def scaled_shots(program, folder):
    # The desktop's factor as a HiDPI desktop sets it; each start picks it up.
    for factor, name in ((1, "1x"), (1.5, "1.5x"), (2, "2x")):
        subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {round(96 * factor)}\n", text=True,
                       check=True)

        def steps(app):
            type_colour(app, "Foreground Hex Edit", "2E5C8A")
            type_colour(app, "Background Hex Edit", "F2E6D0")
            app.find("Foreground Colour", "combo box").queryComponent().grabFocus()
            capture(os.path.join(folder, f"main-window-{name}.png"))

        shoot(program, folder, False, steps)
    subprocess.run(["xrdb", "-merge"], input="Xft.dpi: 96\n", text=True, check=True)


def language_texts(program, language):
    texts = {}
    for name in ("Default.ini", language):
        parser = configparser.ConfigParser(interpolation=None, strict=False)
        parser.optionxform = str
        path = os.path.join(os.path.dirname(program), "Lang", name)
        with open(path, encoding="utf-8-sig") as file:
            parser.read_file(file)
        texts.update(parser["Translations"])
    return texts


def window_named(title):
    return wait_for(lambda: xdotool("search", "--onlyvisible", "--name", f"^{title}$").split(),
                    f"the window {title!r}")[0]


def every_window_shots(program, folder):
    def mnemonic(caption):
        return caption[caption.index("&") + 1].lower()

    for language in ("Default.ini", "German.ini", "Japanese.ini"):
        texts = language_texts(program, language)
        windows = [
            ("window-list", texts["wnd_list"], ["ctrl+i"], ["alt+F4"]),
            ("image-file", texts["wnd_imgsel"],
             [f"alt+{mnemonic(texts['image'])}", mnemonic(texts["Select_image"])], ["alt+F4"]),
            ("suggestions", texts["suggest_title"], ["ctrl+g"], ["Escape"]),
            ("about", texts["aboutwnd"],
             [f"alt+{mnemonic(texts['help'])}", mnemonic(texts["about"])], ["Return"]),
        ]
        for factor, points, setup in ((1, 9, "1x"), (2, 9, "2x"), (1, 16, "16pt")):
            subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {round(96 * factor)}\n",
                           text=True, check=True)
            prefix = os.path.join(folder, f"{language[:-4].lower()}-{setup}")

            def steps(app):
                capture(f"{prefix}-main.png")
                for name, title, open_keys, close_keys in windows:
                    xdotool("windowactivate", "--sync", main_window())
                    xdotool("key", "--delay", "50", *open_keys)
                    capture(f"{prefix}-{name}.png", window=window_named(title))
                    xdotool("key", "--delay", "50", *close_keys)
                    time.sleep(0.5)
                xdotool("windowactivate", "--sync", main_window())
                xdotool("key", "F9")
                app.find("Colour palette", "dialog")
                # The popup has no frame nor title: the part of the screen around it.
                geometry = dict(line.split("=", 1) for line in
                                xdotool("getwindowgeometry", "--shell", main_window()).split())
                capture(f"{prefix}-palette.png",
                        crop=f"{500 * factor}x{480 * factor}+{geometry['X']}+{geometry['Y']}")
                xdotool("key", "Escape")

            shoot(program, folder, False, steps, points, language)
    subprocess.run(["xrdb", "-merge"], input="Xft.dpi: 96\n", text=True, check=True)


if __name__ == "__main__":
    program, output = sys.argv[1], sys.argv[2]
    os.makedirs(output, exist_ok=True)
    if sys.argv[3:] == ["--every-window"]:
        every_window_shots(program, output)
        sys.exit(0)
    shoot(program, output, False, lambda app: main_window_shots(app, output))
    shoot(program, output, True, lambda app: slider_shots(app, output))
    shoot(program, output, False, lambda app: suggestion_shots(app, output))
    scaled_shots(program, output)
