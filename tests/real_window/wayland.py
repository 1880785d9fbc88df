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
from play import MAIN_SIZE, WELCOME_MENU_HEIGHT, column_left, log, run_steps
from screen import (Failure, Shot, click, ends_with_zero, find_window, is_navy, move, run,
                    visible_windows, wait_for)

# Where weston's frame puts its title bar and close button, from the client's top-left corner.
TITLE_BAR = (MAIN_SIZE[0] // 2, -14)
CLOSE_BUTTON = (MAIN_SIZE[0] - 14, -14)

# Natively on weston, Qt draws the title bar itself: its buttons from the frame's top right
# corner, the frame 3 pixels wider than the client on either side.
QT_MAXIMIZE = (-39, 15)
QT_MINIMIZE = (-62, 15)
FRAME_SIDE = 3
BOX_FRAME_HEIGHT = 117  # the question "Programm verlassen?" in Qt's frame
# The top left of the leftmost free slot on the welcome screen, from the client's corner.
FIRST_SLOT = (column_left(10, 1), 230)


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
        # From here on xdotool speaks to weston's own X server, whose input weston takes as
        # a seat's.
        os.environ["DISPLAY"] = os.environ["OUTER_DISPLAY"]
        self.screen.window = "root"
        self.sync_pointer()
        self.find_board()

    # --- natively on weston: every window's title bar is Qt's -----------------------------

    def find_board(self):
        """The main window's client corner on weston's output, from the welcome screen's ten
        free slots."""
        def corner():
            shot = self.shot("board")
            extent = shot.extent((0, 0, shot.width, shot.height), is_navy)
            if extent is None:
                return None
            top = next(y for y in range(shot.height) if any(
                is_navy(*shot.pixel(x, y)) for x in range(extent[0], extent[1] + 1, 4)))
            return (extent[0] - FIRST_SLOT[0], top - FIRST_SLOT[1])
        self.origin = wait_for("the welcome screen's free slots on weston's output", corner,
                               timeout=10)
        return self.origin

    def alive(self, when):
        time.sleep(1.0)
        self.ended(when)

    def sync_pointer(self):
        """weston's X11 backend reads the pointer's moves as steps from where it was, and a
        step past the output's edge is cut short there: a move into the far corners first puts
        both pointers at one place again."""
        move(1023, 767)
        time.sleep(0.2)
        move(0, 0)
        time.sleep(0.2)

    def park_pointer(self):
        """The pointer off every window, at a place of its own in every screenshot: weston
        takes a key's serial for a popup's grab only while no newer pointer event came."""
        self.sync_pointer()
        move(1000, 740)
        time.sleep(0.2)

    def new_box(self, before, what):
        """The frame of the box that came since the screenshot before, from where the screen
        changed: the welcome animation's home row and the main window's title bar (which
        greys as the box takes the focus) left out, the box's top taken from its bottom."""
        x0, y0 = self.origin
        quiet = [(x0 - FRAME_SIDE, y0 - 30, MAIN_SIZE[0] + 2 * FRAME_SIDE, 30),
                 (x0, y0 + 115, MAIN_SIZE[0], 75)]

        def changed():
            after = self.shot(what)
            xs, ys = [], []
            for y in range(32, after.height):
                for x in range(0, after.width, 2):
                    if any(qx <= x < qx + qw and qy <= y < qy + qh for qx, qy, qw, qh in quiet):
                        continue
                    if after.pixel(x, y) != before.pixel(x, y):
                        xs.append(x)
                        ys.append(y)
            if len(xs) < 200:
                return None
            bottom = max(ys) + 1
            return (min(xs), bottom - BOX_FRAME_HEIGHT, max(xs) + 2, bottom)
        return wait_for(what, changed, timeout=5)

    def maximize_twice(self, frame_right, frame_top, what):
        """The maximize button of Qt's title bar, then weston's Super+Shift+M: the game goes on."""
        x, y = frame_right + QT_MAXIMIZE[0], frame_top + QT_MAXIMIZE[1]
        move(x, y)
        time.sleep(0.3)
        click(x, y)
        self.alive("at the maximize button of %s" % what)
        self.keys("super+shift+m")
        self.alive("at Super+Shift+M on %s" % what)

    def native_maximize(self):
        """The main window's maximize button and Super+Shift+M: the game goes on at 550x450."""
        x, y = self.origin
        self.maximize_twice(x + MAIN_SIZE[0] + FRAME_SIDE, y - 30, "the main window")
        self.find_board()
        log("natively: the main window's maximize button and Super+Shift+M, the game "
            "goes on at 550x450")

    def ask_to_quit(self, before=None):
        """F10, Up to "Beenden", Return: the question "Programm verlassen?" opens."""
        self.park_pointer()
        before = before or self.shot("before-box")
        self.keys("F10")
        time.sleep(0.5)
        self.keys("Up", "Return")
        return self.new_box(before, "the box \"Bestätigung\"")

    def native_box_maximize(self):
        """A box's maximize button and Super+Shift+M; Escape (Nein) then closes it."""
        left, top, right, _ = self.ask_to_quit()
        self.maximize_twice(right, top, "the box")
        self.park_pointer()
        self.keys("Escape")
        self.alive("after Nein")
        self.find_board()
        log("natively: the box's maximize button and Super+Shift+M, Nein closes it, the game "
            "goes on")

    def native_box_minimize(self):
        """A box minimized at its title bar comes straight back (weston maps it anew, where
        it likes), with the keys: Escape answers it."""
        time.sleep(1.0)  # weston hands the keyboard back once the closed box has faded
        self.park_pointer()
        before = self.shot("before-box")
        left, top, right, _ = self.ask_to_quit(before)
        x, y = right + QT_MINIMIZE[0], top + QT_MINIMIZE[1]
        move(x, y)
        time.sleep(0.3)
        click(x, y)
        time.sleep(1.5)  # the box's first place fades out
        self.ended("at the minimize button of the box")
        self.park_pointer()
        box = self.new_box(before, "the box back after its minimize button")
        if abs((box[2] - box[0]) - (right - left)) > 4:
            raise Failure("after its minimize button no box of the question's width is on "
                          "weston's output: the screen changed across %s" % (box,))
        self.keys("Escape")
        self.alive("after Nein in the box that came back")
        wait_for("the box to close with Escape", lambda: not self.box_shows(box, before),
                 timeout=5)
        log("natively: a box minimized at its title bar came straight back and closed "
            "with Escape")

    def box_shows(self, box, before):
        """The top of the box's frame differs from the screen before the box came."""
        left, top, right, _ = box
        shot = self.shot("box")
        strip = (left + 30, top + 2, right - left - 100, 4)
        x0, y0, w, h = strip
        pixels = [(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w, 2)]
        differ = sum(shot.pixel(x, y) != before.pixel(x, y) for x, y in pixels)
        return differ > len(pixels) // 2

    def native_round(self):
        """A round played with the mouse after it all: "Neues Spiel", the word carried into
        its slots, the box closed with Return, round 2 drawn."""
        time.sleep(1.0)
        self.find_board()
        self.park_pointer()
        self.keys("F10")
        time.sleep(0.5)
        self.keys("Return")
        n = self.until("round 1's tiles at home above free slots", "native-round-1",
                       lambda s: self.new_word_on_board(s, set()))
        self.solve(self.by_length[n])
        time.sleep(1.0)
        self.park_pointer()
        self.keys("Return")
        self.until("round 2's tiles", "native-round-2", lambda s: self.new_word_on_board(s, {n}))
        log("natively: round 1 solved with the mouse, the box closed with Return, round 2 drawn")


def main():
    app_dir, words_tsv, words_tool, shots = sys.argv[1:5]
    keep_all = "--keep-all" in sys.argv[5:]
    player = WaylandPlayer(app_dir, words_tsv, words_tool, keep_all)
    steps = [player.start_as_player, player.play_round, player.title_bar, player.hand_over,
             player.close_button, player.native, player.native_maximize,
             player.native_box_maximize, player.native_box_minimize, player.native_round]
    return run_steps(player, steps, shots, "the game on weston, through XWayland and natively",
                     keep_all)


if __name__ == "__main__":
    sys.exit(main())
