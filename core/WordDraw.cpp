// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WordDraw.h"

#include <QVector>

#include "RandomSource.h"
#include "WordTable.h"

// Gathers the unmarked entries and draws one of them, so the marks in usedWords must last between
// calls and have a bit for each entry number, counted from 1.
int drawWord(const WordTable& table, QBitArray& usedWords, RandomSource& random) {
    const int firstEmpty = table.firstEmptyEntry();
    // A first empty entry of 5 leaves 4 playable; 0 means none is empty.
    const int playable = firstEmpty == 0 ? kWordCount : firstEmpty - 1;
    if (playable == 0)
        return 0;
    QVector<int> unplayed;
    for (int k = 1; k <= playable; ++k)
        if (!usedWords.testBit(k))
            unplayed.append(k);
    if (unplayed.isEmpty()) {
        for (int k = 1; k <= playable; ++k)
            usedWords.clearBit(k);
        // Goes only one call deep, since the cleared marks leave at least one entry to draw.
        return drawWord(table, usedWords, random);
    }
    const int number = unplayed[random.between(0, static_cast<int>(unplayed.size()) - 1)];
    usedWords.setBit(number);
    return number;
}
