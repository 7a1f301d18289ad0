"""The eyedropper on a real X server with openbox, driven by xdotool, against the pixel fixture.

Run inside with-desktop.sh with PICK_HOST and PIXEL_FIXTURE naming the two test programs; the
argument names the test class: OneScreen, or TwoScreens on XVFB_SCREENS="1024x768x24 1024x768x24".
"""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "e2e"))
from desktop import PointerProbe, Program, Screenshot, pointer_position, wait_for, xdotool  # noqa: E402
from pixel_fixture import average, fixture_color, hex_of, show_fixture  # noqa: E402


class PickerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.fixture = show_fixture(os.environ["PIXEL_FIXTURE"])
        cls.pointer = PointerProbe()

    @classmethod
    def tearDownClass(cls):
        cls.pointer.close()
        cls.fixture.stop()

    def start_host(self, *options):
        self.host = Program(os.environ["PICK_HOST"], *options)
        self.addCleanup(self.host.stop)
        self.host_window = self.host.wait_for(lambda line: line.startswith("ready"),
                                              "the host")[-1].split()[1]

    def activate_host(self):
        # Keys pressed before the host has seen its activation would find no shortcut.
        xdotool("windowactivate", "--sync", self.host_window)
        self.host.wait_for("active", "the host to become active")

    def start_pick(self, key, at):
        """Presses key in the host with the pointer at `at`, waits for the pointer to vanish
        under the picker, then makes the first move, which takes the mouse."""
        xdotool("mousemove", "--sync", *at)
        self.activate_host()
        xdotool("key", key)
        wait_for(lambda: not self.pointer.visible(), "the pointer to hide")
        xdotool("mousemove", "--sync", at[0] + 1, at[1])

    def move(self, x, y):
        xdotool("mousemove", "--sync", x, y)

    def expect_live(self, side, rgb):
        return self.host.wait_for(f"live {side} {hex_of(rgb)}", f"live {side} {hex_of(rgb)}")

    def expect_end(self, side, rgb):
        line = self.host.wait_for(lambda line: line.startswith("end"), "the end of the pick")[-1]
        self.assertEqual(line, f"end {side} {hex_of(rgb)}")
        wait_for(self.pointer.visible, "the pointer to show again")


