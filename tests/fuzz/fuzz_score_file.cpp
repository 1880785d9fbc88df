// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as Rekorde.dat: the reader takes them, the record rules work on whatever order
// and lengths the file brings, and a rewritten file reads back byte for byte.
#include <algorithm>
#include <cstring>
#include <limits>

#include "FuzzFile.h"
#include "ScoreTable.h"

namespace {

QByteArray imageOf(const ScoreTable& table) {
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
}

// The name that the new-record dialog would store; taken from the input so that it can be
// empty, long or full of bytes without a letter.
QByteArray nameFrom(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data),
                      static_cast<int>(std::min<std::size_t>(size, 13)));
}

void insertAndSave(const ScoreTable& read, std::int32_t score, const QByteArray& name) {
    ScoreTable table = read;
    const bool qualifies = ScoreQualifies(table, score);
    const bool placed = InsertScore(table, name, score, QByteArray("24.12.2025"));
    // Rank 10 alone decides a record; placing searches from rank 1, so in a file whose
    // ranks are out of order a score may be placed that is no record, never the reverse.
    FUZZ_CHECK(!qualifies || placed);
    if (!placed) {
        FUZZ_CHECK(imageOf(table) == imageOf(read));
        return;
    }
    int rank = 1;
    while (score < read[rank].Points)
        ++rank;
    FUZZ_CHECK(table[rank].Points == score);
    FUZZ_CHECK(table[rank].Name.bytes() == name.left(10));
    FUZZ_CHECK(table[rank].Date.bytes() == "24.12.2025");
    for (int r = 1; r < rank; ++r)
        FUZZ_CHECK(std::memcmp(&table[r], &read[r], sizeof(ScoreEntry)) == 0);
    for (int r = rank + 1; r <= kScoreRanks; ++r) {
        FUZZ_CHECK(table[r].Points == read[r - 1].Points);
        FUZZ_CHECK(table[r].Name.bytes() == read[r - 1].Name.bytes());
        FUZZ_CHECK(table[r].Date.bytes() == read[r - 1].Date.bytes());
    }

    // What OK in the dialog does next: rewrite the file, which must read back unchanged.
    FUZZ_CHECK(WriteScoreFile(table, fuzzDataFolder()));
    FUZZ_CHECK(fileBytes(QLatin1String(kScoreFileName)) == imageOf(table));
    ScoreTable again{};
    ReadScoreFile(again, fuzzDataFolder());
    FUZZ_CHECK(imageOf(again) == imageOf(table));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeInput(QLatin1String(kScoreFileName), data, size);

    ScoreTable table{}; // the table of a program that has just started
    ReadScoreFile(table, fuzzDataFolder());
    const QByteArray image = imageOf(table);
    const std::size_t read = std::min(size, sizeof(ScoreTable));
    FUZZ_CHECK(std::memcmp(image.constData(), data, read) == 0);
    for (std::size_t i = read; i < sizeof(ScoreTable); ++i)
        FUZZ_CHECK(image[static_cast<int>(i)] == 0);
    for (const ScoreEntry& entry : table.entries) {
        FUZZ_CHECK(entry.Name.size() <= 10 && entry.Date.size() <= 10);
        FUZZ_CHECK(entry.Name.text().size() == entry.Name.size());
    }

    // The scores at the edges of every rank, and the extremes of a game's total.
    const QByteArray name = nameFrom(data, size);
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    insertAndSave(table, lowest, name);
    insertAndSave(table, highest, name);
    insertAndSave(table, 0, name);
    for (int rank = 1; rank <= kScoreRanks; ++rank) {
        const std::int32_t points = table[rank].Points;
        insertAndSave(table, points, name);
        if (points != lowest)
            insertAndSave(table, points - 1, name);
    }
    return 0;
}
