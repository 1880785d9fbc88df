// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixtures.h"

#include <QFile>

// Replaces a file that already exists. When the file cannot be opened nothing is written and the
// test is not told.
void TempExeDir::write(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// A missing file and an empty one both give an empty array.
QByteArray TempExeDir::read(const QString& name) const {
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Words are numbered from 1, so entry 0 stays blank. The words must fit in the table after it.
WordTable makeWordTable(const QVector<std::pair<QString, QString>>& words) {
    WordTable table{};
    int k = 1;
    for (const auto& [word, hint] : words) {
        table[k].Word.setText(word);
        table[k].Hint.setText(hint);
        ++k;
    }
    return table;
}

QVector<std::pair<QString, QString>> numberedWords(int count) {
    QVector<std::pair<QString, QString>> words;
    // Letters, not digits: a digit lays no tile, and such a word is never dealt.
    for (int i = 0; i < count; ++i) {
        QString word = QStringLiteral("W");
        // Builds the letters from the last to the first, each inserted right after the W. The - 1
        // is there because no letter stands for zero: 25 gives WZ, 26 gives A and then n = 0,
        // another A, so WAA, and 27 gives WAB.
        for (int n = i;; n = n / 26 - 1) {
            word.insert(1, QChar(u'A' + n % 26));
            if (n < 26)
                break;
        }
        words.append({word, QStringLiteral("Hinweis")});
    }
    return words;
}

// Slots and tiles count from 1, the list from 0. A skipped tile keeps the letter it had.
void putLettersInSlots(Board& board, const QVector<int>& letters) {
    for (int p = 1; p <= letters.size(); ++p) {
        if (letters[p - 1] == kNoLetter)
            continue;
        board.putLetter(p, letters[p - 1]);
        board.pickUp(p);
        board.snapInto(p);
        board.putDown();
    }
}

void spellWordOnBoard(Board& board, const QByteArray& word) {
    // The hand is emptied first, since the loop below picks up tiles itself.
    if (board.PickedTile() > 0)
        board.sendHome();
    for (int j = 1; j <= Board::kColumns; ++j) {
        if (const int c = board.tileInSlot(j); c > 0) {
            board.pickUp(c);
            board.sendHome();
        }
        board.releaseSlot(j);
    }
    for (int p = 1; p <= word.size(); ++p) {
        const int letter = LetterIndex(word[p - 1]);
        int column = 0;
        // Runs from right to left without stopping, so the last match is the leftmost. Asking for
        // slot 0 passes over tiles already placed, so a double letter needs two tiles.
        for (int c = Board::kColumns; c >= 1; --c)
            if (letter != kNoLetter && board.tile(c).letter == letter && board.tile(c).slot == 0)
                column = c; // the leftmost, shown or not
        if (column == 0)
            continue;
        board.pickUp(column);
        board.snapInto(p);
        board.putDown();
    }
}

// Each cue adds exactly one letter, unknown ones included, so positions in the text match
// positions in the list.
QString cueLetters(const QVector<Cue>& cues) {
    QString letters;
    for (const Cue cue : cues) {
        switch (cue) {
        case Cue::PickUp:
            letters += u'u';
            break;
        case Cue::PutDown:
            letters += u'd';
            break;
        case Cue::SendHome:
            letters += u'h';
            break;
        case Cue::WrongWord:
            letters += u'x';
            break;
        case Cue::KeyRefused:
            letters += u'r';
            break;
        case Cue::Solved:
            letters += u's';
            break;
        case Cue::NewWord:
            letters += u'n';
            break;
        case Cue::Button:
            letters += u'm';
            break;
        case Cue::MenuItem:
            letters += u'b';
            break;
        default:
            letters += u'?';
        }
    }
    return letters;
}
