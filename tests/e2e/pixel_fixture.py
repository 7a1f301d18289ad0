"""What the pixel_fixture program shows, and showing it: tests that read the screen through the
eyedropper compare what it picks with these colours; tests that capture windows use its framed
window of coloured blocks."""

import subprocess

from desktop import Program, Screenshot, wait_for


def fixture_color(x, y, screen=0, screen_left=0):
    """The fixture's colour at desktop pixel (x, y) of the given screen."""
    x -= screen_left
    if 300 <= x <= 301 and 300 <= y <= 301:
        return (0, 0, 0) if x == 300 else (255, 255, 255)
    return (x % 256, y % 256, 40 + 120 * screen)


def hex_of(rgb):
    return "#%02X%02X%02X" % rgb


def average(colors):
    """The eyedropper's average of a square: each channel's sum divided, truncating."""
    return tuple(sum(channel) // len(colors) for channel in zip(*colors))


def show_fixture(program):
    """Starts the fixture program and waits until the screen shows it; stop() it afterwards."""
    fixture = Program(program)
    fixture.wait_for(lambda line: line.startswith("ready"), "the fixture")
    wait_for(lambda: Screenshot().pixel(20, 20) == fixture_color(20, 20), "the fixture on screen")
    return fixture


# The blocks window: 100 x 100 blocks of these colours, four to a row, in a 400 x 200 client area.
BLOCK_COLORS = [(255, 0, 0), (0, 160, 0), (0, 0, 255), (255, 255, 0),
                (255, 0, 255), (0, 255, 255), (128, 64, 32), (255, 255, 255)]


def block_color(x, y):
    """The blocks window's colour at client pixel (x, y)."""
    return BLOCK_COLORS[4 * (y // 100) + x // 100]


class Blocks:
    """A framed window of coloured blocks with the given title; stop() it afterwards."""

    def __init__(self, program, title):
        self.title = title
        self.program = Program(program, "--blocks", title, stdin=subprocess.PIPE)
        line = self.program.wait_for(lambda line: line.startswith("ready"), title)[-1]
        self.id, *_ = map(int, line.split()[1:])

    def item(self):
        """How a window list names it: the title, then the id in upper-case hexadecimal."""
        return "%s(%X)" % (self.title, self.id)

    def hide(self):
        self.program.process.stdin.write("hide\n")
        self.program.process.stdin.flush()

    def stop(self):
        if self.program.process.poll() is None:
            self.program.stop()
