# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays Mirelo by ear, as a blind player does: with the keyboard alone, and Orca, the screen
reader, telling what happens. Orca runs with speech-dispatcher's dummy output; what it says
is read from its debug log (orca_speech.py).

Usage: /usr/bin/python3 listener.py <app folder> <word list TSV> <mirelo-words>
                                    <folder for screenshots> [--keep-all]

Runs inside the process namespace and session bus that tests/script_real_window_orca.sh
makes, with the home for Orca in $LISTENER_HOME; the app folder is laid out as for play.py.
Heard: the welcome screen's quiet, the menu opened with F10 on its first item, every round's
number and length, each letter typed into its slot and taken back, a wrong full row once,
the solved-word box, the new score and the next round, the state key, the last seconds of a
countdown left to run out and the quiet between them; then
the settings window: its fields and list as Tab reaches them, a search that says nothing of
the list, and the list's rows one by one. The figures of how long Orca took are logged,
never checked (they are measured in bench/orca_settings.sh).
"""

import os
import sys
import time

from keys import KeyboardPlayer
from orca_speech import Orca
from play import PLAYER_NAME, RECORD_DIALOG_SIZE, SETTINGS_SIZE, game_letter, log, run_steps
from screen import Failure, find_window, run, wait_for

UMLAUT_BASE = {"Ä": "A", "Ö": "O", "Ü": "U", "ä": "a", "ö": "o", "ü": "u"}

# Unprompted utterances a player can follow: at most this many in any ten seconds.
MOST_UNPROMPTED = 4


def spoken(heard):
    """An utterance without the full stop Orca ends a sentence with."""
    return heard.text.strip().rstrip(".")


# What a countdown says, one sentence each.
COUNTDOWN = ("Noch 10 Sekunden", "Noch 5 Sekunden", "Die Zeit ist um")


def sentences(text):
    """The sentences of a notification, as the game joins the texts of one moment: each ends
    with its mark, and the last with the full stop Orca adds."""
    text = text.strip()
    if text.startswith("notification "):
        text = text[len("notification "):]
    parts = [p.strip() for p in text.replace("! ", "!\n").replace(". ", ".\n").split("\n")]
    return [p.rstrip(".") for p in parts if p]


def letters_word(n):
    return "1 Buchstabe" if n == 1 else "%d Buchstaben" % n


class Listener(KeyboardPlayer):
    """Plays with the keyboard and checks what Orca says."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.orca = Orca(os.environ["LISTENER_HOME"])
        self.points = 0
        self.wrong_row_heard = False
        self.countdown_heard = False
        self.state_key_heard = False
        # Where what the current round says begins: after its announcement, and the state
        # key's answer when it came in this round.
        self.round_heard = None
        self.round_since = 0
        self.state_answer = None

    # --- Orca --------------------------------------------------------------------------------

    def start(self):
        self.orca.start()
        log("Orca started, its debug log in %s" % self.orca.log_path)
        super().start()

    def stop(self):
        super().stop()
        self.orca.stop()

    def mark(self):
        """A point in what Orca said: what follows it is new."""
        return len(self.orca.heard())

    def said(self, since):
        """What Orca said since the mark, key echoes left out (Orca says a pressed key's name
        followed by a space, where the key's lock state would go)."""
        return [h for h in self.orca.heard()[since:] if not h.text.endswith(" ")]

    def hear(self, what, since, timeout=5.0):
        """Waits until Orca says something that holds the text; returns that utterance."""
        try:
            return wait_for("Orca to say %r" % what, lambda: next(
                (h for h in self.said(since) if what in h.text), None), timeout=timeout)
        except Failure:
            raise Failure("Orca did not say %r; it said %s" % (what, self.said(since)))

    def mark_after(self, heard):
        """The mark right after an utterance that was heard."""
        for index, h in enumerate(self.orca.heard()):
            if h.when == heard.when and h.text == heard.text:
                return index + 1
        raise Failure("%r is no longer in Orca's log" % heard)

    def press(self, *names):
        """Presses keys; returns the mark before them and the time they were sent."""
        since, sent = self.mark(), time.time()
        self.keys(*names)
        return since, sent

    def check_pace(self, heard, what):
        """At most MOST_UNPROMPTED of the utterances in any ten seconds."""
        for first in heard:
            window = [h for h in heard if first.when <= h.when < first.when + 10]
            if len(window) > MOST_UNPROMPTED:
                raise Failure("%s: %d utterances within ten seconds: %s"
                              % (what, len(window), window))

    # --- the main window ---------------------------------------------------------------------

    def welcome_is_quiet(self):
        self.focus_main()  # no window manager gives it the focus
        self.hear("Menü", 0, timeout=15)
        since = self.mark()
        time.sleep(4)  # the letter animation changes a tile twice a second
        said = self.said(since)
        if said:
            raise Failure("the welcome screen was not quiet: Orca said %s" % said)
        log("welcome screen: \"Menü\" heard, then 4 s of quiet during the letter animation")

    def menu_on_first_item(self):
        """F10 opens the menu on "Neues Spiel": Return chooses it."""
        self.focus_main()
        since, _ = self.press("F10")
        self.hear("Neues Spiel", since)
        since, _ = self.press("Return")
        log("F10: \"Neues Spiel\" heard; Return chose it")
        return since

    def hear_round(self, number, since):
        """The new round's announcement; returns its word, found by its length."""
        heard = self.hear("Runde %d von 10, " % number, since)
        self.round_heard = heard
        self.round_since = self.mark_after(heard)
        self.state_answer = None
        for n, word in self.by_length.items():
            if "Runde %d von 10, %s" % (number, letters_word(n)) in heard.text:
                log("round %d heard: %r" % (number, heard.text))
                return word
        raise Failure("round %d: no word of the list has the length heard in %r"
                      % (number, heard.text))

    def type_by_ear(self, letters, first_slot=1):
        """Types letter by letter, each heard in its slot ("Feld 2: U") before the next. An
        umlaut is typed as written: xdotool lends it a key of the keymap for a moment, and
        with the accessibility bus in between the game may read that key after it was given
        back and see no letter (see reader.py); such a letter is typed again, never one that
        was heard in its slot."""
        for place, letter in enumerate(letters, first_slot):
            heard = "Feld %d: %s" % (place, game_letter(letter))
            for attempt in range(3):
                since = self.mark()
                self.type(letter)
                try:
                    self.hear(heard, since, timeout=3)
                    break
                except Failure:
                    if attempt == 2:
                        raise

    def wrong_row(self, word):
        """A full row in a wrong order: heard once, as one utterance for the whole blink;
        then every tile taken back with Backspace, each slot heard empty."""
        wrong = "".join(sorted(word, key=game_letter))
        if wrong == word:
            wrong = word[::-1]
        since = self.mark()
        self.type_by_ear(wrong)
        self.hear("Das ist nicht das gesuchte Wort!", since)
        time.sleep(3.5)  # the blink's six steps
        told = [h for h in self.said(since) if "Das ist nicht das gesuchte Wort!" in h.text]
        if len(told) != 1:
            raise Failure("the wrong row was said %d times: %s" % (len(told), told))
        since, _ = self.press("BackSpace")
        self.hear("Feld %d: leer" % len(word), since)
        self.keys(*["BackSpace"] * (len(word) - 1))
        time.sleep(0.7)  # a slot takes a typed letter at once, but wait as a player would
        log("wrong row %r heard once; Backspace heard as an empty slot" % wrong)
        self.wrong_row_heard = True

    def last_seconds(self, word, number):
        """A countdown left to run out: its last seconds and the end, and nothing between.
        What the round said is counted from its announcement on: a one-letter word's countdown
        starts at six seconds, so its fifth second may come with the announcement, in one
        utterance (texts of one moment are spoken together) or right after it, while the
        announcement is still being checked."""
        since = self.round_since
        start = time.time()
        expected = (["Noch 10 Sekunden"] if 6 * len(word) > 10 else []) + \
            ["Noch 5 Sekunden", "Die Zeit ist um"]
        self.hear("Die Zeit ist um", since, timeout=6 * len(word) + 5)
        time.sleep(1)
        # What the game says; the focus's return to "Menü" after the box is the player's doing.
        said = [h for h in self.said(since) if h.text.startswith("notification ")]
        announced = sentences(self.round_heard.text)
        heard = announced[1 + next(i for i, t in enumerate(announced) if t.startswith("Runde ")):]
        for h in said:
            if self.state_answer and (h.when, h.text) == (self.state_answer.when,
                                                          self.state_answer.text):
                heard += [t for t in sentences(h.text) if t in COUNTDOWN]
            else:
                heard += sentences(h.text)
        if heard != expected:
            raise Failure("round %d: while the countdown ran out Orca said %s after %r, "
                          "expected %s" % (number, said, self.round_heard.text, expected))
        self.check_pace(said, "the countdown")
        log("round %d: the countdown ran out in %.0f s; heard only %s"
            % (number, time.time() - start, heard))
        self.countdown_heard = True

    def state_key(self, number):
        since, _ = self.press("F2")
        heard = self.hear("Runde %d von 10" % number, since)
        for part in ("Zeit: ", "Punkte: %d" % self.points):
            if part not in heard.text:
                raise Failure("the state key's utterance %r lacks %r" % (heard.text, part))
        self.state_answer = heard
        log("F2 heard: %r" % heard.text)
        self.state_key_heard = True

    def solve(self, word, number):
        """Types the word; the solved-word box is read; Return closes it, and the new score
        and the next round (or the game's end) are heard."""
        since = self.mark()
        for letter in word:
            if letter in UMLAUT_BASE:  # composed from a dead key, as keys.py types it
                self.keys("dead_diaeresis", UMLAUT_BASE[letter])
            else:
                self.type(letter)
        box = self.hear("Du hast das Wort erraten", since, timeout=15)
        points = int(box.text.split("Du erhältst ")[1].split(" ")[0])
        log("round %d: the box heard: %r" % (number, box.text))
        self.points += points
        window = wait_for("the box", lambda: find_window(name="Information"))
        run("xdotool", "windowfocus", "--sync", window.id)
        since, _ = self.press("Return")
        if number < 10:
            self.hear("Punkte: %d" % self.points, since)
        return since

    def play_game_by_ear(self):
        """Rounds until a wrong row and a countdown run out were heard, then an abort. Each
        word is typed as a player types it; the wrong row is played in a round of four or five
        letters, whose countdown says nothing before the row is checked (Orca reads
        a notification's text when it gets to it, a second or two late, and a newer one takes
        its place). The ten words hold two of four or five letters, so the game ends early
        unless the wrong row comes only in the tenth round."""
        since = self.menu_on_first_item()
        played = set()
        number = 0
        while not (self.wrong_row_heard and self.countdown_heard and number >= 2):
            number += 1
            if number > 10:
                raise Failure("ten rounds without a word for the wrong row and the countdown")
            word = self.hear_round(number, since)
            if word in played:
                raise Failure("round %d drew %s a second time" % (number, word))
            played.add(word)
            self.focus_main()
            if not self.state_key_heard:
                self.state_key(number)
            if not self.wrong_row_heard and 4 <= len(word) <= 5:
                self.wrong_row(word)
            elif not self.countdown_heard and len(word) <= 5:
                self.last_seconds(word, number)
            since = self.solve(word, number)
        if number == 10:
            ending = "Spielende: %d Punkte, neuer Rekord" % self.points
            self.hear(ending, since)
            log("game end heard: %r" % ending)
            dialog = wait_for("the new-record dialog",
                              lambda: find_window(size=RECORD_DIALOG_SIZE))
            run("xdotool", "windowfocus", "--sync", dialog.id)
            self.type(PLAYER_NAME)
            self.keys("Tab", "space")
            wait_for("the new-record dialog to close",
                     lambda: find_window(size=RECORD_DIALOG_SIZE) is None)
            return
        self.hear("Runde %d von 10" % (number + 1), since)
        self.choose_by_key("playing", 3)  # "Spiel abbrechen"
        self.box_by_key("Bestätigung")
        log("game aborted after round %d" % number)

    # --- the settings window -----------------------------------------------------------------

    def open_settings(self):
        """F10, Down to "Einstellungen" and Return; returns the mark and the moment of the
        Return, from which the settings window's first field is timed."""
        self.focus_main()
        self.press("F10")
        time.sleep(0.5)
        self.press("Down")
        time.sleep(0.5)
        return self.press("Return")

    def settings_by_ear(self):
        """Opens the settings window with the keyboard; its fields are heard as Tab reaches
        them, the list's rows as the arrows do; a search is heard only in its field."""
        since, sent = self.open_settings()
        heard = self.hear("Wort suchen", since, timeout=15)
        figures = ["first field %.0f ms after Return" % (1000 * (heard.when - sent))]
        window = wait_for("the settings window", lambda: find_window(size=SETTINGS_SIZE))
        reached = []
        for expected in ["Wortliste (%d Einträge)" % len(self.game_words), "Hinweis",
                         "Löschen", "Speichern"]:
            since, sent = self.press("Tab")
            heard = self.hear(expected, since, timeout=15)
            reached.append(expected)
            figures.append("%s %.0f ms after Tab" % (expected, 1000 * (heard.when - sent)))
        log("settings window heard: \"Wort suchen\", then by Tab %s; %s"
            % (reached, ", ".join(figures)))

        # Back in the word field, a search that leaves one word: the field keeps the player,
        # and Orca says nothing of the list.
        for _ in range(4):
            self.press("shift+Tab")
        self.hear("Wort suchen", since)
        word = self.game_words[9]
        since = self.mark()
        self.type(word[:3])
        time.sleep(1.5)
        said = [h for h in self.said(since) if "Wortliste" in h.text or word in h.text]
        if said:
            raise Failure("a search in the word field made Orca say %s" % said)
        # Moving into the list lands on the match.
        since, _ = self.press("Tab")
        wait_for("Orca to say the match %r" % word,
                 lambda: any(spoken(h) == word for h in self.said(since)))
        log("search %r: nothing heard of the list; Tab into the list heard %r" % (word[:3], word))

        # With the search emptied, the arrows read the whole list row by row.
        self.press("shift+Tab")
        for _ in range(3):
            self.press("BackSpace")
        rows = []
        for key in ["Tab"] + ["Down"] * (len(self.game_words) - 1):
            since, _ = self.press(key)
            rows.append(wait_for("a row heard after %s" % key, lambda: next(
                (spoken(h) for h in self.said(since) if spoken(h) in self.game_words), None),
                timeout=5))
        if sorted(rows) != sorted(self.game_words):
            raise Failure("the list's rows heard one by one: %s" % rows)
        log("the list heard row by row: %s" % rows)

    def close_settings(self):
        window = find_window(size=SETTINGS_SIZE)
        run("xdotool", "windowfocus", "--sync", window.id)
        since = self.mark()
        for _ in range(12):
            if any("OK" in h.text for h in self.said(since)):
                break
            self.press("Tab")
            time.sleep(0.3)
        self.press("space")
        wait_for("the settings window to close", lambda: find_window(size=SETTINGS_SIZE) is None)


def main():
    app_dir, words_tsv, words_tool, shots = sys.argv[1:5]
    keep_all = "--keep-all" in sys.argv[5:]
    listener = Listener(app_dir, words_tsv, words_tool, keep_all)
    try:
        return run_steps(listener, [listener.start, listener.welcome_is_quiet,
                                    listener.play_game_by_ear, listener.settings_by_ear,
                                    listener.close_settings, listener.quit_by_keys],
                         shots, "a game and the settings window heard through Orca", keep_all)
    finally:
        listener.orca.keep_log(shots)


if __name__ == "__main__":
    sys.exit(main())
