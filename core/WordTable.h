// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>

#include "ShortString.h"

// One word with the hint that the player can buy.
struct WordEntry {
    ShortString<10> Word;
    ShortString<30> Hint;

    bool isEmpty() const { return Word.isEmpty(); }
};
static_assert(sizeof(WordEntry) == 42, "WordEntry is a 42-byte file record");

constexpr int kWordCount = 20000;

// The word list: entries numbered 1 to 20000, one contiguous image of WordData.dat.
struct WordTable {
    std::array<WordEntry, kWordCount> entries{};

    WordEntry& operator[](int number) { return entries[static_cast<size_t>(number - 1)]; }
    const WordEntry& operator[](int number) const {
        return entries[static_cast<size_t>(number - 1)];
    }
    // Number of the first empty entry, or 0 when every entry holds a word.
    int firstEmptyEntry() const;
    // Number of the first entry whose word equals text byte for byte, or 0. An empty text
    // finds the first empty entry.
    int find(const QByteArray& text) const;
};
static_assert(sizeof(WordTable) == 840000, "WordTable is the 840000-byte image of WordData.dat");

// A word table in memory of its own that starts with every entry empty. Memory fresh from
// the system is zero already: the table costs nothing until it is first filled, which the
// program does when a round begins, not while its windows are made.
class ZeroedWordTable {
  public:
    ZeroedWordTable();
    ZeroedWordTable(const ZeroedWordTable&) = delete;
    ZeroedWordTable& operator=(const ZeroedWordTable&) = delete;

    WordTable& operator*() { return *table_; }

  private:
    struct Free {
        void operator()(WordTable* table) const;
    };
    std::unique_ptr<WordTable, Free> table_;
};

inline constexpr char kWordFileName[] = "WordData.dat";

void ReadWordFile(WordTable& table, const QString& exeDir);
bool WriteWordFile(const WordTable& table, const QString& exeDir);
