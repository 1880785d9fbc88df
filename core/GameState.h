// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "Board.h"
#include "GameSettings.h"
#include "ScoreTable.h"
#include "WordTable.h"

// Everything the game remembers during one run of the program: the tables, the round's
// numbers, the board and what the main window's status line, countdown and score show.
// The main window owns one; the other windows get it by reference. All of it starts zero
// or empty.
struct GameState {
    ZeroedWordTable wordTableMemory;
    ::WordTable& WordTable = *wordTableMemory;
    ::GameSettings GameSettings{};
    ::ScoreTable ScoreTable{};

    std::int32_t CurrentWord = 0; // entry of the round's word, 0 before the first round
    std::int32_t Round = 0;       // the round that round setup lays out next
    std::int32_t Score = 0;
    std::int32_t RoundPoints = 0; // the countdown, and what a solved word earns
    std::int32_t LetterPrice = 0;
    QByteArray StatusMessage;            // Windows-1252, at most 255 characters
    QString ExeDir;                      // of the data files, with its trailing separator
    QBitArray UsedWords{kWordCount + 1}; // bit k: entry k was played in this run

    // A table whose last save failed holds what its file lacks. It is not read from the
    // file again until a save succeeds, so the change lasts until the program ends.
    bool WordTableUnsaved = false;
    bool SettingsUnsaved = false;
    bool ScoreTableUnsaved = false;

    // The round's word, upper-cased for the check. The word list keeps the word as it is:
    // an unsaved list is shown and saved again later.
    QByteArray roundWord;
    ::Board board;

    // The welcome screen with its animation; a round; or the finished game, from the
    // check that found the tenth word until the welcome screen is back, when the tiles,
    // score and help stay as they are.
    enum class Phase { Welcome, Playing, GameEnding };
    Phase phase = Phase::Welcome;

    QString statusLine;          // what the status line shows now
    int statusBlinks = 0;        // steps of the status line's blink so far
    bool countdownShown = false; // the countdown shows RoundPoints, or nothing
    bool scoreShown = false;     // the score display shows Score, or nothing
    bool hintForSale = false;
    bool lettersForSale = false;
    bool abortOffered = false; // the menu's abort can be chosen (it is greyed at the game's end)
    bool praising = false;     // the status line praises a solved word while its box is open

    void setStatusMessage(const QByteArray& text) { StatusMessage = text.left(255); }

    // The status line blinks `message` from its first step.
    void startStatusBlink(const QByteArray& message);
    struct StatusBlink {
        bool shown; // the message came on (and its cue sounds); otherwise the line went blank
        bool last;  // the blink ends with this step
    };
    StatusBlink statusBlinkTick();

    // One second of the countdown; true when it reaches 0.
    bool countDown();

    // The round's hint, sold for 20 points: the status line blinks it, cut to the prefix and
    // the longest hint a word file holds, and it is not for sale again this round.
    static constexpr int kHintPrice = 20;
    static QByteArray hintMessage(const QByteArray& hint);
    void sellHint();

    // How many letters this round's LetterPrice says were bought already.
    int lettersBought() const;
    // Sells the next letter of the round's word for LetterPrice, which then doubles, and
    // returns how many were bought before it; the last letter the word allows takes the
    // letters off sale. Returns -1, selling nothing, when every letter is shown already.
    int sellLetter();
};
