/*
 * Ranks results in memory and moves the whole table to and from disk as one raw image, so the
 * layout of ScoreTable is the file format.
 */
#include "scores/ScoreTable.h"

#include "game/DataFile.h"

void ReadScoreFile(ScoreTable& table, const QString& exeDir) {
    readFileImage(exeDir + kScoreFileName, &table, sizeof table);
}

bool WriteScoreFile(const ScoreTable& table, const QString& exeDir) {
    return writeFileImage(exeDir + kScoreFileName, &table, sizeof table);
}

bool ScoreQualifies(const ScoreTable& table, std::int32_t score) {
    return score >= table[kScoreRanks].Points;
}

bool InsertScore(ScoreTable& table, const QByteArray& name, std::int32_t score,
                 const QByteArray& date) {
    int rank = 1;
    // Equal points stop the search, so a tie places the new result above the older one.
    while (rank <= kScoreRanks && score < table[rank].Points)
        ++rank;
    if (rank > kScoreRanks)
        return false;
    // Runs from the bottom up, so no row is overwritten before it has been copied.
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
