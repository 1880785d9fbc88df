# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays Mirelo in a real X window with xdotool, as a player would, and checks what it shows.

Usage: python3 play.py <app folder> <word list TSV> <mirelo-words> <folder for screenshots>
                      [--keep-all]

A failing run saves its last screenshots as PNG files in the screenshot folder; with
--keep-all every screenshot of the run is saved there, passing or not.

The app folder holds the executable "mirelo" with its WordData.dat (made from the TSV) and
Settings.dat (bytes 01 01: bought letters at random places, tiles in alphabetical order).
The TSV holds ten words of the lengths 1 to 10 and, last, the word to add in the settings
window. With the tiles sorted, the number of columns shown tells which word was drawn, and
the sorted letters tell which column holds which letter.

Text on screen cannot be read from pixels, so states are told apart by colours at known
places, by the width of the status line's text, and by the files the program writes.
"""

import datetime
import os
import subprocess
import sys
import time

from screen import (Failure, Screen, click, find_window, is_arrow_green, is_blue_text,
                    is_maroon, is_navy, is_status_text, is_tile, is_yellow, key, move, near,
                    run, type_text, visible_windows, wait_for)

# Main window layout, client coordinates.
MAIN_SIZE = (550, 450)
MENU_BUTTON = (216 + 60, 336 + 16)
MENU_OFFSET = (212, 320)  # the popup menu opens here, relative to the window's outer corner
STATUS_LINE = (32, 392, 489, 33)  # Panel3
SCORE_PANEL = (400, 336, 121, 33)  # Panel1
TIME_PANEL = (32, 336, 121, 33)  # Panel2
STATUS_GREEN = (192, 220, 192)
BETWEEN_ROWS_Y = 208  # bare window between the home row and the slot row

# Popup menu rows (offset of each item's middle from the menu's top) in the two states.
WELCOME_MENU = {"Neues Spiel": 10, "Einstellungen": 32, "Bestenliste zeigen": 54, "Beenden": 78}
PLAYING_MENU = {"Hinweis anzeigen": 10, "Buchstabe zeigen": 32, "Spiel abbrechen": 56}
WELCOME_MENU_HEIGHT = 90
PLAYING_MENU_HEIGHT = 68

# Other windows: sizes and places of their controls, in their own client coordinates.
RECORD_DIALOG_SIZE = (392, 199)
RECORD_NAME_FIELD = (120 + 76, 104 + 13)
RECORD_OK = (160 + 36, 144 + 16)
HIGH_SCORE_SIZE = (369, 500)
HIGH_SCORE_CLOSE = (132 + 56, 448 + 16)
SETTINGS_SIZE = (376, 424)
SETTINGS_WORD_FIELD = (8 + 168 + 80, 8 + 64 + 12)
SETTINGS_HINT_FIELD = (8 + 168 + 80, 8 + 128 + 12)
SETTINGS_SAVE = (8 + 256 + 36, 8 + 176 + 12)
SETTINGS_IN_ORDER = (8 + 24 + 8, 256 + 56 + 12)  # RadioButton2 "In Reihenfolge"
SETTINGS_OK = (152 + 32, 376 + 16)

PLAYER_NAME = "Xaver"
# "Das ist nicht das gesuchte Wort!" is about 250 pixels wide on the status line, wider than
# the round's text and than "Hinweis: " with any hint of the test's word list.
WRONG_WORD_WIDTH = 225


def column_left(n, c):
    """Left edge of home box and slot c for a word of n letters."""
    return 29 + (10 - n) * 25 + 50 * (c - 1)


def game_letter(ch):
    """The tile a character of a word stands for: the game upper-cases a to z only, and a
    small umlaut shows its capital's tile."""
    return {"ä": "Ä", "ö": "Ö", "ü": "Ü"}.get(ch, ch.upper() if "a" <= ch <= "z" else ch)


def german_key(ch):
    """Alphabetical tile order: case ignored, each umlaut right after its base vowel."""
    base = {"Ä": "A", "Ö": "O", "Ü": "U"}.get(ch, ch)
    return (base, ch != base)


