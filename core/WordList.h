// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <memory>

#include "WordTable.h"

// The word editor's operations on the word table. All texts are the table's own
// Windows-1252 bytes and every comparison is byte for byte, so "Haus" and "haus" are two
// different words.

// Below this many characters a new word gets a word of advice before it is stored.
constexpr int kAdvisedWordLength = 5;

// Number of the first entry whose word equals text exactly, or 0. Later entries with the
// same word are never reached; an empty text finds the first empty entry.
inline int lookupWord(const WordTable& table, const QByteArray& text) {
    return table.find(text);
}

// Every non-empty word that begins with prefix, from all 20000 entries (words behind a gap
// included), once per entry that holds it, in German alphabetical order. An empty prefix
// gives every word.
QList<QByteArray> wordsWithPrefix(const WordTable& table, const QByteArray& prefix);

// The words of a table in German order, sorted once and reused while the table stays byte
// for byte the same. A key release in the word field then only filters a sorted list
// instead of sorting up to 20000 words again; comparing the table with the copy the order
// was made from costs about as much as reading it once.
class SortedWords {
  public:
    SortedWords();
    ~SortedWords();
    // The same words in the same order as wordsWithPrefix(table, prefix).
    QList<QByteArray> withPrefix(const WordTable& table, const QByteArray& prefix);

  private:
    std::unique_ptr<WordTable> sortedFrom_; // the table as it was when all_ was sorted
    QList<QByteArray> all_;
};

// Number of entries that hold a word, wherever they stand.
int countWords(const WordTable& table);

// Writes word and hint, each cut to its field, into the entry. Only the length bytes and
// the characters are written: the file keeps whatever stood behind them before.
void storeEntry(WordEntry& entry, const QByteArray& word, const QByteArray& hint);

// What "Speichern" does with the word field's text.
struct SavePlan {
    enum Kind {
        ReplaceHint, // the word is in the table: its first entry gets the new hint
        AddWord,     // a new word for the first empty entry
        TableFull,   // a new word, but all 20000 entries hold words
    };
    Kind kind;
    int entry;            // the entry to store into; 0 when the table is full
    bool adviseShortWord; // a new word shorter than kAdvisedWordLength
};
SavePlan planSave(const WordTable& table, const QByteArray& word);

// Removes every entry whose word equals word exactly. Each removal moves the entries
// behind it up one place and empties entry 20000, and the entry that moves into the
// examined place is examined too, so neighbours with the same word all go. Returns the
// number of entries removed.
int deleteWord(WordTable& table, const QByteArray& word);
