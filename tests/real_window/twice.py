# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts Mirelo more than once on one folder, in a real X window, through xdotool.

Usage: python3 twice.py <app folder> <word list TSV> <mirelo-words> <folder for screenshots>
                       [--keep-all]

The app folder is laid out as for play.py. Two starts at once (a double click) give one
game: the other start ends by itself. A start while the game runs, its main window covered
by another window, ends by itself too and brings the running game's main window to the
front. A record and a word made in the running game survive all of it.
"""

import os
import subprocess
import sys
import time

from keys import KeyboardPlayer
from play import MAIN_SIZE, log, run_steps
from screen import Failure, ends_with_zero, run, visible_windows, wait_for


class TwoStarts(KeyboardPlayer):
    def launch(self):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb",
                   LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        return subprocess.Popen([os.path.join(self.app_dir, "mirelo")], cwd=self.app_dir,
                                env=env, stdout=self.log_file, stderr=subprocess.STDOUT)

    def main_windows(self):
        return [w for w in visible_windows() if w.name == "Mirelo V1.0"]

    def one_main_window(self, when):
        windows = self.main_windows()
        if len(windows) != 1:
            raise Failure("%d main windows %s" % (len(windows), when))
        return windows[0]

    def double_click(self):
        """Two starts at once: one of them ends with code 0 and the other is the game."""
        self.log_file = open(os.path.join(self.app_dir, "mirelo.log"), "w")
        starts = [self.launch()]
        time.sleep(0.1)
        starts.append(self.launch())
        ended = wait_for("one of two starts at once to end", lambda: next(
            (p for p in starts if p.poll() is not None), None), timeout=15)
        if ended.returncode != 0:
            raise Failure("the start that gave way ended with code %d" % ended.returncode)
        self.process = next(p for p in starts if p is not ended)
        main = wait_for("the main window \"Mirelo V1.0\"", lambda: self.main_window())
        if (main.width, main.height) != MAIN_SIZE:
            raise Failure("the main window is %dx%d, not 550x450" % (main.width, main.height))
        self.origin = (main.x, main.y)
        self.welcome()
        time.sleep(1.0)  # long enough for a second window to come, had the start gone on
        self.one_main_window("after two starts at once")
        if self.process.poll() is not None:
            raise Failure("the game ended after two starts at once")
        log("two starts at once: one ended with code 0, one main window")

    def starts_in_a_row(self):
        """Starts one after another while the game runs: each hands over and ends with code 0.
        A start that gives way ends soon after its application is made, while the font
        thread may still be at work; that end has to wait for it."""
        for n in range(20):
            ends_with_zero(self.launch(), "start %d of 20 in a row" % (n + 1))
        self.one_main_window("after 20 starts in a row")
        if self.process.poll() is not None:
            raise Failure("the running game ended after 20 starts in a row")
        log("20 starts in a row: each ended with code 0, one main window")

    def start_again(self, label):
        """A start while the game runs behind another window: it ends with code 0, and the
        running game's main window is in front again, with the keyboard focus."""
        main = self.one_main_window("before the start %s" % label)
        cover = subprocess.Popen(["xmessage", "-geometry", "700x600+0+0", "covers the game"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("the covering window", lambda: run(
                "xdotool", "search", "--onlyvisible", "--class", "xmessage", check=False).split())
            self.until("the covering window over the game", "covered-" + label,
                       lambda s: not self.welcome_board(s))
            ends_with_zero(self.launch(), "the start %s" % label)
            self.check_welcome("in-front-" + label)
            focus = run("xdotool", "getwindowfocus", check=False).strip()
            if focus != main.id:
                raise Failure("the keyboard focus is on window %s, not on the main window %s"
                              % (focus, main.id))
            self.one_main_window("after the start %s" % label)
            if self.process.poll() is not None:
                raise Failure("the running game ended at the start %s" % label)
        finally:
            cover.terminate()
            cover.wait()
        log("start %s: ended with code 0; the game's main window came to the front" % label)

    def check_kept_files(self):
        """The record and the added word are in the files after the game ended."""
        words = self.exported_words()
        if [self.added_word, self.added_hint] not in words:
            raise Failure("the added word is gone from WordData.dat: %s" % words)
        self.check_scores(self.file_bytes("Rekorde.dat"), most=330)
        log("the record and the added word survived")


def main():
    app_dir, words_tsv, words_tool, shots = sys.argv[1:5]
    keep_all = "--keep-all" in sys.argv[5:]
    player = TwoStarts(app_dir, words_tsv, words_tool, keep_all)
    steps = [player.double_click, player.starts_in_a_row,
             lambda: player.start_again("at the welcome screen"),
             player.play_game_by_keys, player.new_record_by_keys, player.settings,
             lambda: player.start_again("after a record and a new word"),
             player.quit_by_keys, player.check_kept_files]
    return run_steps(player, steps, shots, "one game on one folder, however often started",
                     keep_all)


if __name__ == "__main__":
    sys.exit(main())
