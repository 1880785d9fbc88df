// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBitArray>

class RandomSource;
struct WordTable;

// Draws the number of an entry not yet played in this run, uniformly among the entries
// before the first empty one whose word the tiles can lay, and marks it played. When every
// such entry has been played the marks are cleared and the list starts over. Returns 0 when
// the list has no word the tiles can lay.
int drawWord(const WordTable& table, QBitArray& usedWords, RandomSource& random);
