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

from gnome import (Picture, Pointer, ScreenCastSession, TestFailure, allow_screenshots,  # noqa: E402
                   check, check_equal, choose_in_screencast_dialog, monitor_size,
                   portal_screenshot, read_frame, run, screenshot, shell_eval, show_fixture,
                   wait_for, wait_for_window, windows)
from pixel_fixture import BLOCK_COLORS, Blocks, fixture_color  # noqa: E402

FIXTURE = sys.argv[1]
# Qt's own decoration around a native window's client area on GNOME, which draws none.
CLIENT_OFFSET = (3, 30)


def pattern(width, height):
    """The fixture's pattern over a width x height window."""
    rows = (bytes(c for x in range(width) for c in fixture_color(x, y)) for y in range(height))
    return Picture(ppm=b"P6\n%d %d\n255\n" % (width, height) + b"".join(rows))


def first_difference(shot, wanted, left, top):
    return next((x, y) for y in range(wanted.height) for x in range(wanted.width)
                if shot.pixel(left + x, top + y) != wanted.pixel(x, y))


class Desktop:
    """The fixture over the monitor, and two windows of blocks once a test asks for them."""

    def __init__(self):
        self.fixture, self.window = show_fixture(FIXTURE)
        self._blocks = []

    def blocks(self):
        if not self._blocks:
            self._blocks = [Blocks(FIXTURE, "Blocks One"), Blocks(FIXTURE, "Blocks Two")]
        return self._blocks

    def stop(self):
        for blocks in self._blocks:
            blocks.stop()
        self.fixture.stop()


def test_the_monitor_shows_a_window_pixel_for_pixel(desktop):
    check_equal(monitor_size(), (1280, 720), "the monitor's size")
    shot = screenshot()
    check_equal((shot.width, shot.height), (1280, 720), "the screenshot's size")
    window = desktop.window
    wanted = pattern(window.width, window.height)
    if shot.region(window.x, window.y, window.width, window.height) != wanted:
        x, y = first_difference(shot, wanted, window.x, window.y)
        raise TestFailure(f"the fixture's pixel {x},{y} shows {shot.pixel(window.x + x, window.y + y)}, "
                          f"not {wanted.pixel(x, y)}")
    background = tuple(bytes.fromhex(os.environ["GNOME_BACKGROUND"][1:]))
    check_equal(background, (0x30, 0x60, 0xe0), "the desktop's colour")


def client_points(window):
    """Points in a blocks window's client area, 20 pixels apart, on the monitor."""
    left, top = window.x + CLIENT_OFFSET[0], window.y + CLIENT_OFFSET[1]
    return [(left + x, top + y) for y in range(10, 200, 20) for x in range(10, 400, 20)]


def inside(point, window):
    x, y = point
    return window.x <= x < window.x + window.width and window.y <= y < window.y + window.height


def test_the_pointer_clicks_where_it_is_sent(desktop):
    titles = [blocks.title for blocks in desktop.blocks()]
    with Pointer() as pointer:
        check_equal(pointer.position(), (640, 400), "where the pointer starts")
        # Each click into the window without the focus, where the other window does not cover
        # it, gives it the focus.
        for _ in range(2):
            target, other = sorted((wait_for_window(title=t) for t in titles),
                                   key=lambda w: w.focused)
            point = next(p for p in client_points(target) if not inside(p, other))
            pointer.move(*point)
            check_equal(pointer.position(), point, "the pointer's place")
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
    allow_screenshots(True)
    response, results = portal_screenshot()
    check_equal(response, 0, "the Screenshot portal's answer once allowed")
    taken = Picture(file_of(results["uri"]))
    shot = screenshot()
    # The shell's picture is the oracle's below the top bar, whose clock may turn between them.
    window = desktop.window
    check(taken.region(0, window.y, 1280, 720 - window.y) == shot.region(0, window.y, 1280, 720 - window.y),
          "the portal's screenshot differs from the monitor")
    allow_screenshots(False)
    response, results = portal_screenshot()
    check_equal((response, results), (2, {}), "the Screenshot portal's answer once denied")
    check_equal(shell_eval("Main.modalCount"), 0, "a dialog shown for a denied screenshot")


def window_frame(results):
    ((node, properties),) = results["streams"]
    check_equal(properties["source_type"], 2, "the stream's source type")
    return read_frame(node, *properties["size"])


def shows_blocks(frame):
    """Whether a window stream's frame shows the blocks window: the frame at its corner."""
    left, top = CLIENT_OFFSET
    return all(frame.pixel(left + 100 * (i % 4) + 50, top + 100 * (i // 4) + 50) == colour
               for i, colour in enumerate(BLOCK_COLORS))


def test_the_window_chooser_is_answered_once_then_skipped(desktop):
    title = desktop.blocks()[1].title
    with Pointer() as pointer, ScreenCastSession() as session:
        session.select_sources()
        results = choose_in_screencast_dialog(pointer, title, session.start())
        token = results["restore_token"]
        wait_for(lambda: shows_blocks(window_frame(results)), f"the stream of {title}")
    with ScreenCastSession() as session:
        session.select_sources(restore_token=token)
        start = session.start()
        response, results = start.wait()
        check_equal(response, 0, "the answer to a Start with the restore token")
        check("Screen Share" not in [w.title for w in windows()], "the chooser shown again")
        wait_for(lambda: shows_blocks(window_frame(results)), f"the restored stream of {title}")


if __name__ == "__main__":
    os.environ["QT_QPA_PLATFORM"] = "wayland"
    desktop = Desktop()
    try:
        run([test_the_monitor_shows_a_window_pixel_for_pixel,
             test_the_pointer_clicks_where_it_is_sent,
             test_keys_and_text_arrive,
             test_the_screenshot_portal_answers_as_the_permission_store_says,
             test_the_window_chooser_is_answered_once_then_skipped], desktop)
    finally:
        desktop.stop()
