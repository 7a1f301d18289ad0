"""PipeWireStream against real PipeWire video: GStreamer's test source streams solid colours in
each RGB format the receiver reads, and the pipewire_probe program (argv[1]) tells what arrived.
Runs inside with-pipewire.sh, beside a PipeWire and WirePlumber of its own.

Also: a source that goes, a node that does not exist and PipeWire that is not there or goes
away each end the stream with a reason, and wake the waiting probe rather than leaving it to
its bound.
"""

import json
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from desktop import Program, check, check_equal, run, wait_for  # noqa: E402

# The probe's own bound on a wait is 20 s; reading its lines waits longer, so a hang shows as
# the probe's "no end" rather than as the reader's timeout.
LINE_TIMEOUT = 40.0
HEIGHT = 48


class Source:
    """gst-launch-1.0 streaming one colour in format and width as a PipeWire video source."""

    def __init__(self, name, video_format, width, color):
        self.name = name
        caps = f"video/x-raw,format={video_format},width={width},height={HEIGHT},framerate=30/1"
        self.process = subprocess.Popen([
            "gst-launch-1.0", "-q", "videotestsrc", "pattern=solid-color",
            f"foreground-color=0xff{color}", "!", caps, "!", "pipewiresink", "mode=provide",
            f"stream-properties=p,media.class=Video/Source,node.name={name}"])
        self.node = wait_for(self._node, f"the PipeWire node {name}")

    def _node(self):
        check(self.process.poll() is None, f"gst-launch-1.0 ended with {self.process.returncode}")
        dump = json.loads(subprocess.run(["pw-dump"], capture_output=True, text=True,
                                         check=True).stdout)
        for item in dump:
            props = (item.get("info") or {}).get("props") or {}
            if item["type"] == "PipeWire:Interface:Node" and props.get("node.name") == self.name:
                return item["id"]
        return None

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGINT)
            self.process.wait(timeout=20)


def probe_lines(probe, *args):
    """What the probe printed, and its exit code, once it has ended."""
    done = subprocess.run([probe, *map(str, args)], capture_output=True, text=True,
                          timeout=LINE_TIMEOUT)
    return done.stdout.splitlines(), done.returncode


# Distinct channels, so a swap of red and blue shows; widths of 61 pad the rows of the
# three-byte formats. Some streams get a connection the probe opened, as the portal's remote.
CASES = [
    ("BGRx", 64, "1f6ab4", []),
    ("RGBx", 61, "c81e5a", ["--remote-fd"]),
    ("BGRA", 61, "0a9b3c", []),
    ("RGBA", 64, "fa8007", []),
    ("RGB", 61, "3c14dc", []),
    ("BGR", 61, "b4dc28", ["--remote-fd"]),
]


def test_every_format_arrives_in_its_exact_colour(probe):
    for video_format, width, color, options in CASES:
        source = Source(f"tw-{video_format}", video_format, width, color)
        try:
            # Three frames in a row, then the stream closes while frames still flow.
            lines, code = probe_lines(probe, source.node, 3, *options)
        finally:
            source.stop()
        check_equal(lines, [f"frame {width}x{HEIGHT} #{color}"] * 3 + ["closed"],
                    f"{video_format} at width {width}")
        check_equal(code, 0, f"the probe's exit code for {video_format}")


def test_a_source_that_goes_ends_the_stream_and_wakes_the_waiter(probe):
    source = Source("tw-going", "BGRx", 64, "204060")
    program = Program(probe, source.node, 1, "--wait-end")
    try:
        check_equal(program.next_line(timeout=LINE_TIMEOUT), f"frame 64x{HEIGHT} #204060",
                    "the first frame")
    finally:
        source.stop()
    check_equal(program.next_line(timeout=LINE_TIMEOUT),
                "ended The PipeWire stream's source has gone away.", "the end")
    check_equal(program.process.wait(timeout=LINE_TIMEOUT), 0, "the probe's exit code")


def test_a_node_that_does_not_exist_is_an_error_not_another_source(probe):
    # A source is there, so a session manager that fell back to some source would find one.
    source = Source("tw-other", "BGRx", 64, "605040")
    try:
        lines, code = probe_lines(probe, 999999, 0, "--wait-end")
    finally:
        source.stop()
    check_equal(lines, ["ended PipeWire has no node 999999."], "the probe's report")
    check_equal(code, 0, "the probe's exit code")


def test_pipewire_that_is_not_running_is_an_error(probe):
    os.environ["PIPEWIRE_REMOTE"] = "tw-nothing-listens-here"
    try:
        lines, code = probe_lines(probe, 1, 0, "--wait-end")
    finally:
        del os.environ["PIPEWIRE_REMOTE"]
    check(len(lines) == 1 and lines[0].startswith("ended PipeWire is not running"),
          f"the probe reported {lines}")
    check_equal(code, 0, "the probe's exit code")


# Last: it ends the session's PipeWire.
def test_pipewire_that_goes_away_ends_the_stream(probe):
    source = Source("tw-daemon", "RGB", 61, "123456")
    program = Program(probe, source.node, 1, "--wait-end")
    try:
        check_equal(program.next_line(timeout=LINE_TIMEOUT), f"frame 61x{HEIGHT} #123456",
                    "the first frame")
        os.kill(int(os.environ["PIPEWIRE_PID"]), signal.SIGTERM)
        check_equal(program.next_line(timeout=LINE_TIMEOUT), "ended PipeWire has gone away.",
                    "the end")
        check_equal(program.process.wait(timeout=LINE_TIMEOUT), 0, "the probe's exit code")
    finally:
        source.stop()


if __name__ == "__main__":
    run([test_every_format_arrives_in_its_exact_colour,
         test_a_source_that_goes_ends_the_stream_and_wakes_the_waiter,
         test_a_node_that_does_not_exist_is_an_error_not_another_source,
         test_pipewire_that_is_not_running_is_an_error,
         test_pipewire_that_goes_away_ends_the_stream],
        sys.argv[1])
