# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Screen and window access for the real-window test: screenshots, pixel classes, xdotool.

Only the Python standard library and the command-line tools xdotool and ImageMagick's
import are used, so the test runs wherever the game's own test packages are installed.
"""

import os
import struct
import subprocess
import time
import zlib


class Failure(Exception):
    """A check of the real-window test did not hold."""


def run(*args, check=True):
    result = subprocess.run(args, capture_output=True, text=True)
    if check and result.returncode != 0:
        raise Failure("%s failed: %s" % (" ".join(args), result.stderr.strip()))
    return result.stdout


class Shot:
    """One screenshot of the whole X screen, 8 bits per channel."""

    def __init__(self, ppm, label):
        self.label = label
        self.raw = ppm
        fields, pos = [], 0
        while len(fields) < 4:
            while ppm[pos : pos + 1].isspace():
                pos += 1
            end = pos
            while not ppm[end : end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure("unexpected screenshot format %r" % fields)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = ppm[pos + 1 :]

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return (0, 0, 0)
        o = (y * self.width + x) * 3
        return tuple(self.pixels[o : o + 3])

    def fraction(self, rect, test, step=2):
        """Share of the pixels in rect = (x, y, w, h) for which test(r, g, b) holds."""
        x0, y0, w, h = rect
        hits = total = 0
        for y in range(y0, y0 + h, step):
            for x in range(x0, x0 + w, step):
                total += 1
                if test(*self.pixel(x, y)):
                    hits += 1
        return hits / total if total else 0.0

    def extent(self, rect, test):
        """Leftmost and rightmost x in rect where test holds, or None."""
        x0, y0, w, h = rect
        xs = [x for y in range(y0, y0 + h) for x in range(x0, x0 + w) if test(*self.pixel(x, y))]
        return (min(xs), max(xs)) if xs else None

    def save_png(self, path):
        w, h = self.width, self.height
        rows = b"".join(b"\x00" + self.pixels[y * w * 3 : (y + 1) * w * 3] for y in range(h))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(rows, 6)))
            f.write(chunk(b"IEND", b""))


class Screen:
    """Takes screenshots and keeps the most recent ones, to be saved when a check fails."""

    def __init__(self, keep=16):
        self.keep = keep  # None keeps every screenshot
        self.recent = []
        self.count = 0
        # What a screenshot shows: the whole screen, or one window by its id where the X
        # server has no picture of its root (XWayland).
        self.window = "root"

    def shot(self, label):
        ppm = subprocess.run(
            ["import", "-window", self.window, "-depth", "8", "ppm:-"], capture_output=True
        ).stdout
        if not ppm:
            raise Failure("no screenshot could be taken")
        self.count += 1
        shot = Shot(ppm, "%03d-%s" % (self.count, label))
        self.recent.append(shot)
        if self.keep is not None:
            self.recent = self.recent[-self.keep :]
        return shot

    def save_recent(self, folder):
        os.makedirs(folder, exist_ok=True)
        for shot in self.recent:
            shot.save_png(os.path.join(folder, shot.label + ".png"))


# Pixel classes of the board. The background gradient runs from red to yellow and holds
# almost no blue, which is what sets the tiles, slots and captions apart from it.
def is_tile(r, g, b):  # beige marble or the teal letter
    return b > 100 and g > 90


def is_navy(r, g, b):  # a free answer slot
    return b > 100 and r < 40 and g < 40


def is_maroon(r, g, b):  # an empty home box
    return r > 100 and g < 40 and b < 40


def is_yellow(r, g, b):  # a bought letter's caption on a slot
    return r > 180 and g > 180 and b < 100


def is_arrow_green(r, g, b):  # the help arrow
    return g > 180 and r < 90 and b < 90


def is_status_text(r, g, b):  # anything on the status line that is not its green face
    return abs(r - 192) + abs(g - 220) + abs(b - 192) > 80


def is_blue_text(r, g, b):  # the score and countdown digits
    return b > 150 and r < 120 and g < 120


def near(colour, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def wait_for(what, condition, timeout=10.0, pause=0.1):
    """Polls condition() until it returns something true; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(pause)


class Window:
    def __init__(self, wid, name, x, y, width, height):
        self.id, self.name = wid, name
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        return "%s %r %dx%d+%d+%d" % (self.id, self.name, self.width, self.height, self.x, self.y)


def ends_with_zero(process, what, timeout=15):
    """A start that must end by itself with code 0, such as a second start of the game that
    hands over to the running one."""
    try:
        code = process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise Failure("%s did not end by itself" % what)
    if code != 0:
        raise Failure("%s ended with code %d" % (what, code))


def visible_windows():
    """The program's mapped top-level windows (menus included), with their geometry."""
    ids = run("xdotool", "search", "--onlyvisible", "--class", "mirelo", check=False).split()
    windows = []
    for wid in ids:
        geometry = run("xdotool", "getwindowgeometry", "--shell", wid, check=False)
        values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
        if not {"X", "Y", "WIDTH", "HEIGHT"} <= values.keys():
            continue  # closed while we looked
        name = run("xdotool", "getwindowname", wid, check=False).strip()
        windows.append(
            Window(wid, name, int(values["X"]), int(values["Y"]),
                   int(values["WIDTH"]), int(values["HEIGHT"]))
        )
    return windows


def find_window(name=None, size=None):
    for w in visible_windows():
        if (name is None or w.name == name) and (size is None or (w.width, w.height) == size):
            return w
    return None


def move(x, y):
    run("xdotool", "mousemove", str(x), str(y))


def click(x, y, button=1):
    run("xdotool", "mousemove", str(x), str(y), "click", str(button))


def key(name, window=None):
    if window is not None:
        focus = run("xdotool", "getwindowfocus", check=False).strip()
        if focus != window.id:
            run("xdotool", "windowfocus", "--sync", window.id)
    run("xdotool", "key", name)


def type_text(text):
    run("xdotool", "type", "--delay", "40", text)
