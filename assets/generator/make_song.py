#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Mirelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the welcome screen's background music, Song1.mid: a cheerful General MIDI piece in
C major of about 85 seconds, composed here note by note.

Run from anywhere: python3 assets/generator/make_song.py [output file]
The output (assets/music/Song1.mid) is committed.

Form: intro (4 bars), A (8), A' (8), B (8), A'' (8), coda (4 + a held final chord).
Voices: flute melody (vibraphone in B), electric piano chords, fingered bass, a marimba
counter-line, and drums on channel 10.
"""

import os
import struct
import sys

PPQ = 480
BAR = 4 * PPQ
EIGHTH = PPQ // 2
TEMPO_BPM = 120

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' -> 60 (middle C); sharps as 'F#4', flats as 'Bb3'."""
    base = NOTE_BASE[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        base -= 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + base


# Chords by name: root pitch class and the triad's pitch classes.
CHORDS = {
    "C": (0, (0, 4, 7)),
    "Dm": (2, (2, 5, 9)),
    "Em": (4, (4, 7, 11)),
    "F": (5, (5, 9, 0)),
    "G": (7, (7, 11, 2)),
    "Am": (9, (9, 0, 4)),
}

# One chord per bar, or two (a half bar each) where written as a tuple.
INTRO = ["C", "Am", "F", "G"]
VERSE = ["C", "G", "Am", "F", "C", "G", ("F", "G"), "C"]
BRIDGE = ["F", "G", "Em", "Am", "Dm", "G", "F", "G"]
CODA = ["F", "G", "C", "C"]

# Melodies as "note:eighths" per bar; "R" is a rest.
VERSE_TUNE = [
    "E5:2 G5:1 E5:1 C5:2 E5:2",
    "D5:2 G5:2 B4:2 D5:2",
    "C5:1 D5:1 E5:2 A5:2 G5:2",
    "F5:3 E5:1 D5:2 C5:2",
    "E5:2 G5:1 E5:1 C6:2 B5:1 A5:1",
    "G5:2 D5:2 G5:1 A5:1 B5:2",
    "A5:2 F5:2 G5:2 D5:2",
    "C5:6 R:2",
]
VERSE_TUNE_HIGH_END = VERSE_TUNE[:6] + ["A5:2 C6:2 B5:2 D6:2", "C6:6 R:2"]
BRIDGE_TUNE = [
    "A5:4 C6:2 A5:2",
    "B5:4 D6:2 B5:2",
    "G5:3 A5:1 B5:2 G5:2",
    "A5:4 E5:4",
    "F5:2 A5:2 D6:2 C6:2",
    "B5:2 A5:2 G5:2 F5:2",
    "E5:2 F5:2 A5:2 C6:2",
    "D6:6 R:2",
]
CODA_TUNE = ["A5:2 G5:2 F5:2 A5:2", "G5:2 B5:2 D6:2 B5:2", "C6:8", "R:8"]

# Channels (0-based; 9 is the General MIDI drum channel) and programs (0-based).
MELODY, CHORD, BASS, COUNTER, DRUMS = 0, 1, 2, 3, 9
FLUTE, VIBES, E_PIANO, FINGER_BASS, MARIMBA = 73, 11, 4, 33, 12
KICK, SNARE, HAT, OPEN_HAT, CRASH, TAMBOURINE, LOW_TOM, MID_TOM, HIGH_TOM = (
    36, 38, 42, 46, 49, 54, 45, 47, 50)


class Track:
    def __init__(self, name):
        self.name = name
        self.events = []  # (tick, order, bytes); order keeps note-offs before note-ons

    def add(self, tick, data, order=1):
        self.events.append((tick, order, bytes(data)))

    def note(self, channel, tick, key, length, velocity):
        self.add(tick, (0x90 | channel, key, velocity), 1)
        self.add(tick + length, (0x80 | channel, key, 0), 0)

    def control(self, channel, tick, number, value):
        self.add(tick, (0xB0 | channel, number, value), 0)

    def program(self, channel, tick, number):
        self.add(tick, (0xC0 | channel, number), 0)

    def meta(self, tick, kind, payload):
        self.add(tick, bytes((0xFF, kind)) + varlen(len(payload)) + payload, 0)

    def encode(self):
        body = bytearray()
        body += b"\x00\xff\x03" + varlen(len(self.name)) + self.name.encode("ascii")
        now = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += varlen(tick - now) + data
            now = tick
        end = max([now] + [e[0] for e in self.events])
        body += varlen(end - now) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def bar_chords(progression):
    """[(start tick within the section, length, chord name)] for a progression."""
    out = []
    for i, entry in enumerate(progression):
        if isinstance(entry, tuple):
            half = BAR // 2
            out.append((i * BAR, half, entry[0]))
            out.append((i * BAR + half, half, entry[1]))
        else:
            out.append((i * BAR, BAR, entry))
    return out


def play_tune(track, channel, start, tune, velocity, accent_first=True):
    for b, bar in enumerate(tune):
        tick = start + b * BAR
        for k, token in enumerate(bar.split()):
            name, eighths = token.split(":")
            length = int(eighths) * EIGHTH
            if name != "R":
                on_beat = (tick - start) % PPQ == 0
                v = velocity + (8 if on_beat else 0) + (6 if accent_first and k == 0 else 0)
                track.note(channel, tick, pitch(name), length - 20, min(127, v))
            tick += length
        assert tick == start + (b + 1) * BAR, "bar %d of a tune does not fill 4 beats" % b


def voiced(chord, low=pitch("E4")):
    """The triad's notes at or just above the given low pitch, in close position."""
    _, classes = CHORDS[chord]
    notes = []
    for pc in classes:
        key = low + (pc - low) % 12
        notes.append(key)
    return sorted(notes)


def play_chords(track, start, progression, style, velocity):
    for offset, length, chord in bar_chords(progression):
        tick = start + offset
        keys = voiced(chord)
        if style == "stabs":
            # Light off-beat stabs: the piano answers the bass between its notes.
            for beat in range(0, length, PPQ):
                for key in keys:
                    track.note(CHORD, tick + beat + EIGHTH, key, EIGHTH - 40, velocity)
        else:  # "held": one sustained chord per change
            for key in keys:
                track.note(CHORD, tick, key, length - 30, velocity)


def play_bass(track, start, progression, velocity):
    for offset, length, chord in bar_chords(progression):
        root_pc, classes = CHORDS[chord]
        root = pitch("E2") + (root_pc - pitch("E2")) % 12
        fifth = root + 7
        tick = start + offset
        if length == BAR:
            pattern = ((0, 3, root), (3, 1, root), (4, 2, fifth), (6, 2, root + 12))
        else:
            pattern = ((0, 2, root), (2, 2, fifth))
        for at, eighths, key in pattern:
            v = velocity + (10 if at == 0 else 0)
            track.note(BASS, tick + at * EIGHTH, key, eighths * EIGHTH - 30, v)


def play_counter(track, start, progression, velocity):
    """Marimba eighths climbing and falling through the chord."""
    for offset, length, chord in bar_chords(progression):
        keys = voiced(chord, pitch("G4"))
        figure = [keys[0], keys[1], keys[2], keys[0] + 12, keys[2], keys[1], keys[0] + 12, keys[2]]
        for i in range(length // EIGHTH):
            v = velocity + (10 if i % 2 == 0 else 0)
            track.note(COUNTER, start + offset + i * EIGHTH, figure[i], EIGHTH - 30, v)


def play_drums(track, start, bars, style, fill_last=True, crash_first=True):
    for b in range(bars):
        tick = start + b * BAR
        last = fill_last and b == bars - 1
        if crash_first and b == 0:
            track.note(DRUMS, tick, CRASH, PPQ, 100)
        for e in range(8):
            at = tick + e * EIGHTH
            if style == "light":
                track.note(DRUMS, at, HAT, 60, 70 if e % 2 == 0 else 50)
                if e == 0:
                    track.note(DRUMS, at, KICK, 120, 90)
                continue
            if last and e >= 4:
                toms = (HIGH_TOM, HIGH_TOM, MID_TOM, LOW_TOM)
                track.note(DRUMS, at, toms[e - 4], 120, 85 + 5 * (e - 4))
                continue
            track.note(DRUMS, at, OPEN_HAT if e == 7 else HAT, 60, 75 if e % 2 == 0 else 55)
            if e in (0, 4) or (style == "drive" and e == 5):
                track.note(DRUMS, at, KICK, 120, 100 if e == 0 else 90)
            if e in (2, 6):
                track.note(DRUMS, at, SNARE, 120, 95)
            if style == "drive" and e % 2 == 1:
                track.note(DRUMS, at, TAMBOURINE, 60, 45)


def compose():
    conductor = Track("Mirelo")
    melody = Track("Melody")
    chords = Track("Chords")
    bass = Track("Bass")
    counter = Track("Marimba")
    drums = Track("Drums")

    conductor.meta(0, 0x58, bytes((4, 2, 24, 8)))  # 4/4
    conductor.meta(0, 0x59, bytes((0, 0)))  # C major
    conductor.meta(0, 0x51, struct.pack(">I", 60_000_000 // TEMPO_BPM)[1:])

    setup = (
        (melody, MELODY, FLUTE, 100, 64, 50),
        (chords, CHORD, E_PIANO, 78, 44, 40),
        (bass, BASS, FINGER_BASS, 105, 64, 20),
        (counter, COUNTER, MARIMBA, 80, 84, 30),
    )
    for track, channel, program, volume, pan, reverb in setup:
        track.program(channel, 0, program)
        track.control(channel, 0, 7, volume)
        track.control(channel, 0, 10, pan)
        track.control(channel, 0, 91, reverb)
    drums.control(DRUMS, 0, 7, 92)
    drums.control(DRUMS, 0, 91, 30)

    t = 0
    # Intro: marimba and bass over a light beat.
    play_counter(counter, t, INTRO, 70)
    play_bass(bass, t, INTRO, 85)
    play_drums(drums, t, 4, "light", fill_last=False)
    t += 4 * BAR
    # A: the flute tune, piano stabs.
    play_tune(melody, MELODY, t, VERSE_TUNE, 88)
    play_chords(chords, t, VERSE, "stabs", 60)
    play_bass(bass, t, VERSE, 88)
    play_drums(drums, t, 8, "groove")
    t += 8 * BAR
    # A': the tune again with the marimba running underneath, ending up high.
    play_tune(melody, MELODY, t, VERSE_TUNE_HIGH_END, 92)
    play_chords(chords, t, VERSE, "stabs", 58)
    play_counter(counter, t, VERSE, 62)
    play_bass(bass, t, VERSE, 90)
    play_drums(drums, t, 8, "groove")
    t += 8 * BAR
    # B: vibraphone over held chords, a calmer beat.
    melody.program(MELODY, t, VIBES)
    play_tune(melody, MELODY, t, BRIDGE_TUNE, 90)
    play_chords(chords, t, BRIDGE, "held", 55)
    play_bass(bass, t, BRIDGE, 84)
    play_drums(drums, t, 8, "light", fill_last=False)
    t += 8 * BAR
    # A'': everything, with a driving beat.
    melody.program(MELODY, t, FLUTE)
    play_tune(melody, MELODY, t, VERSE_TUNE_HIGH_END, 96)
    play_chords(chords, t, VERSE, "stabs", 62)
    play_counter(counter, t, VERSE, 66)
    play_bass(bass, t, VERSE, 92)
    play_drums(drums, t, 8, "drive")
    t += 8 * BAR
    # Coda: F G C, slowing into a held final chord.
    play_tune(melody, MELODY, t, CODA_TUNE, 92)
    play_chords(chords, t, CODA[:2], "stabs", 60)
    play_bass(bass, t, CODA[:2], 90)
    play_drums(drums, t, 2, "groove", fill_last=False)
    end = t + 2 * BAR
    for key in voiced("C", pitch("G4")) + [pitch("C4")]:
        chords.note(CHORD, end, key, 2 * BAR - 60, 70)
    counter.note(COUNTER, end, pitch("C5"), PPQ, 80)
    counter.note(COUNTER, end, pitch("C6"), PPQ, 70)
    bass.note(BASS, end, pitch("C2"), 2 * BAR - 60, 100)
    drums.note(DRUMS, end, CRASH, 2 * BAR, 105)
    drums.note(DRUMS, end, KICK, 240, 110)
    for step, bpm in enumerate((112, 104, 96, 88)):
        tick = t + BAR + step * PPQ
        conductor.meta(tick, 0x51, struct.pack(">I", 60_000_000 // bpm)[1:])
    return [conductor, melody, chords, bass, counter, drums]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "music", "Song1.mid")
    tracks = compose()
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    data = header + b"".join(t.encode() for t in tracks)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "wb") as f:
        f.write(data)
    print("%s: %d bytes, %d tracks" % (out, len(data), len(tracks)))


if __name__ == "__main__":
    main()
