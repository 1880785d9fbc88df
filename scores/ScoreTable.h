#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "game/ShortString.h"

// One high-score result, the 28-byte record of Rekorde.dat.
struct ScoreEntry {
    ShortString<10> Name;
    ShortString<10> Date;
    std::uint8_t alignment[2]; // written as memory holds them; no operation sets them
    std::int32_t Points;
};
static_assert(sizeof(ScoreEntry) == 28, "ScoreEntry is a 28-byte file record");

constexpr int kScoreRanks = 10;

// The ten best results, rank 1 first; the 280-byte image of Rekorde.dat.
struct ScoreTable {
    std::array<ScoreEntry, kScoreRanks> entries{};

    ScoreEntry& operator[](int rank) { return entries[static_cast<size_t>(rank - 1)]; }
    const ScoreEntry& operator[](int rank) const { return entries[static_cast<size_t>(rank - 1)]; }
};
static_assert(sizeof(ScoreTable) == 280, "ScoreTable is the 280-byte image of Rekorde.dat");

inline const char* kScoreFileName = "Rekorde.dat";

void ReadScoreFile(ScoreTable& table, const QString& exeDir);
bool WriteScoreFile(const ScoreTable& table, const QString& exeDir);

// A score is a record when it is not below the points of rank 10.
bool ScoreQualifies(const ScoreTable& table, std::int32_t score);

// Places the result at the first rank whose points it reaches, moving the lower ranks down
// and dropping rank 10. Name and date are Windows-1252 bytes, cut to 10. Returns false and
// changes nothing when no rank is reached.
bool InsertScore(ScoreTable& table, const QByteArray& name, std::int32_t score,
                 const QByteArray& date);
