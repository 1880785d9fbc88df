# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the hand the pointer shows in a real X window at each tile move, without moving it.

Usage: python3 cursor.py <app folder> <word list TSV> <mirelo-words> <folder for screenshots>
                        [--keep-all]

The app folder is laid out as for play.py. The closed hand must show the moment a tile is
picked up, from the upper row as from a slot, and the open hand the moment it is put down or
sent home, with the pointer held still: a player clicks, and looks, before moving on. The X
server's own cursor is read through the XFixes extension (libXfixes, with ctypes).
"""

import ctypes
import ctypes.util
import sys
import time

from play import BETWEEN_ROWS_Y, Player, log, run_steps
from screen import Failure, click, move, wait_for


class XFixesCursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


class ScreenCursor:
    """The cursor the X server shows, as (width, height, hot spot, pixels)."""

    def __init__(self):
        x11_name, xfixes_name = ctypes.util.find_library("X11"), ctypes.util.find_library("Xfixes")
        if not x11_name or not xfixes_name:
            raise Failure("libX11 or libXfixes is not installed")
        self.x11 = ctypes.CDLL(x11_name)
        self.xfixes = ctypes.CDLL(xfixes_name)
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.xfixes.XFixesQueryVersion.argtypes = [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        self.xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(XFixesCursorImage)
        self.xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]

    def now(self):
        display = self.x11.XOpenDisplay(None)
        if not display:
            raise Failure("cannot open the X display")
        try:
            major, minor = ctypes.c_int(5), ctypes.c_int(0)
            self.xfixes.XFixesQueryVersion(display, ctypes.byref(major), ctypes.byref(minor))
            image_pointer = self.xfixes.XFixesGetCursorImage(display)
            if not image_pointer:
                raise Failure("the X server gives no cursor image")
            image = image_pointer.contents
            pixels = tuple(image.pixels[i] & 0xFFFFFFFF
                           for i in range(image.width * image.height))
            shown = (image.width, image.height, image.xhot, image.yhot, pixels)
            self.x11.XFree(image_pointer)
            return shown
        finally:
            self.x11.XCloseDisplay(display)


class CursorPlayer(Player):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.cursor = ScreenCursor()

    def settled(self):
        """The cursor once the program has taken the last step in: no pointer move since."""
        time.sleep(0.4)
        return self.cursor.now()

    def expect(self, wanted, what):
        """Waits up to three seconds, the pointer held still, for the cursor wanted; a slow
        machine may take a moment for the click, a missed cursor never comes without a move."""
        deadline = time.monotonic() + 3
        shown = self.cursor.now()
        while shown != wanted and time.monotonic() < deadline:
            time.sleep(0.1)
            shown = self.cursor.now()
        if shown != wanted:
            raise Failure("right after %s the pointer shows %s" % (what, self.name(shown)))
        log("%s: the right hand at once" % what)

    def name(self, shown):
        if shown == self.open_hand:
            return "the open hand"
        if shown == self.closed_hand:
            return "the closed hand"
        return "another cursor, %dx%d with the hot spot at %d,%d" % shown[:4]

    def hands(self):
        # A word of one letter would be solved by the first put-down: that game is given up.
        for attempt in range(5):
            self.choose("welcome", "Neues Spiel")
            n = self.until("round 1's tiles at home above free slots", "round-1",
                           lambda s: self.word_on_board(s))
            if n >= 2:
                break
            self.choose("playing", "Spiel abbrechen")
            self.answer("Bestätigung", "Return")
            self.check_welcome("after-abort-%d" % attempt)
        else:
            raise Failure("five games in a row began with a word of one letter")
        bare = self.at(300, BETWEEN_ROWS_Y)
        move(*bare)
        self.open_hand = self.settled()
        self.closed_hand = None
        if self.open_hand[:4] != (32, 32, 7, 7):
            raise Failure("the pointer over the board is %dx%d with the hot spot at %d,%d, not "
                          "the 32x32 hand with its hot spot at 7,7" % self.open_hand[:4])

        # From the upper row: the pointer stays on the tile it picked up. The closed hand to
        # compare with is what a move while carrying shows.
        click(*self.home_point(n, 1))
        time.sleep(0.4)
        after_pick_up = self.cursor.now()
        move(*bare)
        self.closed_hand = wait_for("the closed hand while carrying", lambda: (
            lambda shown: shown if shown != self.open_hand and shown[:4] == (32, 32, 7, 7)
            else None)(self.cursor.now()), timeout=5)
        move(*self.home_point(n, 1))
        time.sleep(0.2)
        # The tile follows the pointer back over its home box: the pick-up's own moment is
        # over, so the cursor seen right after the click counts.
        if after_pick_up != self.closed_hand:
            raise Failure("right after a pick-up from the upper row the pointer shows %s"
                          % self.name(after_pick_up))
        log("pick-up from the upper row: the right hand at once")

        # Put down in slot 2 without moving on, then lifted out of it again.
        slot = self.slot_point(n, 2)
        move(slot[0], self.at(0, BETWEEN_ROWS_Y)[1])
        move(*slot)
        time.sleep(0.1)
        click(*slot)
        self.expect(self.open_hand, "a put-down")
        click(*slot)
        self.expect(self.closed_hand, "a lift out of a slot")

        # Sent home with the right button over the bare window.
        move(*bare)
        time.sleep(0.1)
        click(*bare, button=3)
        self.expect(self.open_hand, "a tile sent home")


def main():
    app_dir, words_tsv, words_tool, shots = sys.argv[1:5]
    keep_all = "--keep-all" in sys.argv[5:]
    player = CursorPlayer(app_dir, words_tsv, words_tool, keep_all)
    steps = [player.start, player.welcome, player.hands]
    return run_steps(player, steps, shots, "the hand shows at once at every tile move",
                     keep_all)


if __name__ == "__main__":
    sys.exit(main())
