# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays Mirelo on a Wayland desktop, weston with XWayland, as a player starts it.

Usage: python3 wayland.py <app folder> <word list TSV> <mirelo-words> <folder for screenshots>
                         [--keep-all]

WAYLAND_DISPLAY names weston's socket, DISPLAY its XWayland and OUTER_DISPLAY the X server
weston's own window is shown on (its screen is weston's whole output). The app folder is laid
out as for play.py.

Started without QT_QPA_PLATFORM, the game chooses X11 through XWayland: its main window is an
X11 window there, in weston's frame. A round is played with the keyboard, a double click on
the frame's title bar leaves the fixed-size window as it is, a second start hands over to the
running game and ends, and the frame's close button ends the game. Started natively on
Wayland, as a player may ask with QT_QPA_PLATFORM=wayland, the game shows its window on
weston's output and a second start hands over to it too.
"""

import os
import subprocess
import sys
import time

from keys import KeyboardPlayer
from play import MAIN_SIZE, WELCOME_MENU_HEIGHT, log, run_steps
from screen import (Failure, Shot, click, ends_with_zero, find_window, is_navy, run,
                    visible_windows, wait_for)

# Where weston's frame puts its title bar and close button, from the client's top-left corner.
TITLE_BAR = (MAIN_SIZE[0] // 2, -14)
CLOSE_BUTTON = (MAIN_SIZE[0] - 14, -14)


class WaylandPlayer(KeyboardPlayer):
    def launch(self, platform=None):
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "OUTER_DISPLAY")}
        env.update(SDL_AUDIODRIVER="dummy", LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        if platform:
            env["QT_QPA_PLATFORM"] = platform
        return subprocess.Popen([os.path.join(self.app_dir, "mirelo")], cwd=self.app_dir,
                                env=env, stdout=self.log_file, stderr=subprocess.STDOUT)

    def client_corner(self):
        """The main window's top-left corner on XWayland's screen, which is weston's."""
        info = run("xwininfo", "-id", self.main_id())
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]))

    def in_frame(self, offset):
        x, y = self.client_corner()
        return (x + offset[0], y + offset[1])

    def start_as_player(self):
        """No QT_QPA_PLATFORM: the main window comes up as an X11 window on XWayland."""
        self.log_file = open(os.path.join(self.app_dir, "mirelo.log"), "w")
        self.process = self.launch()
        main = wait_for("the main window \"Mirelo V1.0\" on XWayland",
                        lambda: self.main_window() or self.ended("before its window showed"),
                        timeout=15)
        if (main.width, main.height) != MAIN_SIZE:
            raise Failure("the main window is %dx%d, not 550x450" % (main.width, main.height))
        # XWayland keeps no picture of its root: the screenshots show the main window alone.
        self.screen.window = main.id
        self.origin = (0, 0)
        self.check_welcome("start")
        log("started without QT_QPA_PLATFORM: an X11 window through XWayland")

    def ended(self, when):
        if self.process.poll() is not None:
            raise Failure("the game ended with code %d %s" % (self.process.returncode, when))
        return None

    def play_round(self):
        """F10 (which opens the menu on "Neues Spiel") and Return, the word typed, the box closed with Return: round 2 comes."""
        self.focus_main()
        self.keys("F10")
        menu = wait_for("the popup menu", lambda: next(
            (w for w in visible_windows() if w.height == WELCOME_MENU_HEIGHT), None), timeout=5)
        self.keys("Return")
        wait_for("the popup menu to close", lambda: not any(
            w.id == menu.id for w in visible_windows()), timeout=5)
        n = self.until("round 1's tiles at home above free slots", "round-1",
                       lambda s: self.new_word_on_board(s, set()))
        word = self.by_length[n]
        self.type_word(word, 1)
        self.box_by_key("Information")
        self.until("round 2's tiles", "round-2", lambda s: self.new_word_on_board(s, {n}))
        log("round 1: %s typed, the box closed with Return, round 2 drawn" % word)

    def title_bar(self):
        """A double click on the title bar: weston maximizes even a fixed-size X11 window,
        and the game plays on in it; a second double click gives the window back as it was."""
        corner = self.client_corner()
        for label in ("maximized", "restored"):
            x, y = self.in_frame(TITLE_BAR)
            run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay",
                "80", "1")
            time.sleep(1.0)
            self.ended("after a double click on its title bar")
            if not self.word_on_board(self.shot("title-bar-" + label)):
                raise Failure("the round's tiles are gone after a double click on the title bar "
                              "(%s)" % label)
        main = self.main_window()
        if not main or (main.width, main.height) != MAIN_SIZE or self.client_corner() != corner:
            raise Failure("after two double clicks on the title bar the main window is %s at "
                          "%s, not 550x450 at %s" % (main, self.client_corner(), corner))
        log("two double clicks on the title bar: the round went on, 550x450 where it was")

    def hand_over(self):
        """A second start while the game runs ends with code 0, and the game goes on with its
        one main window. (weston's window manager for X11 leaves the stacking and the focus
        as they are at the game's request to come to the front; mutter follows it.)"""
        main = self.main_id()
        ends_with_zero(self.launch(), "the second start")
        time.sleep(1.0)  # long enough for a second main window to come, had the start gone on
        self.ended("at a second start")
        mains = run("xdotool", "search", "--onlyvisible", "--name", "^Mirelo V1\\.0$",
                    check=False).split()
        if mains != [main]:
            raise Failure("after a second start the main windows are %s, not %s" % (mains, main))
        if not self.word_on_board(self.shot("after-second-start")):
            raise Failure("the round's tiles are gone after a second start")
        log("a second start: ended with code 0, the game goes on with its one main window")

    def close_button(self):
        """The frame's close button ends the game, also during a round, with code 0."""
        click(*self.in_frame(CLOSE_BUTTON))
        self.wait_for_exit("a click on the frame's close button")
        log("the frame's close button: the game ended with code 0")

    def outer_navy(self):
        """The pixels of free answer slots on weston's output."""
        ppm = subprocess.run(["import", "-display", os.environ["OUTER_DISPLAY"], "-window",
                              "root", "-depth", "8", "ppm:-"], capture_output=True).stdout
        if not ppm:
            raise Failure("no screenshot of weston's output could be taken")
        shot = Shot(ppm, "%03d-weston-output" % (self.screen.count + 1))
        self.screen.count += 1
        self.screen.recent.append(shot)
        return shot.fraction((0, 0, shot.width, shot.height), is_navy)

    def native(self):
        """With QT_QPA_PLATFORM=wayland the game runs on weston itself: no X11 window, its
        ten free slots on weston's output; a second start hands over to it and ends."""
        self.log_file.close()
        self.log_file = open(os.path.join(self.app_dir, "mirelo.log"), "a")
        self.process = self.launch("wayland")
        # Ten free slots of 40 x 60 pixels: about 3 % of a 1024 x 768 output.
        wait_for("the main window's free slots on weston's output",
                 lambda: self.outer_navy() > 0.02 or self.ended("on Wayland"), timeout=15)
        if find_window(name="Mirelo V1.0"):
            raise Failure("QT_QPA_PLATFORM=wayland gave an X11 window")
        ends_with_zero(self.launch("wayland"), "the second start on Wayland")
        time.sleep(1.0)
        self.ended("on Wayland at a second start")
        log("QT_QPA_PLATFORM=wayland: the game on weston's output; a second start ended "
            "with code 0")


def main():
    app_dir, words_tsv, words_tool, shots = sys.argv[1:5]
    keep_all = "--keep-all" in sys.argv[5:]
    player = WaylandPlayer(app_dir, words_tsv, words_tool, keep_all)
    steps = [player.start_as_player, player.play_round, player.title_bar, player.hand_over,
             player.close_button, player.native]
    return run_steps(player, steps, shots, "the game on weston, through XWayland and natively",
                     keep_all)


if __name__ == "__main__":
    sys.exit(main())
