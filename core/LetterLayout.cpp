// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LetterLayout.h"

#include <algorithm>

#include "GermanOrder.h"
#include "LetterIndex.h"
#include "RandomSource.h"

// Both layouts give one LetterIndex value for each character of the word and differ only in how
// they order the characters.
QVector<int> scrambledLayout(const QByteArray& word, RandomSource& random) {
    const int n = static_cast<int>(word.size());
    QVector<bool> taken(n + 1, false);
    QVector<int> layout;
    for (int c = 1; c <= n; ++c) {
        int p;
        // A taken position is drawn again, which keeps the choice among the free ones uniform. One
        // is always free, as only c - 1 of the n are taken.
        do
            p = random.between(1, n);
        while (taken[p]);
        taken[p] = true;
        layout.append(LetterIndex(word[p - 1]));
    }
    return layout;
}

QVector<int> alphabeticalLayout(const QByteArray& word) {
    QByteArray letters = word;
    // Sorted as characters, since by LetterIndex "Ä" (26) would follow "Z": "BÄA" becomes 0, 26,
    // 1.
    std::stable_sort(letters.begin(), letters.end(),
                     [](char a, char b) { return germanSortKey(a) < germanSortKey(b); });
    QVector<int> layout;
    for (char c : letters)
        layout.append(LetterIndex(c));
    return layout;
}
