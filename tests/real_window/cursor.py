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
from screen import Failure, click, move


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
        """The cursor once the program has taken the click in: no pointer move in between."""
        time.sleep(0.4)
        return self.cursor.now()

    def hands(self):
        self.choose("welcome", "Neues Spiel")
        n = self.until("round 1's tiles at home above free slots", "round-1",
                       lambda s: self.word_on_board(s))
        if n < 2:
            raise Failure("the first word has %d letter; two are needed" % n)
        bare = self.at(300, BETWEEN_ROWS_Y)
        move(*bare)
        open_hand = self.settled()

        # From the upper row: the pointer stays on the tile it picked up.
        click(*self.home_point(n, 1))
        after_pick_up = self.settled()
        move(*bare)
        closed_hand = self.settled()
        if closed_hand == open_hand:
            raise Failure("carrying shows the same cursor as resting")
        if closed_hand[:4] != (32, 32, 7, 7) or open_hand[:4] != (32, 32, 7, 7):
            raise Failure("the hands are %r and %r, not 32x32 with the hot spot at 7,7"
                          % (open_hand[:4], closed_hand[:4]))
        if after_pick_up != closed_hand:
            raise Failure("right after a pick-up from the upper row the pointer shows %s, not "
                          "the closed hand" % ("the open hand" if after_pick_up == open_hand
                                               else "another cursor %r" % (after_pick_up[:4],)))
        log("pick-up from the upper row: the closed hand at once")

        # Put down in slot 2 without moving on, then lifted out of it again.
        slot = self.slot_point(n, 2)
        move(slot[0], self.at(0, BETWEEN_ROWS_Y)[1])
        move(*slot)
        time.sleep(0.1)
        click(*slot)
        if self.settled() != open_hand:
            raise Failure("right after a put-down the pointer does not show the open hand")
        log("put-down: the open hand at once")
        click(*slot)
        if self.settled() != closed_hand:
            raise Failure("right after a lift out of a slot the pointer does not show the "
                          "closed hand")
        log("lift out of a slot: the closed hand at once")

        # Sent home with the right button over the bare window.
        move(*bare)
        time.sleep(0.1)
        click(*bare, button=3)
        if self.settled() != open_hand:
            raise Failure("right after a tile is sent home the pointer does not show the "
                          "open hand")
        log("sent home: the open hand at once")


def main():
    app_dir, words_tsv, words_tool, shots = sys.argv[1:5]
    keep_all = "--keep-all" in sys.argv[5:]
    player = CursorPlayer(app_dir, words_tsv, words_tool, keep_all)
    steps = [player.start, player.welcome, player.hands]
    return run_steps(player, steps, shots, "the hand shows at once at every tile move",
                     keep_all)


if __name__ == "__main__":
    sys.exit(main())
