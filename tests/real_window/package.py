# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the installed Mirelo of an unpacked Debian package as a player without write access
to the program's folder, with xdotool, and checks where the player's data end up.

Usage: python3 package.py <data folder> <mirelo-words> <folder for screenshots> <home>
                          <fresh|record|locked> [--words <TSV>] -- <command that starts it>

fresh:  HOME is a new, empty folder. A first run adds a word in the word editor and changes
        an option; a second run adds another word. Both words and the option must be in the
        player's data folder afterwards, which shows that the second run read the first
        run's files there and not the shipped ones.
record: the player's folder already holds a word list of ten words (lengths 1 to 10, made
        by the test, as a player who brought their files from another machine has it) and
        the options 01 01. A whole game is played to a new record; the restarted game
        shows it in the high-score window, and the player's word list is still theirs.
        Needs --words <TSV> with those words (see play.py).
locked: HOME cannot be written. The game must say so in one error box, then play on.
round:  the player's folder holds the ten words, as for record. One round is played and
        solved, the game is given up and the program ended (the autopkgtest of the Debian
        package, debian/tests/). Needs --words <TSV>.
"""

import os
import subprocess
import sys
import time

from play import SETTINGS_HINT_FIELD, SETTINGS_IN_ORDER, SETTINGS_OK, SETTINGS_SAVE, \
    SETTINGS_SIZE, SETTINGS_WORD_FIELD, Player, log, run_steps
from screen import Failure, Screen, click, find_window, key, type_text, wait_for


class PackagePlayer(Player):
    def __init__(self, data_dir, words_tool, home, command, words_tsv=None):
        if words_tsv:  # a whole game: Player's own word list and steps
            super().__init__(data_dir, words_tsv, words_tool)
        else:  # only the word editor: Player's helpers
            self.words_tool = words_tool
            self.screen = Screen(keep=16)
            self.process = None
            self.origin = (0, 0)
        self.app_dir = data_dir  # where file_bytes and exported_words look
        self.home = home
        self.command = command

    def launch(self):
        env = {key: value for key, value in os.environ.items() if not key.startswith("XDG_")}
        env.update(HOME=self.home, SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb",
                   LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        self.log_file = open(os.environ["MIRELO_PACKAGE_LOG"], "a")
        self.process = subprocess.Popen(self.command, cwd="/", env=env,
                                        stdout=self.log_file, stderr=subprocess.STDOUT)

    def wait_main(self):
        main = wait_for("the main window \"Mirelo V1.0\"", lambda: self.main_window(), 20)
        self.origin = (main.x, main.y)

    def add_word(self, word, hint, in_order):
        self.choose("welcome", "Einstellungen")
        window = wait_for("the settings window",
                          lambda: find_window(name="Einstellungen", size=SETTINGS_SIZE))
        click(window.x + SETTINGS_WORD_FIELD[0], window.y + SETTINGS_WORD_FIELD[1])
        time.sleep(0.2)
        type_text(word)
        click(window.x + SETTINGS_HINT_FIELD[0], window.y + SETTINGS_HINT_FIELD[1])
        time.sleep(0.2)
        type_text(hint)
        time.sleep(0.2)
        self.shot("typed-" + word)
        click(window.x + SETTINGS_SAVE[0], window.y + SETTINGS_SAVE[1])
        wait_for("%s in the player's WordData.dat" % word,
                 lambda: [word, hint] in self.exported_words(), pause=0.3)
        if in_order:
            click(window.x + SETTINGS_IN_ORDER[0], window.y + SETTINGS_IN_ORDER[1])
            time.sleep(0.2)
        click(window.x + SETTINGS_OK[0], window.y + SETTINGS_OK[1])
        wait_for("the settings window to close", lambda: find_window(name="Einstellungen") is None)

    def end(self):
        self.choose("welcome", "Beenden")
        self.answer("Bestätigung", "Return")
        self.wait_for_exit("\"Beenden\"")
        self.log_file.close()
        self.process = None


def fresh(player):
    player.launch()
    player.wait_main()
    if find_window(name="Fehler"):
        raise Failure("an error box greets a player with a fresh home folder")
    shipped_words = len(player.exported_words())
    if shipped_words < 100:
        raise Failure("the player's data folder holds %d words, not the shipped list"
                      % shipped_words)
    player.add_word("Zebrafink", "kleiner Vogel", in_order=True)
    player.end()
    settings = player.file_bytes("Settings.dat")
    if settings is None or settings[:1] != b"\x02":
        raise Failure("the player's Settings.dat holds %r, not letters in order" % settings)
    log("first run: Zebrafink and the option stored in the player's folder")

    player.launch()
    player.wait_main()
    player.add_word("Quokka", "Beuteltier", in_order=False)
    player.end()
    words = [w for w, _ in player.exported_words()]
    for word in ("Zebrafink", "Quokka"):
        if word not in words:
            raise Failure("%s is missing from the player's word list after a restart" % word)
    if len(words) != shipped_words + 2:
        raise Failure("the player's list holds %d words, not %d" % (len(words), shipped_words + 2))
    if player.file_bytes("Settings.dat")[:1] != b"\x02":
        raise Failure("the restarted game did not read the player's options")
    log("second run: both words and the option kept in the player's folder")


def record(player):
    own_words = player.exported_words()
    player.launch()
    player.wait_main()
    player.welcome()
    player.play_game()
    player.new_record()
    player.end()
    if player.exported_words() != own_words:
        raise Failure("the game changed the word list the player brought along")
    log("first run: a record in the player's Rekorde.dat, their word list kept")

    player.launch()
    player.wait_main()
    player.high_scores()
    player.end()
    player.check_scores(player.file_bytes("Rekorde.dat"))
    log("second run: the high-score window shows the player's record")


def locked(player):
    player.launch()
    box = wait_for("one error box \"Fehler\"", lambda: find_window(name="Fehler"), 20)
    player.shot("locked-box")
    key("Return", box)
    wait_for("the error box to close", lambda: find_window(name="Fehler") is None)
    player.wait_main()
    time.sleep(0.5)
    if find_window(name="Fehler"):
        raise Failure("a second error box followed the first")
    player.end()
    log("locked home: one error box, then the game played and ended")


def one_round(player):
    player.launch()
    player.wait_main()
    player.welcome()
    player.choose("welcome", "Neues Spiel")
    n = player.until("round 1's tiles at home above free slots", "round-1",
                     lambda s: player.new_word_on_board(s, set()))
    word = player.by_length[n]
    log("round 1: the %d-letter word %s" % (n, word))
    player.solve(word)
    player.finish_round(1)
    player.choose("playing", "Spiel abbrechen")
    player.answer("Bestätigung", "Return")
    player.check_welcome("after-abort")
    log("game given up after the round: the welcome screen is back")
    player.end()
    log("\"Beenden\": the program ended with code 0")


def main():
    data_dir, words_tool, shots, home, case = sys.argv[1:6]
    options = sys.argv[6:sys.argv.index("--")]
    words_tsv = options[options.index("--words") + 1] if "--words" in options else None
    command = sys.argv[sys.argv.index("--") + 1:]
    player = PackagePlayer(data_dir, words_tool, home, command, words_tsv)
    cases = {"fresh": fresh, "record": record, "locked": locked, "round": one_round}
    return run_steps(player, [lambda: cases[case](player)], shots, "the %s home" % case)


if __name__ == "__main__":
    sys.exit(main())
