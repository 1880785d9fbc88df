# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays a whole game of Mirelo in a real X window with the keyboard alone, through xdotool.

Usage: python3 keys.py <app folder> <word list TSV> <mirelo-words> <folder for screenshots>
                      [--keep-all]

The app folder is laid out as for play.py (ten words of the lengths 1 to 10, tiles in
alphabetical order). The mouse is never used: F10 and the arrow keys pick the menu items,
the words are typed with "xdotool type" (one with a dead key, one mended with Backspace),
Return closes the message boxes, Tab and Space confirm the new-record dialog, Ctrl+M
switches the sound off and on, and "Beenden" ends the program.
"""

import sys
import time

from play import (MENU_OFFSET, PLAYING_MENU_HEIGHT, PLAYER_NAME, RECORD_DIALOG_SIZE,
                  WELCOME_MENU_HEIGHT, Player, log, run_steps)
from screen import Failure, find_window, run, visible_windows, wait_for

MUTED_TITLE = "Mirelo V1.0 (Ton aus)"


class KeyboardPlayer(Player):
    """Plays with xdotool's keyboard only; the pointer stays where it is."""

    def main_id(self):
        ids = run("xdotool", "search", "--onlyvisible", "--name", "^Mirelo V1\\.0", check=False)
        if not ids.split():
            raise Failure("the main window is not shown")
        return ids.split()[0]

    def focus_main(self):
        run("xdotool", "windowfocus", "--sync", self.main_id())

    def keys(self, *names):
        run("xdotool", "key", "--delay", "60", *names)

    def type(self, text):
        run("xdotool", "type", "--delay", "60", text)

    def menu_by_key(self, key_name, state):
        """Opens the menu with a key; it must stand where "Menü" opens it."""
        self.focus_main()
        self.keys(key_name)
        corner = self.at(*MENU_OFFSET)
        menu = wait_for("the popup menu opened with %s at the main window + (212, 320)"
                        % key_name, lambda: next(
                            (w for w in visible_windows() if (w.x, w.y) == corner), None),
                        timeout=5)
        height = WELCOME_MENU_HEIGHT if state == "welcome" else PLAYING_MENU_HEIGHT
        if menu.height != height:
            raise Failure("the menu opened with %s is %d pixels high; the %s menu is %d"
                          % (key_name, menu.height, state, height))
        return menu

    def choose_by_key(self, state, place):
        """F10, which opens the menu on its first item, then Down to the item's place in the
        menu (every item can be chosen), then Return."""
        menu = self.menu_by_key("F10", state)
        self.keys(*(["Down"] * (place - 1)), "Return")
        wait_for("the popup menu to close", lambda: not any(
            w.id == menu.id for w in visible_windows()), timeout=5)

    def box_by_key(self, title):
        box = wait_for("a message box \"%s\"" % title, lambda: find_window(name=title))
        run("xdotool", "windowfocus", "--sync", box.id)
        self.keys("Return")
        wait_for("the message box \"%s\" to close" % title,
                 lambda: find_window(name=title) is None)

    def mute_switch(self):
        """Ctrl+M turns the title to "(Ton aus)", a second Ctrl+M back to the plain title."""
        self.focus_main()
        self.keys("ctrl+m")
        wait_for("the title \"%s\"" % MUTED_TITLE, lambda: find_window(name=MUTED_TITLE),
                 timeout=5)
        self.keys("ctrl+m")
        wait_for("the title \"Mirelo V1.0\" again", lambda: self.main_window(), timeout=5)
        log("Ctrl+M: title \"%s\", then \"Mirelo V1.0\" again" % MUTED_TITLE)

    def type_word(self, word, number):
        """Types the word as a player would: letters in order, in the word's own case."""
        n = len(word)
        self.focus_main()
        if number == 2 and n > 1:
            # A wrong letter first, taken back with Backspace; its slot is free again after
            # half a second, then the word goes in from the start.
            wrong = word[1]
            self.type(wrong)
            self.until("the wrong letter in slot 1", "wrong-letter",
                       lambda s: self.slot_filled(s, n, 1), timeout=5)
            self.keys("BackSpace")
            self.until("slot 1 free after Backspace", "backspace",
                       lambda s: self.slot_free(s, n, 1), timeout=5)
            time.sleep(0.7)
            log("round %d: a wrong letter typed and taken back with Backspace" % number)
        if word[0] in "ÄÖÜäöü" and n > 1:
            # The umlaut from a dead key and its base letter, composed by the input method.
            base = {"Ä": "A", "Ö": "O", "Ü": "U", "ä": "a", "ö": "o", "ü": "u"}[word[0]]
            self.keys("dead_diaeresis", base)
            self.until("the composed umlaut in slot 1", "dead-key",
                       lambda s: self.slot_filled(s, n, 1), timeout=5)
            log("round %d: %s typed with a dead key" % (number, word[0]))
            self.type(word[1:])
        else:
            self.type(word)

    def play_game_by_keys(self):
        self.choose_by_key("welcome", 1)  # "Neues Spiel"
        played = set()
        for number in range(1, 11):
            n = self.until("round %d's tiles at home above free slots" % number,
                           "round-%d" % number, lambda s: self.new_word_on_board(s, played))
            played.add(n)
            word = self.by_length[n]
            log("round %d: the %d-letter word %s" % (number, n, word))
            if number == 1:
                menu = self.menu_by_key("Menu", "playing")
                self.keys("Escape")
                wait_for("the menu to close", lambda: not any(
                    w.id == menu.id for w in visible_windows()), timeout=5)
                log("round 1: the context-menu key opened the menu where \"Menü\" does")
                self.mute_switch()
            self.type_word(word, number)
            self.box_by_key("Information")
            log("round %d: solved by typing" % number)

    def new_record_by_keys(self):
        dialog = wait_for("the new-record dialog", lambda: find_window(size=RECORD_DIALOG_SIZE))
        run("xdotool", "windowfocus", "--sync", dialog.id)
        self.type(PLAYER_NAME)
        self.keys("Tab", "space")  # to "OK", and press it
        wait_for("the new-record dialog to close",
                 lambda: find_window(size=RECORD_DIALOG_SIZE) is None)
        data = wait_for("Rekorde.dat", lambda: self.file_bytes("Rekorde.dat"))
        self.check_scores(data, most=330)  # no help bought: every second left counts
        log("new-record dialog: name typed, OK pressed with Tab and Space")

    def quit_by_keys(self):
        self.check_welcome("after-game")
        # "Beenden" is the fourth item of the welcome menu; the separator is skipped.
        self.choose_by_key("welcome", 4)
        self.box_by_key("Bestätigung")
        self.wait_for_exit("\"Beenden\" was answered Yes")
        log("\"Beenden\" chosen with F10 and the arrows, answered with Return: ended")


def main():
    app_dir, words_tsv, words_tool, shots = sys.argv[1:5]
    keep_all = "--keep-all" in sys.argv[5:]
    player = KeyboardPlayer(app_dir, words_tsv, words_tool, keep_all)
    steps = [player.start, player.welcome, player.play_game_by_keys, player.new_record_by_keys,
             player.quit_by_keys]
    return run_steps(player, steps, shots, "a whole game with the keyboard alone", keep_all)


if __name__ == "__main__":
    sys.exit(main())
