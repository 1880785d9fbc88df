// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>

#include "WordTable.h"

// The word list as editable text: one entry a line, "word<TAB>hint", UTF-8. This is how the
// default list lives in the repository and how a player backs up and edits WordData.dat.

// A word list read from text. The table is only meant to be written when errors is empty.
struct ParsedWordList {
    std::unique_ptr<WordTable> table; // packed: entries 1..count in line order, the rest empty
    int count = 0;
    QStringList errors; // every fault found, each as "<source>:<line>: <what is wrong>"
};

// Reads the whole text and reports every line that would not make a playable entry, not just
// the first. sourceName only labels the messages.
ParsedWordList parseWordList(const QByteArray& utf8Text, const QString& sourceName);

// The non-empty entries of the table in table order, as UTF-8 text that parseWordList reads
// back into the same entries.
QByteArray formatWordList(const WordTable& table);

// What is wrong with a WordData.dat file: wrong size, gaps, unplayable words, duplicates,
// length bytes above the field capacity, hints that an exported list cannot carry.
struct WordFileCheck {
    QStringList problems; // empty when the file is clean
    // What a player's own list may want but a shipped one must not: words laid with the same
    // tiles (anagrams), where laying the other word is answered as wrong.
    QStringList warnings;
    int words = 0; // non-empty entries among the first 20000
};
// fileStart is the start of the file (the game never reads past 840000 bytes); fileSize is
// the size of the whole file, or -1 when fileStart is the whole file.
WordFileCheck checkWordFile(const QByteArray& fileStart, qint64 fileSize = -1);

// The three commands of mirelo-words. Each returns the process exit code: 0 on success,
// 1 when the input is faulty or a file cannot be read or written. Messages go to err;
// the exported list and the check results go to out.
int importWordListFile(const QString& tsvPath, const QString& datPath, QIODevice& err);
int exportWordListFile(const QString& datPath, QIODevice& out, QIODevice& err);
int checkWordListFile(const QString& datPath, QIODevice& out, QIODevice& err);

// Exit code for a command line that names no known command or has the wrong arguments.
constexpr int kUsageExitCode = 2;
QString wordToolUsage();
