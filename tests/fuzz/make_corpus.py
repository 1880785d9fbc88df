#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed inputs of the fuzz targets into corpus/<target>/.

Small on purpose: libFuzzer grows its own corpus from these during a run. Each seed is a
shape the files really take (a few words, a full score table, both option bytes) or one
that only a damaged or foreign file has (length bytes above the field's capacity, a cut
record, points out of order). Run from this folder: python3 make_corpus.py
"""
import os
import struct


def short_string(text, capacity, length=None):
    raw = text.encode("cp1252")[:capacity]
    n = len(raw) if length is None else length
    return bytes([n]) + raw + b"\0" * (capacity - len(raw))


def word_entry(word, hint, word_length=None, hint_length=None):
    return short_string(word, 10, word_length) + short_string(hint, 30, hint_length)


def score_entry(name, date, points, name_length=None, alignment=b"\0\0"):
    return (short_string(name, 10, name_length) + short_string(date, 10) + alignment
            + struct.pack("<i", points))


def write(target, name, data):
    folder = os.path.join("corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    words = "fuzz_word_file"
    write(words, "three-words", word_entry("Haus", "Man wohnt darin")
          + word_entry("Bäume", "Wachsen im Wald") + word_entry("Öl", ""))
    write(words, "gap-before-word", word_entry("", "Hinweis ohne Wort") + word_entry("Zug", "Bahn"))
    write(words, "lengths-above-capacity", word_entry("ABCDEFGHIJ", "x" * 30, 255, 200))
    write(words, "cut-record", word_entry("Fenster", "Glas")[:20])
    write(words, "umlauts-and-others", word_entry("äöüÄÖÜß- 1", "€‚ƒ„…†‡ˆ‰Š‹Œ"))
    write(words, "empty", b"")

    settings = "fuzz_settings_file"
    write(settings, "random-order", bytes([1, 0]))
    write(settings, "in-order-alphabetical", bytes([2, 1]))
    write(settings, "help-mode-only", bytes([1]))
    write(settings, "out-of-range", bytes([255, 7, 0]))
    write(settings, "empty", b"")

    scores = "fuzz_score_file"
    full = b"".join(score_entry("Spieler%d" % r, "24.12.2025", 110 - 10 * r) for r in range(1, 11))
    write(scores, "full-table", full)
    write(scores, "one-record", score_entry("Anna", "01.01.2024", 42))
    write(scores, "out-of-order", score_entry("Tief", "", -5) + score_entry("Hoch", "", 2**31 - 1)
          + score_entry("Null", "", 0, alignment=b"\xff\xff") + score_entry("Min", "", -2**31))
    write(scores, "name-length-255", score_entry("ÄÖÜäöüß", "x", 7, name_length=255) * 10)
    write(scores, "longer-than-table", full + b"\x01\x02\x03")


if __name__ == "__main__":
    main()
