// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScoreTable.h"

#include "DataFile.h"

void ReadScoreFile(ScoreTable& table, const QString& exeDir) {
    readFileImage(exeDir + QLatin1String(kScoreFileName), &table, sizeof table);
}

bool WriteScoreFile(const ScoreTable& table, const QString& exeDir) {
    return writeFileImage(exeDir + QLatin1String(kScoreFileName), &table, sizeof table);
}

bool ScoreQualifies(const ScoreTable& table, std::int32_t score) {
    return score >= table[kScoreRanks].Points;
}

bool InsertScore(ScoreTable& table, const QByteArray& name, std::int32_t score,
                 const QByteArray& date) {
    // The first rank reached wins even in a file whose ranks are out of order.
    int rank = 1;
    while (rank <= kScoreRanks && score < table[rank].Points)
        ++rank;
    if (rank > kScoreRanks)
        return false;
    // Field by field rather than whole records: the alignment bytes stay with their
    // place, and the character bytes past a shorter text keep the old occupant's.
    for (int k = kScoreRanks - 1; k >= rank; --k) {
        table[k + 1].Name.assign(table[k].Name.bytes());
        table[k + 1].Date.assign(table[k].Date.bytes());
        table[k + 1].Points = table[k].Points;
    }
    table[rank].Name.assign(name);
    table[rank].Date.assign(date);
    table[rank].Points = score;
    return true;
}
