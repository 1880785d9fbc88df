// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <bitset>
#include <fluidsynth/types.h>
#include <optional>

// MIDI program numbers, 0 to 127.
using ProgramSet = std::bitset<128>;

// A soundfont cut down to the presets a song can select, so that the synthesizer parses and
// holds the zones and generators of a handful of instruments instead of all of them (most of
// what a General MIDI soundfont costs in memory besides its samples).
//
// A preset is kept when its program number is one of the song's or 0, in every bank. Every
// preset the synthesizer can pick for a program change is among them (its fallbacks are
// bank 0 with the same program, bank 0 program 0 and the drum kit of program 0), so the
// song sounds exactly as with the whole soundfont. The sample data stays where it is in the
// file and is read from there as the synthesizer asks for it; only the preset tables are
// made anew, in memory.
//
// The subset is seen as a file of its own: one stretch of bytes from the soundfont file
// (everything but its preset tables) and the new tables after it.
struct SoundFontSubset {
    QByteArray header;      // the RIFF header, with the size of the subset
    qint64 copiedBegin = 0; // the stretch of the file taken over unchanged
    qint64 copiedEnd = 0;
    QByteArray presetTables; // the new "pdta" list chunk, header included

    qint64 size() const { return header.size() + (copiedEnd - copiedBegin) + presetTables.size(); }
};

// The subset of the soundfont at path for the programs (program 0 is always added); nothing
// when the file is no soundfont whose preset tables can be read, or its preset tables are
// not the last chunk.
std::optional<SoundFontSubset> MakeSoundFontSubset(const QString& path, ProgramSet programs);

// The name under which the loader from addSoundFontSubsetLoader opens that subset.
QByteArray soundFontSubsetName(const QString& path, ProgramSet programs);

// Lets the synthesizer load names made by soundFontSubsetName; they name no file, so its
// other loaders pass them by. The synthesizer owns the loader.
void addSoundFontSubsetLoader(fluid_synth_t* synth, fluid_settings_t* settings);
