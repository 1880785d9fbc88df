// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WordDraw.h"

#include <QVector>

#include "PlayableWord.h"
#include "RandomSource.h"
#include "WordTable.h"

int drawWord(const WordTable& table, QBitArray& usedWords, RandomSource& random) {
    const int firstEmpty = table.firstEmptyEntry();
    const int listed = firstEmpty == 0 ? kWordCount : firstEmpty - 1;
    // A word with a character that lays no tile would deal a round nobody can solve. It
    // stays in the list as the player stored it, and is passed over like a played word.
    QVector<int> playable;
    for (int k = 1; k <= listed; ++k)
        if (isPlayableWord(table[k].Word.bytes()))
            playable.append(k);
    if (playable.isEmpty())
        return 0;
    QVector<int> unplayed;
    for (int k : playable)
        if (!usedWords.testBit(k))
            unplayed.append(k);
    if (unplayed.isEmpty()) {
        for (int k = 1; k <= listed; ++k)
            usedWords.clearBit(k);
        unplayed = playable;
    }
    const int number = unplayed[random.between(0, static_cast<int>(unplayed.size()) - 1)];
    usedWords.setBit(number);
    return number;
}
