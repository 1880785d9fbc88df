// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ShortString.h"

// One high-score result, the 28-byte record of Rekorde.dat.
struct ScoreEntry {
    ShortString<10> Name;
    ShortString<10> Date;
    std::uint8_t alignment[2]; // written as memory holds them; no operation sets them
    std::int32_t Points;
};
static_assert(sizeof(ScoreEntry) == 28, "ScoreEntry is a 28-byte file record");
static_assert(offsetof(ScoreEntry, Date) == 11 && offsetof(ScoreEntry, Points) == 24,
              "the fields sit where Rekorde.dat has them");
// The file is the memory image, and the file's points are little-endian.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "Rekorde.dat is read as a raw little-endian image");

constexpr int kScoreRanks = 10;

// The ten best results, rank 1 first; the 280-byte image of Rekorde.dat.
struct ScoreTable {
    std::array<ScoreEntry, kScoreRanks> entries{};

    ScoreEntry& operator[](int rank) { return entries[static_cast<size_t>(rank - 1)]; }
    const ScoreEntry& operator[](int rank) const { return entries[static_cast<size_t>(rank - 1)]; }
};
static_assert(sizeof(ScoreTable) == 280, "ScoreTable is the 280-byte image of Rekorde.dat");
static_assert(std::is_trivially_copyable_v<ScoreTable>, "the table is moved as raw bytes");

inline constexpr char kScoreFileName[] = "Rekorde.dat";

// Replaces the start of the table with up to 280 bytes of the file. A missing file
// changes nothing; a short one replaces only as many bytes as it holds.
void ReadScoreFile(ScoreTable& table, const QString& exeDir);
// Replaces the file with the table's 280 bytes; false when it could not be written.
bool WriteScoreFile(const ScoreTable& table, const QString& exeDir);

// A score is a record when it is not below the points of rank 10.
bool ScoreQualifies(const ScoreTable& table, std::int32_t score);

// Places the result at the first rank whose points it reaches, so it goes above older
// results with the same points, moves the lower ranks down and drops rank 10. Name and
// date are Windows-1252 bytes, cut to 10. Returns false and changes nothing when no rank
// is reached.
bool InsertScore(ScoreTable& table, const QByteArray& name, std::int32_t score,
                 const QByteArray& date);