STARTED = time.monotonic()
STARTED_DATE = datetime.date.today()


def log(text):
    print("%5.1f s  %s" % (time.monotonic() - STARTED, text), flush=True)


class Player:
    """Runs the program, plays it through xdotool and checks each step on the screen."""

    def __init__(self, app_dir, words_tsv, words_tool, keep_all=False):
        self.app_dir = app_dir
        self.words_tool = words_tool
        self.screen = Screen(keep=None if keep_all else 16)
        with open(words_tsv, encoding="utf-8") as f:
            entries = [line.rstrip("\n").split("\t") for line in f if line.strip()]
        self.game_words = [word for word, _ in entries[:10]]
        self.added_word, self.added_hint = entries[10]
        self.by_length = {len(w): w for w in self.game_words}
        if sorted(self.by_length) != list(range(1, 11)):
            raise Failure("the word list needs one word of each length 1 to 10")
        self.process = None
        self.origin = (0, 0)

    # --- program and windows -------------------------------------------------------------

    def start(self):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORM="xcb",
                   LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        self.log_file = open(os.path.join(self.app_dir, "mirelo.log"), "w")
        self.process = subprocess.Popen([os.path.join(self.app_dir, "mirelo")],
                                        cwd=self.app_dir, env=env,
                                        stdout=self.log_file, stderr=subprocess.STDOUT)
        main = wait_for("the main window \"Mirelo V1.0\"", lambda: self.main_window())
        if (main.width, main.height) != MAIN_SIZE:
            raise Failure("the main window is %dx%d, not 550x450" % (main.width, main.height))
        screen_w, screen_h = map(int, run("xdotool", "getdisplaygeometry").split())
        expected = ((screen_w - MAIN_SIZE[0]) // 2, (screen_h - MAIN_SIZE[1]) // 2)
        if abs(main.x - expected[0]) > 1 or abs(main.y - expected[1]) > 1:
            raise Failure("the main window stands at %d,%d, not centred at %d,%d"
                          % (main.x, main.y, *expected))
        # No window manager runs, so the outer corner is the client's corner.
        self.origin = (main.x, main.y)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(3)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.process:
            self.log_file.close()

    def wait_for_exit(self, what):
        """After "Beenden" was answered Yes: the program must end, with exit code 0."""
        try:
            code = self.process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after %s" % what)
        if code != 0:
            raise Failure("the program ended with exit code %d" % code)

    def main_window(self):
        ids = run("xdotool", "search", "--onlyvisible", "--name", "^Mirelo V1\\.0$",
                  check=False).split()
        if not ids:
            return None
        return next((w for w in visible_windows() if w.id == ids[0]), None)

    def at(self, x, y):
        return (self.origin[0] + x, self.origin[1] + y)

    def on_screen(self, rect):
        x, y, w, h = rect
        return (self.origin[0] + x, self.origin[1] + y, w, h)

    def shot(self, label):
        return self.screen.shot(label)

    def until(self, what, label, test, timeout=10.0, pause=0.1):
        """Takes screenshots until test(shot) gives something true, and returns that."""
        return wait_for(what, lambda: test(self.shot(label)), timeout, pause)

    def file_bytes(self, name):
        path = os.path.join(self.app_dir, name)
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    # --- what the main window shows ------------------------------------------------------

    def home_row(self, shot):
        """The home-row places (0 to 18, 25 pixels apart) where a tile stands. A narrow strip
        in the middle of each place keeps neighbouring places apart."""
        return {k for k in range(19)
                if shot.fraction(self.on_screen((29 + 25 * k + 15, 125, 12, 50)), is_tile) > 0.6}

    def slot_rect(self, n, c):
        return self.on_screen((column_left(n, c) + 4, 234, 34, 54))

    def home_rect(self, n, c):
        return self.on_screen((column_left(n, c) + 4, 124, 34, 54))

    def slot_free(self, shot, n, c):
        return shot.fraction(self.slot_rect(n, c), is_navy) > 0.5

    def slot_filled(self, shot, n, c):
        return shot.fraction(self.slot_rect(n, c), is_tile) > 0.6

    def slot_has_letter(self, shot, n, c):
        """A bought letter's caption: yellow on the navy slot. Even a thin letter such as
        "I" has more than ten pixels of full yellow; a free slot has none."""
        return shot.fraction(self.slot_rect(n, c), is_yellow, step=1) > 10 / (34 * 54)

    def slots_with_letters(self, shot, n):
        return [c for c in range(1, n + 1) if self.slot_has_letter(shot, n, c)]

    def home_empty(self, shot, n, c):
        return shot.fraction(self.home_rect(n, c), is_maroon) > 0.6

    def tile_at_home(self, shot, n, c):
        return shot.fraction(self.home_rect(n, c), is_tile) > 0.6

    def word_on_board(self, shot):
        """Length of the word whose tiles stand at home above free slots, or None."""
        places = self.home_row(shot)
        for n in range(1, 11):
            if places == {10 - n + 2 * (c - 1) for c in range(1, n + 1)} and all(
                    self.slot_free(shot, n, c) for c in range(1, n + 1)):
                return n
        return None

    def new_word_on_board(self, shot, played):
        n = self.word_on_board(shot)
        return n if n and n not in played else None

    def status_width(self, shot):
        x, y, w, h = STATUS_LINE
        span = shot.extent(self.on_screen((x + 5, y + 5, w - 10, h - 10)), is_status_text)
        return 0 if span is None else span[1] - span[0] + 1

    def status_green(self, shot):
        return shot.fraction(self.on_screen(STATUS_LINE), lambda *p: near(p, STATUS_GREEN, 6))

    def panel_has_digits(self, shot, rect):
        x, y, w, h = rect
        return shot.fraction(self.on_screen((x + 4, y + 4, w - 8, h - 8)), is_blue_text,
                             step=1) > 0.005

    def welcome_board(self, shot):
        """All ten slots free and every home box empty or showing an animation tile."""
        return all(self.slot_free(shot, 10, c) and not self.slot_has_letter(shot, 10, c)
                   for c in range(1, 11)) and all(
            self.home_empty(shot, 10, c) or self.tile_at_home(shot, 10, c) for c in range(1, 11))

    # --- menu and message boxes ----------------------------------------------------------

    def open_menu(self, state):
        rows, height = ((WELCOME_MENU, WELCOME_MENU_HEIGHT) if state == "welcome"
                        else (PLAYING_MENU, PLAYING_MENU_HEIGHT))
        click(*self.at(*MENU_BUTTON))
        corner = self.at(*MENU_OFFSET)
        menu = wait_for("the popup menu at the main window + (212, 320)", lambda: next(
            (w for w in visible_windows() if (w.x, w.y) == corner), None), timeout=5)
        if menu.height != height:
            raise Failure("the popup menu is %d pixels high; the %s menu is %d"
                          % (menu.height, state, height))
        return menu, rows

    def choose(self, state, item):
        menu, rows = self.open_menu(state)
        move(menu.x + 60, menu.y + rows[item])
        time.sleep(0.15)
        click(menu.x + 60, menu.y + rows[item])
        wait_for("the popup menu to close", lambda: not any(
            w.id == menu.id for w in visible_windows()), timeout=5)

    def answer(self, title, key_name):
        """Answers the message box with the given title: Return takes the default button
        (Ja or OK), Escape takes Nein."""
        box = wait_for("a message box \"%s\"" % title, lambda: find_window(name=title))
        self.shot("box-" + title)
        key(key_name, box)
        wait_for("the message box \"%s\" to close" % title,
                 lambda: find_window(name=title) is None)

    # --- tile moves ----------------------------------------------------------------------

    def bare_point(self, n, p):
        """A point on the bare window between the rows near slot p, clear of the "Lösung"
        label, which stands at slot 1's left edge and is 65 pixels wide."""
        x = column_left(n, p) + 21
        label_left = column_left(n, 1)
        if label_left <= x < label_left + 65:
            x = label_left + 71
        return self.at(x, BETWEEN_ROWS_Y)

    def carry(self, grab, n, p):
        """Left click at grab (screen point), carry over the bare window into slot p."""
        click(*grab)
        time.sleep(0.05)
        move(*self.bare_point(n, p))
        time.sleep(0.05)
        move(*self.at(column_left(n, p) + 21, 261))
        time.sleep(0.1)
        click(*self.at(column_left(n, p) + 21, 261))

    def home_point(self, n, c):
        return self.at(column_left(n, c) + 21, 151)

    def slot_point(self, n, c):
        return self.at(column_left(n, c) + 21, 261)

    def place(self, n, c, p, last=False):
        """Carries the tile of column c from its home into slot p."""
        self.carry(self.home_point(n, c), n, p)
        if not last:
            self.until("the tile of column %d in slot %d" % (c, p), "placed-%d-in-%d" % (c, p),
                       lambda s: self.slot_filled(s, n, p) and self.home_empty(s, n, c),
                       timeout=5)

    def solve(self, word):
        n = len(word)
        tiles = sorted((game_letter(ch) for ch in word), key=german_key)
        used = set()
        for p, ch in enumerate(word, start=1):
            c = next(c for c in range(1, n + 1)
                     if tiles[c - 1] == game_letter(ch) and c not in used)
            used.add(c)
            self.place(n, c, p, last=(p == n))

    def finish_round(self, number):
        self.answer("Information", "Return")
        log("round %d: solved" % number)

    # --- the steps of the session --------------------------------------------------------

    def check_welcome(self, label):
        return self.until("the welcome screen (%s)" % label, "welcome-" + label, lambda s: (
            s if self.welcome_board(s) and self.status_green(s) > 0.6 else None))

    def welcome(self):
        first = self.check_welcome("start")
        if self.panel_has_digits(first, SCORE_PANEL) or self.panel_has_digits(first, TIME_PANEL):
            raise Failure("the score or time panel shows a number on the welcome screen")
        # The letter animation shows and hides tiles in the home boxes twice a second.
        before = self.home_row(first)
        self.until("the welcome animation to change the home row", "animation",
                   lambda s: self.home_row(s) != before, timeout=6, pause=0.3)
        log("welcome screen: slots free, status line green, animation running")

    def buy_help(self, n):
        before = self.status_width(self.shot("before-hint"))
        self.choose("playing", "Hinweis anzeigen")
        self.answer("Bestätigung", "Return")
        # The status line blinks "Hinweis: " with the hint, wider than the round's text.
        self.until("the status line to show the hint", "hint",
                   lambda s: self.status_width(s) > before + 40, timeout=5, pause=0.2)
        log("hint bought: the status line shows the hint")

        self.choose("playing", "Buchstabe zeigen")
        self.answer("Bestätigung", "Return")
        revealed = self.until("a bought letter on a slot", "letter",
                              lambda s: self.slots_with_letters(s, n), timeout=5)
        if len(revealed) != 1:
            raise Failure("one letter bought, but slots %s show letters" % revealed)
        p = revealed[0]
        arrow = self.on_screen((column_left(n, p) + 10, 296, 20, 20))
        self.until("the help arrow under slot %d" % p, "arrow",
                   lambda s: s.fraction(arrow, is_arrow_green, step=1) > 0.05,
                   timeout=4, pause=0.15)
        log("letter bought: shown on slot %d, the arrow blinks under it" % p)

    def wrong_row_round(self, word, number):
        """Fills the row in tile order (wrong for this word), then mends it: one tile goes
        home with the right button, the other is moved over, the first comes back."""
        n = len(word)
        if n != 2 or sorted(map(game_letter, word), key=german_key) == list(map(game_letter, word)):
            raise Failure("the wrong row needs a two-letter word whose letters are not in order")
        self.place(n, 1, 1)
        self.place(n, 2, 2)
        self.until("the wrong-word message on the status line", "wrong-word",
                   lambda s: self.status_width(s) > WRONG_WORD_WIDTH, timeout=5, pause=0.2)
        if find_window(name="Information"):
            raise Failure("a wrong row was taken as right")
        log("round %d: wrong row, the status line shows the message" % number)

        # Lift the tile out of slot 1 and send it home with the right button.
        click(*self.slot_point(n, 1))
        time.sleep(0.05)
        move(*self.bare_point(n, 2))
        time.sleep(0.1)
        click(*self.bare_point(n, 2), button=3)
        self.until("the tile sent home with the right button", "sent-home",
                   lambda s: self.tile_at_home(s, n, 1) and self.slot_free(s, n, 1), timeout=5)
        log("round %d: right button sent the tile home" % number)

        # Slot 1 accepts a tile again 500 ms after it was left.
        time.sleep(0.6)
        lifted = time.monotonic()
        self.carry(self.slot_point(n, 2), n, 1)
        self.until("the second tile moved into slot 1", "moved-over",
                   lambda s: self.slot_filled(s, n, 1) and self.slot_free(s, n, 2), timeout=5)
        time.sleep(max(0.0, 0.6 - (time.monotonic() - lifted)))
        self.place(n, 1, 2, last=True)

    def play_game(self):
        self.choose("welcome", "Neues Spiel")
        played = set()
        for number in range(1, 11):
            n = self.until("round %d's tiles at home above free slots" % number,
                           "round-%d" % number, lambda s: self.new_word_on_board(s, played))
            played.add(n)
            word = self.by_length[n]
            log("round %d: the %d-letter word %s" % (number, n, word))
            if number == 1:
                if not self.panel_has_digits(self.shot("countdown"), TIME_PANEL):
                    raise Failure("the countdown shows no number in round 1")
                self.buy_help(n)
            if n == 2:
                self.wrong_row_round(word, number)
            else:
                self.solve(word)
            self.finish_round(number)

    def new_record(self):
        dialog = wait_for("the new-record dialog", lambda: find_window(size=RECORD_DIALOG_SIZE))
        shot = self.shot("record-dialog")
        silver = shot.pixel(dialog.x + 20, dialog.y + 150)
        purple = shot.pixel(dialog.x + 125, dialog.y + 108)
        if not near(silver, (192, 192, 192), 8) or not near(purple, (128, 0, 128), 30):
            raise Failure("the new-record dialog does not look right (panel %s, name field %s)"
                          % (silver, purple))
        # The welcome screen is back behind the dialog: the outer slots, which the dialog
        # leaves uncovered, are free again, whatever word the last round had.
        if not (self.slot_free(shot, 10, 1) and self.slot_free(shot, 10, 10)):
            raise Failure("the welcome board is not back behind the new-record dialog")
        # The main window is locked while the dialog is open: "Menü" opens nothing.
        click(*self.at(*MENU_BUTTON))
        time.sleep(1.0)
        corner = self.at(*MENU_OFFSET)
        if any((w.x, w.y) == corner for w in visible_windows()):
            raise Failure("the main window took a click while the new-record dialog was open")
        log("new-record dialog open, main window locked behind it")

        click(dialog.x + RECORD_NAME_FIELD[0], dialog.y + RECORD_NAME_FIELD[1])
        time.sleep(0.2)
        type_text(PLAYER_NAME)
        time.sleep(0.2)
        self.shot("record-name")
        click(dialog.x + RECORD_OK[0], dialog.y + RECORD_OK[1])
        wait_for("the new-record dialog to close",
                 lambda: find_window(size=RECORD_DIALOG_SIZE) is None)
        data = wait_for("Rekorde.dat", lambda: self.file_bytes("Rekorde.dat"))
        self.check_scores(data)

    def check_scores(self, data, most=330 - 22):
        """Rank 1 must hold this run's entry; most is the highest score the run can make."""
        if len(data) != 280:
            raise Failure("Rekorde.dat has %d bytes, not 280" % len(data))
        name = data[1 : 1 + data[0]].decode("cp1252")
        date = data[12 : 12 + data[11]].decode("cp1252")
        points = int.from_bytes(data[24:28], "little", signed=True)
        if name != PLAYER_NAME:
            raise Failure("rank 1 holds the name %r, not %r" % (name, PLAYER_NAME))
        # German short date, with the year in two or four digits; a run may pass midnight.
        today = {d.strftime(f) for d in (STARTED_DATE, datetime.date.today())
                 for f in ("%d.%m.%y", "%d.%m.%Y")}
        if date not in today:
            raise Failure("rank 1 holds the date %r, not today's %s" % (date, sorted(today)))
        # Every round scores what is left of its countdown (6 seconds per letter, 330 for
        # all ten words); the hint and the first letter cost 22.
        if not 0 < points <= most:
            raise Failure("rank 1 holds %d points, outside 1 to %d" % (points, most))
        if any(data[28:]):
            raise Failure("ranks 2 to 10 of Rekorde.dat are not empty")
        log("Rekorde.dat: 280 bytes, rank 1 %s, %s, %d points; ranks 2 to 10 empty"
            % (name, date, points))

    def high_scores(self):
        self.choose("welcome", "Bestenliste zeigen")
        window = wait_for("the high-score window", lambda: find_window(size=HIGH_SCORE_SIZE))
        shot = self.shot("high-scores")
        # The background runs from yellow at the top to blue at the bottom.
        for y in (70, 250, 480):
            expected = (255 * (499 - y) // 499, 255 * (499 - y) // 499, 255 * y // 499)
            seen = shot.pixel(window.x + 8, window.y + y)
            if not near(seen, expected, 12):
                raise Failure("the high-score background at row %d is %s, not about %s"
                              % (y, seen, expected))

        def has_text(left, rank):
            rect = (window.x + left + 4, window.y + 80 + 32 * rank + 4, 81, 17)
            return shot.fraction(rect, lambda r, g, b: r + g + b < 200, step=1) > 0.01

        if not has_text(72, 1) or not has_text(264, 1):
            raise Failure("the high-score window shows no name or points at rank 1")
        if has_text(72, 2) or not has_text(264, 2):
            raise Failure("rank 2 of the high-score window should show no name and 0 points")
        click(window.x + HIGH_SCORE_CLOSE[0], window.y + HIGH_SCORE_CLOSE[1])
        wait_for("the high-score window to close",
                 lambda: find_window(size=HIGH_SCORE_SIZE) is None)
        log("high-score window: rank 1 filled, rank 2 empty, closed with \"Interessant\"")

    def exported_words(self):
        out = run(self.words_tool, "export", os.path.join(self.app_dir, "WordData.dat"),
                  check=False)
        return [line.split("\t") for line in out.splitlines()]

    def settings(self):
        # OK must write the options, so the file is taken away first.
        os.remove(os.path.join(self.app_dir, "Settings.dat"))
        self.choose("welcome", "Einstellungen")
        window = wait_for("the settings window",
                          lambda: find_window(name="Einstellungen", size=SETTINGS_SIZE))
        self.shot("settings")
        click(window.x + SETTINGS_WORD_FIELD[0], window.y + SETTINGS_WORD_FIELD[1])
        time.sleep(0.2)
        type_text(self.added_word)
        click(window.x + SETTINGS_HINT_FIELD[0], window.y + SETTINGS_HINT_FIELD[1])
        time.sleep(0.2)
        type_text(self.added_hint)
        time.sleep(0.2)
        self.shot("settings-typed")
        click(window.x + SETTINGS_SAVE[0], window.y + SETTINGS_SAVE[1])
        wait_for("the added word in WordData.dat", lambda: (
            [self.added_word, self.added_hint] in self.exported_words()), pause=0.3)
        log("settings window: %s added to WordData.dat" % self.added_word)

        click(window.x + SETTINGS_IN_ORDER[0], window.y + SETTINGS_IN_ORDER[1])
        time.sleep(0.2)
        self.shot("settings-in-order")
        click(window.x + SETTINGS_OK[0], window.y + SETTINGS_OK[1])
        wait_for("the settings window to close", lambda: find_window(name="Einstellungen") is None)
        settings = wait_for("Settings.dat", lambda: self.file_bytes("Settings.dat"))
        if settings != b"\x02\x01":
            raise Failure("Settings.dat holds %s, not 02 01" % settings.hex(" "))
        log("settings window: OK wrote Settings.dat 02 01 (letters in order, tiles sorted)")

    def aborted_game(self):
        """A second game draws the only word not played yet: the one just added."""
        self.choose("welcome", "Neues Spiel")
        n = len(self.added_word)
        self.until("the added word's %d tiles" % n, "added-word",
                   lambda s: self.word_on_board(s) == n)
        log("second game: the added word is drawn")

        # Letters now come in order: the first bought letter lands on slot 1.
        self.choose("playing", "Buchstabe zeigen")
        self.answer("Bestätigung", "Return")
        self.until("the bought letter on slot 1", "letter-in-order",
                   lambda s: self.slots_with_letters(s, n) == [1], timeout=5)
        log("second game: the letter bought in order shows on slot 1")

        self.choose("playing", "Spiel abbrechen")
        self.answer("Bestätigung", "Escape")
        time.sleep(0.5)
        shot = self.shot("abort-no")
        if self.word_on_board(shot) != n or not self.panel_has_digits(shot, TIME_PANEL):
            raise Failure("answering No to the abort did not leave the round running")
        log("abort answered No: the round goes on")

        self.choose("playing", "Spiel abbrechen")
        self.answer("Bestätigung", "Return")
        shot = self.check_welcome("after-abort")
        if self.panel_has_digits(shot, SCORE_PANEL) or self.panel_has_digits(shot, TIME_PANEL):
            raise Failure("the score or time panel still shows a number after the abort")
        log("abort answered Yes: welcome screen, score and time panels empty")

    def quit(self):
        self.choose("welcome", "Beenden")
        self.answer("Bestätigung", "Escape")
        time.sleep(0.5)
        if self.process.poll() is not None or not self.main_window():
            raise Failure("the program ended although \"Beenden\" was answered No")
        self.choose("welcome", "Beenden")
        self.answer("Bestätigung", "Return")
        self.wait_for_exit("\"Beenden\" was answered Yes")
        log("\"Beenden\" answered No: still running; answered Yes: ended with code 0")

    def check_files(self):
        words = self.exported_words()
        expected = sorted(self.game_words + [self.added_word])
        if sorted(w for w, _ in words) != expected:
            raise Failure("WordData.dat holds %s, not %s" % (words, expected))
        if self.file_bytes("Settings.dat") != b"\x02\x01":
            raise Failure("Settings.dat changed after the settings window closed")
        self.check_scores(self.file_bytes("Rekorde.dat"))


def run_steps(player, steps, shots, passed, keep_all=False):
    """Runs the steps on the player; a failure saves the last screenshots in shots and
    prints FAIL with its reason. Returns the exit status."""
    try:
        for step in steps:
            step()
    except Failure as failure:
        try:
            player.shot("failure")
        except Failure:
            pass
        player.screen.save_recent(shots)
        print("FAIL: %s" % failure)
        return 1
    finally:
        player.stop()
    if keep_all:
        player.screen.save_recent(shots)
    print("PASS: %s in %.0f s" % (passed, time.monotonic() - STARTED))
    return 0


def main():
    app_dir, words_tsv, words_tool, shots = sys.argv[1:5]
    keep_all = "--keep-all" in sys.argv[5:]
    player = Player(app_dir, words_tsv, words_tool, keep_all)
    steps = [player.start, player.welcome, player.play_game, player.new_record,
             player.high_scores, player.settings, player.aborted_game, player.quit,
             player.check_files]
    return run_steps(player, steps, shots, "a whole session", keep_all)


if __name__ == "__main__":
    sys.exit(main())
