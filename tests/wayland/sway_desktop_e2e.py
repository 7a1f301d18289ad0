"""The desktop with-sway.sh makes, as the Wayland tests rely on it: outputs side by side at their
scales in their solid colours, copied pixel for pixel, and a pointer that moves between them
and leaves no trace in a copy.

    SWAY_OUTPUTS="1280x720@1 1280x720@1.5 1280x720@2" \\
    VIRTUAL_POINTER=PATH/TO/virtual_pointer with-sway.sh /usr/bin/python3 sway_desktop_e2e.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from sway import (Picture, Pointer, TestFailure, check, command, outputs, run,  # noqa: E402
                  screenshot, swaymsg, wait_for)



def solid(width, height, colour):
    return Picture(ppm=b"P6\n%d %d\n255\n" % (width, height) + bytes(colour) * (width * height))


def check_solid(output):
    """The output's copy shows only its background, at its device size. At a fractional scale
    sway's renderer blends the top device row of a scaled surface a level or two with what lies
    beneath it; every other pixel is exact."""
    shot = screenshot(output.name)
    check((shot.width, shot.height) == (output.device_width, output.device_height),
          f"{output.name} copied at {shot.width}x{shot.height}, its mode is "
          f"{output.device_width}x{output.device_height}")
    top = 0 if output.scale.is_integer() else 1
    for x in range(shot.width if top else 0):
        near = all(abs(a - b) <= 3 for a, b in zip(shot.pixel(x, 0), output.background))
        check(near, f"{output.name} shows {shot.pixel(x, 0)} at ({x}, 0)")
    if shot.region(0, top, shot.width, shot.height - top) != solid(shot.width, shot.height - top,
                                                                   output.background):
        stray = next((x, y) for y in range(top, shot.height) for x in range(shot.width)
                     if shot.pixel(x, y) != output.background)
        raise TestFailure(f"{output.name} shows {shot.pixel(*stray)} at {stray}, not only its "
                          f"background {output.background}")


def test_outputs_stand_side_by_side_at_their_scales():
    wanted = []
    for asked in os.environ["SWAY_OUTPUTS"].split():
        size, scale = asked.split("@")
        width, height = map(int, size.split("x"))
        wanted.append((width, height, float(scale)))
    found = outputs()
    check([(o.device_width, o.device_height, o.scale) for o in found] == wanted,
          f"outputs {found}, wanted {wanted}")
    left = 0
    for output in found:
        # sway's logical size is the device size divided by the scale, cut to whole pixels.
        check((output.x, output.y) == (left, 0), f"{output.name} stands at {output.x},{output.y}")
        logical = (int(output.device_width / output.scale),
                   int(output.device_height / output.scale))
        check((output.width, output.height) == logical,
              f"{output.name} is {output.width}x{output.height} logical pixels, not {logical}")
        left += output.width
    check(len({o.background for o in found}) == len(found), "every output has its own colour")


def test_every_output_is_copied_in_its_colour_at_its_device_size():
    for output in outputs():
        check_solid(output)


def focused_output():
    return next(w["output"] for w in swaymsg("get_workspaces") if w["focused"])


def test_the_pointer_moves_between_outputs_and_leaves_no_trace():
    with Pointer() as pointer:
        for output in outputs():
            # sway focuses the output the pointer moves over: the pointer is where it was sent,
            # on the output's first device pixel too, less than a logical pixel from the one left.
            for device_point in ((output.device_width // 2, output.device_height // 2), (0, 0)):
                elsewhere = next(o for o in outputs() if o != output)
                command("focus output", elsewhere.name)
                pointer.move(*output.desktop_point(*device_point))
                wait_for(lambda: focused_output() == output.name,
                         f"the pointer on {output.name} at {device_point}")
                check_solid(output)
            pointer.click()
            check_solid(output)


if __name__ == "__main__":
    run([test_outputs_stand_side_by_side_at_their_scales,
         test_every_output_is_copied_in_its_colour_at_its_device_size,
         test_the_pointer_moves_between_outputs_and_leaves_no_trace])
