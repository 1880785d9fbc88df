# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads Mirelo in a real X window as a screen reader does: through the desktop's
accessibility bus (AT-SPI), with Debian's pyatspi, and plays a round by what it reads.

Usage: /usr/bin/python3 reader.py <app folder> <word list TSV> <mirelo-words>
                                  <folder for screenshots> [--keep-all]

Runs inside a session bus whose accessibility bus is switched on (screen_reader.sh); the app
folder is laid out as for play.py. A round is started from the keyboard; its tiles, slots,
status line, countdown and points are read, the word the tiles spell is typed, and the
solved-word box and the new score are read. Then the game is aborted and the high-score and
settings windows are opened and read. Everything checked is read through the accessibility
bus, never from the screen.
"""

import os
import struct
import sys

import pyatspi

from keys import KeyboardPlayer
from play import HIGH_SCORE_SIZE, SETTINGS_SIZE, game_letter, german_key, log, run_steps
from screen import Failure, find_window, run, wait_for

# The high-score file the program finds: two results, the other ranks empty.
RECORDS = [("Anna", "12.03.26", 120), ("Björn", "01.01.26", 80)]


def score_file():
    def text(value):
        data = value.encode("cp1252")
        return bytes([len(data)]) + data.ljust(10, b"\0")
    records = [text(name) + text(date) + b"\0\0" + struct.pack("<i", points)
               for name, date, points in RECORDS]
    return b"".join(records).ljust(280, b"\0")


# --- reading the accessibility bus ---------------------------------------------------------

def fresh(accessible):
    """The object with what it says now: pyatspi keeps names it has read once."""
    accessible.clear_cache()
    return accessible


def children(accessible):
    """The shown objects right below: a screen reader passes over hidden ones."""
    fresh(accessible)
    found = (accessible.getChildAtIndex(i) for i in range(accessible.childCount))
    return [c for c in found if c is not None and c.getState().contains(pyatspi.STATE_SHOWING)]


def descendants(accessible, depth=0):
    """Every shown object below, depth first, with its depth."""
    for child in children(accessible):
        yield depth, child
        yield from descendants(child, depth + 1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in children(desktop) if app.name == "Mirelo"), None)


def top_window(role, name):
    """A shown top-level window of the program with the role and the name."""
    app = application()
    if app is None:
        return None
    return next((w for w in children(app) if w.getRoleName() == role and w.name == name and
                 w.getState().contains(pyatspi.STATE_SHOWING)), None)


def find(root, role, name=None):
    return next((a for _, a in descendants(root)
                 if a.getRoleName() == role and (name is None or fresh(a).name == name)), None)


def find_name(root, role, start):
    """The name of the first object of the role whose name starts so, or None."""
    return next((fresh(a).name for _, a in descendants(root)
                 if a.getRoleName() == role and fresh(a).name.startswith(start)), None)


def outline(root):
    """What a screen reader walks, one "role: name" line per object, indented by depth."""
    return ["  " * depth + "%s: %s" % (a.getRoleName(), a.name) for depth, a in descendants(root)]


def silent(root):
    """Objects a screen reader could say nothing of: no name, no text, nothing below."""
    found = []
    for _, a in descendants(root):
        if a.childCount or a.name or a.getRoleName() == "table cell":
            continue
        try:
            if a.queryText().characterCount:
                continue
        except NotImplementedError:
            pass
        found.append(a.getRoleName())
    return found


def expect(what, actual, expected):
    if actual != expected:
        raise Failure("%s: read %r, expected %r" % (what, actual, expected))


class ScreenReader(KeyboardPlayer):
    """Opens the windows with the keyboard and reads them through AT-SPI."""

    def main_frame(self):
        return wait_for("the main window \"Mirelo V1.0\" on the accessibility bus",
                        lambda: top_window("frame", "Mirelo V1.0"), timeout=15)

    def read_welcome(self):
        frame = self.main_frame()
        if find(frame, "push button", "Menü") is None:
            raise Failure("the main window's \"Menü\" button is not read: %s" % outline(frame))
        log("main window read: frame \"Mirelo V1.0\" with the button \"Menü\"")

    def read_round(self):
        """A round started with F10: its board and displays read, its word typed."""
        self.choose_by_key("welcome", 1)  # "Neues Spiel"
        frame = self.main_frame()
        wait_for("the status line read as \"Runde 1 von 10\"",
                 lambda: find(frame, "status bar", "Runde 1 von 10"))
        tiles = [a.name for a in children(find(frame, "list", "Buchstaben"))]
        word = self.by_length.get(len(tiles))
        if word is None:
            raise Failure("the tiles read are not a word of the list: %s" % tiles)
        letters = sorted((game_letter(ch) for ch in word), key=german_key)
        expect("the tiles (alphabetical)", tiles, ["Buchstabe " + letter for letter in letters])
        expect("the slots", [a.name for a in children(find(frame, "list", "Lösung"))],
               ["Feld %d: leer" % (i + 1) for i in range(len(word))])
        countdown = find_name(frame, "label", "Zeit: ")
        if not 0 < int(countdown[len("Zeit: "):]) <= 6 * len(word):
            raise Failure("the countdown reads %r for %d letters" % (countdown, len(word)))
        expect("the points", find_name(frame, "label", "Punkte: "), "Punkte: 0")
        expect("the main window's silent objects", silent(frame), [])
        log("round 1 read: tiles %s, %s, %s, \"Runde 1 von 10\"; the main window reads:\n%s"
            % (" ".join(letters), countdown, "Punkte: 0", "\n".join(outline(frame))))

        self.type_by_ear(frame, word)
        box = wait_for("the solved-word box on the accessibility bus",
                       lambda: top_window("alert", "Information"))
        message = find_name(box, "label", "Du hast das Wort erraten")
        points = int(message.split("Du erhältst ")[1].split(" ")[0])
        expect("the solved-word box", message,
               "Du hast das Wort erraten\nDu erhältst %d Punkte" % points)
        if find(frame, "status bar", "Sehr gut!!") is None:
            raise Failure("the status line does not read \"Sehr gut!!\" behind the box")
        expect("the slots of the solved word",
               [a.name for a in children(find(frame, "list", "Lösung"))],
               ["Feld %d: %s" % (i + 1, game_letter(ch)) for i, ch in enumerate(word)])
        log("solved-word box read: %r" % message)
        self.box_by_key("Information")
        wait_for("the points read as \"Punkte: %d\"" % points,
                 lambda: find(frame, "label", "Punkte: %d" % points))
        wait_for("the status line read as \"Runde 2 von 10\"",
                 lambda: find(frame, "status bar", "Runde 2 von 10"))
        log("after the box: \"Punkte: %d\", \"Runde 2 von 10\"" % points)

        self.choose_by_key("playing", 3)  # "Spiel abbrechen"
        self.box_by_key("Bestätigung")
        wait_for("the status line read as \"Willkommen!\"",
                 lambda: find(frame, "status bar", "Willkommen!"))

    def type_by_ear(self, frame, word):
        """Types the word letter by letter, each heard in its slot before the next. The
        keyboard test covers dead keys; here an umlaut is typed as it is written, and xdotool
        lends it a key of the keymap for a moment. With the accessibility bus in between, the
        game may read that key after it was given back and see no letter: such a letter is
        typed again (a letter heard in its slot is never typed twice)."""
        self.focus_main()
        slots = find(frame, "list", "Lösung")
        for place, letter in enumerate(word, 1):
            heard = "Feld %d: %s" % (place, game_letter(letter))
            for attempt in range(3):
                self.type(letter)
                try:
                    wait_for("the slot read as \"%s\"" % heard,
                             lambda: heard in [a.name for a in children(slots)] or
                             top_window("alert", "Information"), timeout=3)
                    break
                except Failure:
                    if attempt == 2:
                        raise
        log("the word typed, each letter heard in its slot")

    def read_high_scores(self):
        self.choose_by_key("welcome", 3)  # "Bestenliste zeigen"
        dialog = wait_for("the high-score window on the accessibility bus",
                          lambda: top_window("dialog", "Bestenliste"))
        expect("the high-score window's parts",
               ["%s: %s" % (c.getRoleName(), c.name) for c in children(dialog)],
               ["label: Bestenliste", "table: Bestenliste", "push button: Interessant"])
        expect("the high-score window's silent objects", silent(dialog), [])
        table = find(dialog, "table").queryTable()
        expect("the table's size", (table.nRows, table.nColumns), (10, 4))
        expect("the column headers", [table.getColumnDescription(c) for c in range(4)],
               ["Rang", "Name", "Datum", "Punkte"])
        rows = [[fresh(table.getAccessibleAt(r, c)).name for c in range(4)] for r in range(10)]
        expected = [[str(rank + 1), name, date, str(points)]
                    for rank, (name, date, points) in enumerate(RECORDS)]
        expect("ranks 1 and 2", rows[:2], expected)
        expect("rank 10", rows[9], ["10", "", "", "0"])
        log("high-score window read as a table: %s" % rows[:2])

        window = find_window(size=HIGH_SCORE_SIZE)
        run("xdotool", "windowfocus", "--sync", window.id)
        self.keys("Return")  # "Interessant" holds the focus
        wait_for("the high-score window to close", lambda: find_window(size=HIGH_SCORE_SIZE) is None)

    def read_settings(self):
        self.choose_by_key("welcome", 2)  # "Einstellungen"
        dialog = wait_for("the settings window on the accessibility bus",
                          lambda: top_window("dialog", "Einstellungen"))
        expect("the settings window's silent objects", silent(dialog), [])
        for role, name in [("text", "Wort suchen"), ("text", "Hinweis"),
                           ("table", "Wortliste (10 Einträge)"), ("push button", "Löschen"),
                           ("push button", "Speichern"), ("push button", "OK"),
                           ("radio button", "Zufällig"), ("radio button", "In Reihenfolge"),
                           ("radio button", "keine"), ("radio button", "Alphabetisch")]:
            if find(dialog, role, name) is None:
                raise Failure("the settings window has no %s \"%s\": %s"
                              % (role, name, outline(dialog)))
        word_list = find(dialog, "table", "Wortliste (10 Einträge)")
        listed = sorted(item.name for item in children(word_list))
        expect("the word list", listed, sorted(self.game_words))
        checked = sorted(a.name for _, a in descendants(dialog) if a.getRoleName() ==
                         "radio button" and a.getState().contains(pyatspi.STATE_CHECKED))
        expect("the checked options (Settings.dat 01 01)", checked, ["Alphabetisch", "Zufällig"])
        log("settings window read: fields, list of %d words, options" % len(listed))

        # A word that no entry starts with: the field's label, and so its name, says so.
        window = find_window(size=SETTINGS_SIZE)
        run("xdotool", "windowfocus", "--sync", window.id)
        self.type("q")
        field = wait_for("the word field to be read as \"Neues Wort\"",
                         lambda: find(dialog, "text", "Neues Wort"), timeout=5)
        typed = field.queryText()
        expect("the word field's text", typed.getText(0, typed.characterCount), "Q")
        log("word field read as \"Neues Wort\" holding \"Q\"")

        # "OK" pressed the way a screen reader presses a button: its action.
        ok = find(dialog, "push button", "OK").queryAction()
        ok.doAction(next(i for i in range(ok.nActions) if ok.getName(i) == "Press"))
        wait_for("the settings window to close", lambda: find_window(size=SETTINGS_SIZE) is None)
        expect("Settings.dat after OK", self.file_bytes("Settings.dat"), b"\x01\x01")


def main():
    app_dir, words_tsv, words_tool, shots = sys.argv[1:5]
    keep_all = "--keep-all" in sys.argv[5:]
    reader = ScreenReader(app_dir, words_tsv, words_tool, keep_all)
    with open(os.path.join(app_dir, "Rekorde.dat"), "wb") as f:
        f.write(score_file())
    return run_steps(reader, [reader.start, reader.read_welcome, reader.read_round,
                              reader.read_high_scores, reader.read_settings, reader.quit_by_keys],
                     shots, "the windows read through the accessibility bus", keep_all)


if __name__ == "__main__":
    sys.exit(main())
