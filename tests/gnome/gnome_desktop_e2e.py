"""The desktop with-gnome.sh makes, as the GNOME tests rely on it: Mutter's screen cast shows a
native Wayland window's exact pixels, the remote desktop's pointer and keys arrive where they
are sent, the Screenshot portal answers as the permission store says without asking, and the
ScreenCast portal's window chooser can be answered once and then skipped with its restore token.

    with-gnome.sh /usr/bin/python3 gnome_desktop_e2e.py PATH/TO/pixel_fixture
"""

import os
import sys
from urllib.parse import unquote, urlparse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gnome import (Picture, Pointer, ScreenCastSession, TestFailure,  # noqa: E402
                   allow_screenshots, check, check_equal, choose_in_screencast_dialog,
                   monitor_size, move_window, portal_screenshot, read_frame, run, screenshot,
                   shell_eval, show_fixture, wait_for, wait_for_window, windows)
from pixel_fixture import BLOCK_COLORS, Blocks, fixture_color  # noqa: E402

FIXTURE = sys.argv[1]
# Qt's own decoration around a native window's client area on GNOME, which draws none.
CLIENT_OFFSET = (3, 30)


def solid(width, height, colour):
    return Picture(ppm=b"P6\n%d %d\n255\n" % (width, height) + bytes(colour) * (width * height))


def pattern(width, height):
    """The fixture's pattern over a width x height window."""
    rows = (bytes(c for x in range(width) for c in fixture_color(x, y)) for y in range(height))
    return Picture(ppm=b"P6\n%d %d\n255\n" % (width, height) + b"".join(rows))


def check_shows(shot, left, top, wanted, what):
    """The screenshot shows the wanted picture with its corner at (left, top)."""
    if shot.region(left, top, wanted.width, wanted.height) != wanted:
        x, y = next((x, y) for y in range(wanted.height) for x in range(wanted.width)
                    if shot.pixel(left + x, top + y) != wanted.pixel(x, y))
        raise TestFailure(f"{what}: {shot.pixel(left + x, top + y)} at {left + x},{top + y}, "
                          f"not {wanted.pixel(x, y)}")


class Desktop:
    """The fixture over the monitor and two windows of blocks, each shown once a test asks."""

    def __init__(self):
        self._fixture = None
        self._blocks = []

    def fixture(self):
        """The fixture's window."""
        if not self._fixture:
            self._fixture = show_fixture(FIXTURE)
        return self._fixture[1]

    def blocks(self):
        """The titles of the windows of blocks, the second over the first's lower right."""
        if not self._blocks:
            for title, place in (("Blocks One", (100, 150)), ("Blocks Two", (300, 250))):
                self._blocks.append(Blocks(FIXTURE, title))
                move_window(wait_for_window(title=title), *place)
        return [blocks.title for blocks in self._blocks]

    def stop(self):
        for blocks in self._blocks:
            blocks.stop()
        if self._fixture:
            self._fixture[0].stop()


def test_the_monitor_shows_the_desktop_then_a_window_pixel_for_pixel(desktop):
    check_equal(monitor_size(), (1280, 720), "the monitor's size")
    shot = screenshot()
    check_equal((shot.width, shot.height), (1280, 720), "the screenshot's size")
    top_bar = shell_eval("Main.panel.height")
    background = tuple(bytes.fromhex(os.environ["GNOME_BACKGROUND"][1:]))
    check_shows(shot, 0, top_bar, solid(1280, 720 - top_bar, background), "the empty desktop")
    window = desktop.fixture()
    check_equal((window.x, window.y), (0, top_bar), "the fixture's place, under the top bar")
    check_shows(screenshot(), window.x, window.y, pattern(window.width, window.height),
                "the fixture")


def client_points(window):
    """Points in a blocks window's client area, 20 pixels apart, on the monitor."""
    left, top = window.x + CLIENT_OFFSET[0], window.y + CLIENT_OFFSET[1]
    return [(left + x, top + y) for y in range(10, 200, 20) for x in range(10, 400, 20)]


def inside(point, window):
    x, y = point
    return window.x <= x < window.x + window.width and window.y <= y < window.y + window.height


