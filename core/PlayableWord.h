// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Which words the tiles can lay. isPlayableCharacter (LetterIndex.h) says it for one
// character, and these apply it to a word, for the word editor, the draw and mirelo-words
// alike: a word the editor takes is a word the draw deals, and the other way round.

// True when the stored word (Windows-1252) has a character and every one lays a tile.
bool isPlayableWord(const QByteArray& word);

// The characters of a typed text that lay no tile, each once, in the order they first come:
// "ß", digits, "é", and whatever the word file cannot hold at all. Empty when all lay one.
QString charactersWithoutTile(const QString& text);

// The LetterIndex of a character the player types, in either case: "A"-"Z" and the three
// umlauts; kNoLetter for every other character ("ß", "é", digits).
int letterOfTypedCharacter(QChar c);
