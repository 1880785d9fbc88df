# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays Mirelo natively on sway, which draws the windows' title bars itself.

Usage: python3 sway.py <app folder> <word list TSV> <mirelo-words> <folder for screenshots>
                      [--keep-all]

WAYLAND_DISPLAY and SWAYSOCK name sway's sockets; AS_PLAYER, if set, is the command that
runs a program as the player sway runs for (sway refuses root). The keys come from wtype
(a virtual keyboard, which sway takes as a seat's), the screenshots from grim, the windows'
places from swaymsg. The app folder is laid out as for play.py.

The game's fixed-size main window floats with sway's title bar, the menu opens over the
"Menü" button, the question box stands over the main window, fullscreen on the main window
and on the box leaves the game playing, and a round is played with the keyboard.
"""

import json
import os
import subprocess
import sys
import time

from play import MAIN_SIZE, Player, log, run_steps
from screen import Failure, Screen, Shot, wait_for

# Where the menu's first item, highlighted when a key opens the menu, stands from the
# client's corner: the menu's corner is (209, 290) where the compositor draws the title bar,
# as under Qt's own one on weston.
MENU_FIRST_ITEM = (209 + 80, 290 + 10)
# What each wtype run begins with: Shift pressed and let go, which the game ignores, then a
# pause. A key that comes before the game has the new keyboard is lost.
WAKE = ("-M", "shift", "-m", "shift", "-s", "500")


def as_player(*args):
    return os.environ.get("AS_PLAYER", "").split() + list(args)


def player_run(*args, check=True):
    result = subprocess.run(as_player(*args), capture_output=True, text=True)
    if check and result.returncode != 0:
        raise Failure("%s failed: %s" % (" ".join(args), result.stderr.strip()))
    return result.stdout


def is_selection(r, g, b):  # the highlighted menu item: the style's blue
    return b > 170 and 100 < g < 180 and r < 100


class GrimScreen(Screen):
    def shot(self, label):
        ppm = subprocess.run(as_player("grim", "-t", "ppm", "-"), capture_output=True).stdout
        if not ppm:
            raise Failure("grim took no screenshot")
        self.count += 1
        shot = Shot(ppm, "%03d-%s" % (self.count, label))
        self.recent.append(shot)
        if self.keep is not None:
            self.recent = self.recent[-self.keep:]
        return shot


def windows():
    """The program's windows in sway's tree: name to (x, y, width, height, floating) of the
    client area."""
    found = {}

    def walk(node, floating):
        if node.get("pid") and node.get("name"):
            r = node["rect"]
            # A window's rect holds its border: 2 pixels at either side and at the bottom.
            found[node["name"]] = (r["x"] + 2, r["y"], r["width"] - 4, r["height"] - 2, floating)
        for child in node.get("nodes", []):
            walk(child, floating)
        for child in node.get("floating_nodes", []):
            walk(child, True)

    walk(json.loads(player_run("swaymsg", "-t", "get_tree")), False)
    return found


class SwayPlayer(Player):
    def __init__(self, *args):
        super().__init__(*args)
        self.screen = GrimScreen(keep=self.screen.keep)

    def start(self):
        self.log_file = open(os.path.join(self.app_dir, "mirelo.log"), "w")
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="wayland",
                   LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        self.process = subprocess.Popen(as_player(os.path.join(self.app_dir, "mirelo")),
                                        cwd=self.app_dir, env=env, stdout=self.log_file,
                                        stderr=subprocess.STDOUT)
        main = wait_for("the main window on sway",
                        lambda: windows().get("Mirelo V1.0") or self.ended("before its window"),
                        timeout=15)
        if not main[4]:
            raise Failure("sway tiles the main window instead of floating it")
        try:
            self.until("the welcome screen", "welcome", lambda s: self.welcome_where_it_is(s))
        except Failure as failure:
            raise Failure("%s (the main window's client area at %s in sway's tree: %s)"
                          % (failure, self.origin, windows())) from failure
        log("natively on sway: the main window floats, 550x450 at %d,%d" % self.origin)

    def welcome_where_it_is(self, shot):
        """The welcome screen, looked for where sway has the main window now: a busy machine
        can list the window before sway has centred it at its final size."""
        main = windows().get("Mirelo V1.0")
        if main:
            self.origin = (main[0], main[1])
        return self.welcome_board(shot)

    def ended(self, when):
        if self.process.poll() is not None:
            raise Failure("the game ended with code %d %s" % (self.process.returncode, when))
        return None

    def keys(self, *steps):
        """One wtype run: the virtual keyboard it makes lives as long as the run, and a menu
        closes when the keyboard goes."""
        player_run("wtype", *WAKE, *steps)

    def menu_over_button(self):
        """F10 opens the menu over the "Menü" button, its first item highlighted."""
        done = subprocess.Popen(as_player("wtype", *WAKE, "-k", "F10", "-s", "1500", "-k",
                                          "Escape"))
        shot = self.until("the menu over the \"Menü\" button", "menu", lambda s: s.fraction(
            (self.origin[0] + MENU_FIRST_ITEM[0] - 40, self.origin[1] + MENU_FIRST_ITEM[1] - 4,
             80, 8), is_selection) > 0.5, timeout=5)
        done.wait(10)
        log("the menu opened by F10 stands over the \"Menü\" button")
        return shot

    def fullscreen(self, title):
        player_run("swaymsg", '[title="%s"] fullscreen enable' % title)
        time.sleep(1.0)
        self.ended("in fullscreen")
        player_run("swaymsg", '[title="%s"] fullscreen disable' % title)
        time.sleep(1.0)
        self.ended("after fullscreen")

    def box_and_fullscreen(self):
        """The question box stands over the main window; fullscreen on it and on the main
        window leaves the game playing; Escape (Nein) closes the box."""
        self.keys("-k", "F10", "-s", "600", "-k", "Up", "-s", "200", "-k", "Return")
        box = wait_for("the box \"Bestätigung\"", lambda: windows().get("Bestätigung"), timeout=5)
        bx, by, bw, bh, _ = box
        mx, my = self.origin
        if not (mx <= bx and bx + bw <= mx + MAIN_SIZE[0] and my <= by and
                by + bh <= my + MAIN_SIZE[1]):
            raise Failure("the box at %s does not stand over the main window at %s" %
                          (box, self.origin))
        self.fullscreen("Bestätigung")
        self.keys("-k", "Escape")
        wait_for("the box to close with Escape", lambda: "Bestätigung" not in windows(),
                 timeout=5)
        self.fullscreen("Mirelo V1.0")
        x, y, _, _, _ = windows()["Mirelo V1.0"]
        self.origin = (x, y)
        self.until("the welcome screen after fullscreen", "after-fullscreen",
                   lambda s: self.welcome_board(s))
        log("the box stood over the main window; fullscreen on it and on the main window, "
            "the game goes on")

    def round(self):
        """"Neues Spiel" by keys, the word typed, the box closed with Return: round 2 comes."""
        self.keys("-k", "F10", "-s", "600", "-k", "Return")
        n = self.until("round 1's tiles at home above free slots", "round-1",
                       lambda s: self.new_word_on_board(s, set()))
        self.keys(self.by_length[n])
        wait_for("the box \"Information\"", lambda: windows().get("Information"), timeout=10)
        self.keys("-k", "Return")
        self.until("round 2's tiles", "round-2", lambda s: self.new_word_on_board(s, {n}))
        log("round 1: %s typed, the box closed with Return, round 2 drawn" % self.by_length[n])


def main():
    app_dir, words_tsv, words_tool, shots = sys.argv[1:5]
    keep_all = "--keep-all" in sys.argv[5:]
    player = SwayPlayer(app_dir, words_tsv, words_tool, keep_all)
    steps = [player.start, player.menu_over_button, player.box_and_fullscreen, player.round]
    return run_steps(player, steps, shots, "the game natively on sway", keep_all)


if __name__ == "__main__":
    sys.exit(main())