def test_the_pointer_clicks_where_it_is_sent(desktop):
    titles = desktop.blocks()
    with Pointer() as pointer:
        # Each click into the window without the focus, where the other window does not cover
        # it, gives it the focus.
        for _ in range(2):
            target, other = sorted((wait_for_window(title=t) for t in titles),
                                   key=lambda w: w.focused)
            point = next(p for p in client_points(target) if not inside(p, other))
            pointer.move(*point)  # returns once the shell has the pointer there
            pointer.click()
            wait_for(lambda: wait_for_window(title=target.title).focused,
                     f"{target.title} focused by a click at {point}")
        # The shell's own Activities button opens the overview.
        pointer.move(57, 15)
        pointer.click()
        wait_for(lambda: shell_eval("Main.overview.visible"), "the overview opened by a click")
        pointer.key("Escape")
        wait_for(lambda: not shell_eval("Main.overview.visible"), "the overview closed by Escape")


def search_text():
    return shell_eval("Main.overview.searchEntry.get_text()")


def test_keys_and_text_arrive(desktop):
    with Pointer() as pointer:
        pointer.key("super")
        wait_for(lambda: shell_eval("Main.overview.visible"), "the overview opened by Super")
        # Levels too: capitals and punctuation need Shift on a US keyboard.
        pointer.type_text("Tint #42!")
        wait_for(lambda: search_text() == "Tint #42!", "the typed text in the search entry")
        pointer.key("ctrl+a", "BackSpace")
        wait_for(lambda: search_text() == "", "the search entry emptied by ctrl+a and BackSpace")
        # The first Escape ends the search, the second leaves the overview.
        pointer.key("Escape", "Escape")
        wait_for(lambda: not shell_eval("Main.overview.visible"), "the overview closed by Escape")


def file_of(uri):
    check(uri.startswith("file://"), f"a screenshot at {uri}")
    return unquote(urlparse(uri).path)


def test_the_screenshot_portal_answers_as_the_permission_store_says(desktop):
    desktop.blocks()
    allow_screenshots(True)
    response, results = portal_screenshot()
    check_equal(response, 0, "the Screenshot portal's answer once allowed")
    taken = Picture(file_of(results["uri"]))
    # The shell's picture is the oracle's below the top bar, whose clock may turn between them.
    top = desktop.fixture().y
    check_shows(screenshot(), 0, top, taken.region(0, top, 1280, 720 - top),
                "the portal's screenshot against the monitor")
    allow_screenshots(False)
    response, results = portal_screenshot()
    check_equal((response, results), (2, {}), "the Screenshot portal's answer once denied")
    check_equal(shell_eval("Main.modalCount"), 0, "a dialog shown for a denied screenshot")


def window_frame(results):
    """The current frame of the one window stream a Start answered with."""
    ((node, properties),) = results["streams"]
    check_equal(properties["source_type"], 2, "the stream's source type")
    return read_frame(node, *properties["size"])


def streams_window(results, title):
    """Whether the stream shows the whole window of that title: its frame at the stream's corner,
    the title bar as the monitor shows it and all its blocks, those that another window covers
    on the monitor too. The title bar's rounded corners blend with what lies beneath them, and
    differ."""
    window = wait_for_window(title=title)
    frame, shot = window_frame(results), screenshot()
    left, top = CLIENT_OFFSET
    title_bar = (left, left, window.width - 2 * left, top - left)
    return (frame.region(*title_bar) ==
            shot.region(window.x + title_bar[0], window.y + title_bar[1], *title_bar[2:]) and
            all(frame.pixel(left + 100 * (i % 4) + 50, top + 100 * (i // 4) + 50) == colour
                for i, colour in enumerate(BLOCK_COLORS)))


def test_the_window_chooser_is_answered_once_then_skipped(desktop):
    # The first window of blocks, half under the second.
    title = desktop.blocks()[0]
    with Pointer() as pointer, ScreenCastSession() as session:
        session.select_sources()
        results = choose_in_screencast_dialog(pointer, title, session.start())
        token = results["restore_token"]
        wait_for(lambda: streams_window(results, title), f"the stream of {title}")
    with ScreenCastSession() as session:
        session.select_sources(restore_token=token)
        response, results = session.start().wait()
        check_equal(response, 0, "the answer to a Start with the restore token")
        check("Screen Share" not in [w.title for w in windows()], "the chooser shown again")
        wait_for(lambda: streams_window(results, title), f"the restored stream of {title}")


if __name__ == "__main__":
    os.environ["QT_QPA_PLATFORM"] = "wayland"
    desktop = Desktop()
    try:
        run([test_the_monitor_shows_the_desktop_then_a_window_pixel_for_pixel,
             test_the_pointer_clicks_where_it_is_sent,
             test_keys_and_text_arrive,
             test_the_screenshot_portal_answers_as_the_permission_store_says,
             test_the_window_chooser_is_answered_once_then_skipped], desktop)
    finally:
        desktop.stop()
