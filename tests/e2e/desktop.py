"""Helpers for end-to-end tests on the private desktop of with-desktop.sh: real input through
xdotool, windows' frames, the screen's pixels, whether the pointer shows, the output lines of
programs, and the session's settings file."""

import ctypes
import os
import queue
import re
import subprocess
import sys
import threading
import time


def xdotool(*args):
    done = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True)
    if done.returncode != 0:
        raise AssertionError(f"xdotool {' '.join(map(str, args))} failed: {done.stderr.strip()}")
    return done.stdout


def pointer_position():
    fields = dict(line.split("=", 1) for line in xdotool("getmouselocation", "--shell").split())
    return int(fields["X"]), int(fields["Y"])


def write_settings(ini_text):
    """Writes TWS.ini into the session's documents folder as Tintwise keeps it: UTF-16 LE with a
    byte-order mark and CR LF line ends."""
    folder = os.environ["XDG_DOCUMENTS_DIR"]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "TWS.ini"), "wb") as settings:
        settings.write(b"\xff\xfe" + ini_text.replace("\n", "\r\n").encode("utf-16-le"))


def read_settings():
    """The keys of the session's TWS.ini, every section's in one dictionary."""
    path = os.path.join(os.environ["XDG_DOCUMENTS_DIR"], "TWS.ini")
    with open(path, "rb") as settings:
        text = settings.read().decode("utf-16")
    return dict(re.findall(r"^(\w+)=(.*?)\r?$", text, re.M))


class TestFailure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise TestFailure(f"{what}: expected {expected!r}, got {actual!r}")


def wait_for(predicate, what, timeout=20.0, interval=0.02):
    """Polls predicate until it returns a true value, which is returned. An exception counts as
    not yet: objects come and go while a program starts or a window closes; the last one is
    named when the time runs out."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = predicate()
        except Exception as error:
            value, last_error = None, error
        if value:
            return value
        if time.monotonic() > deadline:
            cause = f" (last error: {last_error!r})" if last_error else ""
            raise TestFailure(f"timed out waiting for {what}{cause}")
        time.sleep(interval)


def visible_windows(title_pattern, timeout=20.0):
    """The ids of the shown windows whose title matches, once there is one. xdotool's own --sync
    gives up with BadWindow when another window goes away while it walks the tree (a menu, a
    tooltip); a search that fails that way is simply made again."""
    return wait_for(lambda: xdotool("search", "--onlyvisible", "--name", title_pattern).split(),
                    f"a shown window named {title_pattern}", timeout)


def frame_rect(window):
    """The window's outer frame on the desktop as (x, y, width, height): the client area grown
    by the frame extents the window manager reports."""
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                          check=True).stdout
    field = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))  # noqa: E731
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True,
                             text=True, check=True).stdout
    left, right, top, bottom = map(int, re.findall(r"\d+", extents.split("=")[-1]))
    return (field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
            field("Width") + left + right, field("Height") + top + bottom)


def settled_frame(window):
    """The frame once two reads a little apart agree (the window manager places in steps)."""
    last = [None]

    def same():
        now = frame_rect(window)
        stable = now == last[0]
        last[0] = now
        return now if stable else None

    return wait_for(same, "the window to settle", interval=0.3)


class Picture:
    """An image's pixels, as ImageMagick reads them: the whole desktop by default, or a file;
    or the binary PPM data given as ppm."""

    def __init__(self, source=None, ppm=None):
        data = ppm
        if data is None:
            command = ["import", "-window", "root"] if source is None else ["convert", source]
            data = subprocess.run([*command, "-depth", "8", "ppm:-"], check=True,
                                  capture_output=True).stdout
        fields, offset = [], 0
        while len(fields) < 4:  # magic, width, height, maximum; comments start with '#'
            while data[offset:offset + 1].isspace():
                offset += 1
            if data[offset:offset + 1] == b"#":
                offset = data.index(b"\n", offset)
                continue
            end = offset
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[offset:end])
            offset = end
        assert fields[0] == b"P6" and fields[3] == b"255", fields
        self.width, self.height = int(fields[1]), int(fields[2])
        self._pixels = data[offset + 1:]

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self._pixels[at:at + 3])

    def region(self, x, y, width, height):
        """The part of the picture in that rectangle, a picture of its own."""
        rows = (self._pixels[3 * (row * self.width + x):3 * (row * self.width + x + width)]
                for row in range(y, y + height))
        return Picture(ppm=b"P6\n%d %d\n255\n" % (width, height) + b"".join(rows))

    def __eq__(self, other):
        return (self.width, self.height, self._pixels) == (other.width, other.height,
                                                           other._pixels)


class Screenshot(Picture):
    """The whole desktop as the X server shows it."""

    def __init__(self):
        super().__init__()


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong),
                ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


class PointerProbe:
    """Reads the pointer image the X server shows, through XFixes: the pointer counts as
    visible when any pixel of its image is not fully transparent."""

    def __init__(self):
        self._xlib = ctypes.CDLL("libX11.so.6")
        self._xfixes = ctypes.CDLL("libXfixes.so.3")
        self._xlib.XOpenDisplay.restype = ctypes.c_void_p
        self._xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._xlib.XFree.argtypes = [ctypes.c_void_p]
        self._xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
        self._xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self._display = self._xlib.XOpenDisplay(None)
        assert self._display, "cannot open the X display"

    def visible(self):
        image = self._xfixes.XFixesGetCursorImage(self._display)
        assert image, "XFixes gave no pointer image"
        try:
            count = image.contents.width * image.contents.height
            return any((image.contents.pixels[i] >> 24) & 0xFF for i in range(count))
        finally:
            self._xlib.XFree(image)

    def close(self):
        self._xlib.XCloseDisplay(self._display)


class Program:
    """A program under test whose standard output is read line by line."""

    def __init__(self, *args, stdin=None):
        self.process = subprocess.Popen(list(map(str, args)), stdin=stdin, stdout=subprocess.PIPE,
                                        text=True)
        self._lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self._lines.put(line.rstrip("\n"))

    def next_line(self, timeout=10.0):
        try:
            return self._lines.get(timeout=timeout)
        except queue.Empty:
            raise AssertionError("the program printed nothing more") from None

    def wait_for(self, matches, what, timeout=10.0):
        """Reads lines until one satisfies matches (a predicate, or a line to equal); returns
        every line read, the matching one last."""
        predicate = matches if callable(matches) else (lambda line: line == matches)
        deadline = time.monotonic() + timeout
        seen = []
        while True:
            remaining = deadline - time.monotonic()
            try:
                seen.append(self._lines.get(timeout=max(remaining, 0)))
            except queue.Empty:
                raise AssertionError(f"timed out waiting for {what}; read {seen}") from None
            if predicate(seen[-1]):
                return seen

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.process.stdout.close()


def run(tests, *args):
    """Runs test functions in order, printing each result; exits non-zero on the first failure."""
    for test in tests:
        print(f"-- {test.__name__}", flush=True)
        try:
            test(*args)
        except TestFailure as failure:
            print(f"FAIL {test.__name__}: {failure}", file=sys.stderr, flush=True)
            sys.exit(1)
    print("all passed", flush=True)
