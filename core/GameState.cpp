// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameState.h"

#include "Windows1252.h"

namespace {

constexpr char kHintPrefix[] = "Hinweis: ";
constexpr int kHintMessageLength = 39;
// The - 1 drops the terminating zero: 9 characters of prefix leave 30 for the hint.
static_assert(kHintMessageLength == sizeof kHintPrefix - 1 + sizeof(WordEntry::Hint.chars),
              "the prefix and the longest hint");

} // namespace

void GameState::startStatusBlink(const QByteArray& message) {
    setStatusMessage(message);
    statusBlinks = 0;
}

GameState::StatusBlink GameState::statusBlinkTick() {
    // Starting from a blank line, the message shows on steps 1, 3 and 5 and step 6 blanks it;
    // starting from a filled line, the order is reversed and the message stays.
    const bool last = ++statusBlinks == 6;
    if (statusLine.isEmpty()) {
        statusLine = fromWindows1252(StatusMessage);
        return {true, last};
    }
    statusLine.clear();
    return {false, last};
}

bool GameState::countDown() {
    --RoundPoints;
    // True only on the step that lands on 0; a further call goes negative and returns false.
    return RoundPoints == 0;
}

QByteArray GameState::hintMessage(const QByteArray& hint) {
    return (QByteArray(kHintPrefix) + hint).left(kHintMessageLength);
}

int GameState::lettersBought() const {
    int bought = 0;
    // Prices 2, 4 and 8 mean 0, 1 and 2 letters bought; the bound keeps the shift count valid.
    while ((2 << bought) < LetterPrice && bought < 31)
        ++bought;
    return bought;
}

void GameState::sellHint() {
    Score -= kHintPrice;
    startStatusBlink(hintMessage(WordTable[CurrentWord].Hint.bytes()));
    hintForSale = false;
}

int GameState::sellLetter() {
    const int n = static_cast<int>(roundWord.size());
    const int bought = lettersBought();
    // With five letters, the sale made at bought = 4 still goes through but is the last.
    if (bought + 1 >= n)
        lettersForSale = false;
    if (bought >= n)
        return -1;
    Score -= LetterPrice;
    LetterPrice *= 2;
    return bought;
}
