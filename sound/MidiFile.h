// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <bitset>
#include <optional>

// What a Standard MIDI File holds, as far as the music player needs to know.
struct MidiSummary {
    int format = 0;            // 0, 1 or 2
    int tracks = 0;            // complete track chunks
    int division = 0;          // ticks per quarter note (or the raw SMPTE word)
    int lengthTicks = 0;       // end of the longest track
    std::bitset<128> programs; // chosen by its program changes, on any channel
};

// Walks every event of every track. Anything that is not a well-formed Standard MIDI File
// (wrong header, a track running past the end of the file, a broken event) gives nothing:
// the player would otherwise open a file that it cannot play.
std::optional<MidiSummary> ScanMidiFile(const QByteArray& file);

// The largest song file read: real songs take a few dozen KiB, and a larger file (a link to
// /dev/zero, a file of a gigabyte) would be held in memory whole.
inline constexpr qint64 kMaxSongBytes = 4 * 1024 * 1024;

// The bytes of the song file at path; nothing when it is missing, no regular file, larger
// than kMaxSongBytes, or cannot be read.
std::optional<QByteArray> ReadSongFile(const QString& path);
