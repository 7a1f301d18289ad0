"""What the pixel_fixture program shows, and showing it: tests that read the screen through the
eyedropper compare what it picks with these colours."""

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