class OneScreen(PickerTest):
    def test_one_pixel_is_the_pixel_under_the_pointer(self):
        self.start_host()
        self.start_pick("F11", (200, 150))
        for x, y in [(500, 400), (37, 610)]:
            self.move(x, y)
            self.expect_live("fore", fixture_color(x, y))
        xdotool("click", 1)
        self.expect_end("fore", fixture_color(37, 610))

    def test_two_by_two_over_black_and_white_gives_127_and_enter_keeps_it(self):
        self.start_host("--back-size", "2")
        self.start_pick("F12", (250, 250))
        self.move(300, 300)
        self.expect_live("back", (127, 127, 127))
        xdotool("key", "Return")
        self.expect_end("back", (127, 127, 127))

    def test_the_square_grows_right_and_down(self):
        self.start_host("--fore-size", "3")
        self.start_pick("F11", (450, 350))
        self.move(500, 400)
        square = [fixture_color(500 + i, 400 + j) for i in range(3) for j in range(3)]
        self.assertEqual(average(square), (245, 145, 40))
        self.expect_live("fore", average(square))
        xdotool("click", 1)
        self.expect_end("fore", average(square))

    def test_arrow_keys_step_one_pixel_and_escape_keeps_the_last_colour(self):
        self.start_host()
        self.start_pick("F11", (450, 350))
        self.move(500, 400)
        self.expect_live("fore", fixture_color(500, 400))
        for key, (x, y) in [("Right", (501, 400)), ("Down", (501, 401)), ("Right", (502, 401)),
                            ("Left", (501, 401)), ("Up", (501, 400))]:
            xdotool("key", key)
            self.expect_live("fore", fixture_color(x, y))
            self.assertEqual(pointer_position(), (x, y))
        xdotool("key", "Escape")
        self.expect_end("fore", fixture_color(501, 400))

    def test_right_and_middle_clicks_do_nothing(self):
        self.start_host()
        self.start_pick("F11", (450, 350))
        xdotool("click", 3)
        xdotool("click", 2)
        self.move(510, 420)
        read = self.expect_live("fore", fixture_color(510, 420))
        self.assertFalse([line for line in read if line.startswith("end")])
        self.assertFalse(self.pointer.visible())
        xdotool("click", 1)
        self.expect_end("fore", fixture_color(510, 420))

    def test_a_key_before_the_first_move_ends_the_pick_and_shows_the_pointer(self):
        self.start_host()
        xdotool("mousemove", "--sync", 450, 350)
        self.activate_host()
        xdotool("key", "F11")
        wait_for(lambda: not self.pointer.visible(), "the pointer to hide")
        xdotool("key", "Escape")
        self.expect_end("fore", (0, 0, 0))

    def test_the_view_shows_the_screen_five_times_enlarged_and_frames_the_sample(self):
        self.start_host("--fore-size", "2")
        self.start_pick("F11", (450, 350))
        self.move(500, 400)
        self.expect_live("fore", average([fixture_color(500 + i, 400 + j)
                                          for i in range(2) for j in range(2)]))
        left, top = 500 - 101, 400 - 101  # the picker's top-left pixel

        def shows_the_view():
            shot = Screenshot()
            return shot.pixel(left, top) == (0, 0, 0) and shot.pixel(left + 1, top + 1) == \
                fixture_color(480, 380)
        wait_for(shows_the_view, "the picker in place")
        shot = Screenshot()
        black = (0, 0, 0)
        for i in range(202):  # the border
            self.assertEqual(shot.pixel(left + i, top), black)
            self.assertEqual(shot.pixel(left + i, top + 201), black)
            self.assertEqual(shot.pixel(left, top + i), black)
            self.assertEqual(shot.pixel(left + 201, top + i), black)
        for i in range(100, 112):  # the frame around the 2 x 2 enlarged pixels
            for x, y in [(i, 100), (i, 111), (100, i), (111, i)]:
                self.assertEqual(shot.pixel(left + x, top + y), black, (x, y))
        for vx in range(200):  # each screen pixel as a 5 x 5 block, the frame aside
            for vy in range(200):
                x, y = left + 1 + vx, top + 1 + vy
                if 100 <= x - left <= 111 and 100 <= y - top <= 111 and not (
                        101 <= x - left <= 110 and 101 <= y - top <= 110):
                    continue
                self.assertEqual(shot.pixel(x, y), fixture_color(480 + vx // 5, 380 + vy // 5),
                                 (vx, vy))
        xdotool("click", 1)
        self.expect_end("fore", average([fixture_color(500 + i, 400 + j)
                                         for i in range(2) for j in range(2)]))


class TwoScreens(PickerTest):
    def test_each_screen_is_copied_and_a_square_across_both_reads_each(self):
        self.start_host("--fore-size", "8")
        self.start_pick("F11", (1500, 300))
        # Wholly on the right screen: its own copy, at its own offset.
        self.move(1500, 400)
        right = [fixture_color(1500 + i, 400 + j, 1, 1024) for i in range(8) for j in range(8)]
        self.expect_live("fore", average(right))
        # Across the shared edge: each pixel from the screen that shows it.
        self.move(1020, 400)
        left = [fixture_color(1020 + i, 400 + j) if i < 4 else
                fixture_color(1020 + i, 400 + j, 1, 1024) for i in range(8) for j in range(8)]
        self.expect_live("fore", average(left))
        xdotool("click", 1)
        self.expect_end("fore", average(left))

    def test_the_pointer_on_the_edge_samples_its_own_screen(self):
        self.start_host()
        self.start_pick("F11", (1100, 300))
        self.move(1024, 400)
        self.expect_live("fore", fixture_color(1024, 400, 1, 1024))
        xdotool("key", "Return")
        self.expect_end("fore", fixture_color(1024, 400, 1, 1024))


class GlobalFactor(PickerTest):
    """Positions and sizes here are device pixels, as the X server and xdotool count them."""

    @classmethod
    def setUpClass(cls):
        subprocess.run(["xrdb", "-merge"], input="Xft.dpi: 144\n", text=True, check=True)
        os.environ["QT_ENABLE_HIGHDPI_SCALING"] = "0"
        try:
            super().setUpClass()
        finally:
            del os.environ["QT_ENABLE_HIGHDPI_SCALING"]

    def test_one_pixel_is_the_device_pixel_under_the_pointer(self):
        self.start_host()
        self.start_pick("F11", (200, 150))
        # Neighbouring device pixels, which one logical pixel of 1.5 covers in part.
        for x, y in [(500, 400), (501, 400), (502, 401), (503, 401), (37, 611), (38, 613)]:
            self.move(x, y)
            self.expect_live("fore", fixture_color(x, y))
        xdotool("click", 1)
        self.expect_end("fore", fixture_color(38, 613))

    def test_arrow_keys_step_one_device_pixel(self):
        self.start_host()
        self.start_pick("F11", (450, 350))
        self.move(500, 400)
        self.expect_live("fore", fixture_color(500, 400))
        for key, (x, y) in [("Right", (501, 400)), ("Right", (502, 400)), ("Down", (502, 401)),
                            ("Down", (502, 402)), ("Left", (501, 402)), ("Up", (501, 401))]:
            xdotool("key", key)
            self.expect_live("fore", fixture_color(x, y))
            self.assertEqual(pointer_position(), (x, y))
        xdotool("key", "Return")
        self.expect_end("fore", fixture_color(501, 401))

    def test_the_view_enlarges_each_device_pixel_five_times(self):
        self.start_host("--fore-size", "2")
        # The picker is 202 logical pixels, 303 device pixels: a 301-pixel view whose centre
        # block, at view pixel 150, is the pointer's. With the pointer here its top-left corner
        # falls on a whole logical pixel, so nothing is rounded in placing it.
        pointer = (502, 400)
        self.start_pick("F11", (450, 350))
        self.move(*pointer)
        sampled = average([fixture_color(pointer[0] + i, pointer[1] + j)
                           for i in range(2) for j in range(2)])
        self.expect_live("fore", sampled)
        left, top = pointer[0] - 151, pointer[1] - 151

        def shown(vx, vy):  # the screen pixel view pixel (vx, vy) enlarges
            return fixture_color(pointer[0] + (vx - 150) // 5, pointer[1] + (vy - 150) // 5)

        def shows_the_view():
            shot = Screenshot()
            return shot.pixel(left, top) == (0, 0, 0) and \
                shot.pixel(left + 1, top + 1) == shown(0, 0)
        wait_for(shows_the_view, "the picker in place")
        shot = Screenshot()
        black = (0, 0, 0)
        for i in range(303):  # the border, one device pixel wide
            for x, y in [(i, 0), (i, 302), (0, i), (302, i)]:
                self.assertEqual(shot.pixel(left + x, top + y), black, (x, y))
        frame = range(150, 162)  # around the 2 x 2 enlarged pixels, view pixels 150 to 159
        for i in frame:
            for x, y in [(i, 150), (i, 161), (150, i), (161, i)]:
                self.assertEqual(shot.pixel(left + x, top + y), black, (x, y))
        for vx in range(301):
            for vy in range(301):
                x, y = 1 + vx, 1 + vy
                if x in frame and y in frame and not (151 <= x <= 160 and 151 <= y <= 160):
                    continue
                self.assertEqual(shot.pixel(left + x, top + y), shown(vx, vy), (vx, vy))
        xdotool("click", 1)
        self.expect_end("fore", sampled)


class MixedFactors(PickerTest):
    """The left monitor at 1, the right one at 1.5; positions are device pixels."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        os.environ["QT_SCREEN_SCALE_FACTORS"] = "1;1.5"

    @classmethod
    def tearDownClass(cls):
        del os.environ["QT_SCREEN_SCALE_FACTORS"]
        super().tearDownClass()

    def test_both_monitors_give_their_exact_device_pixels(self):
        self.start_host()
        self.start_pick("F11", (600, 300))
        for x, y in [(601, 401), (602, 401), (1500, 401), (1501, 401), (1502, 402), (1024, 5),
                     (1023, 5)]:
            self.move(x, y)
            self.expect_live("fore", fixture_color(x, y, 1, 1024) if x >= 1024 else
                             fixture_color(x, y))
        for key, (x, y) in [("Right", (1024, 5)), ("Right", (1025, 5)), ("Down", (1025, 6)),
                            ("Left", (1024, 6))]:
            xdotool("key", key)
            self.expect_live("fore", fixture_color(x, y, 1, 1024))
            self.assertEqual(pointer_position(), (x, y))
        xdotool("key", "Return")
        self.expect_end("fore", fixture_color(1024, 6, 1, 1024))


if __name__ == "__main__":
    unittest.main(verbosity=2)
