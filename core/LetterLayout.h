// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QVector>

class RandomSource;

// The letters of an upper-cased word in the order the tiles show them, as LetterIndex
// values (kNoLetter for a character without a picture).

// Scrambled: column c shows the letter at a position drawn uniformly among those not yet
// handed out; every arrangement, the word's own included, can come.
QVector<int> scrambledLayout(const QByteArray& word, RandomSource& random);

// Alphabetical in German order; equal letters keep their order in the word.
QVector<int> alphabeticalLayout(const QByteArray& word);
