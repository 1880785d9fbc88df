// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "GameSettings.h"
#include "ScoreTable.h"
#include "WordTable.h"

// Everything the game remembers during one run of the program. The main window owns one;
// the other windows get it by reference. All of it starts zero or empty.
struct GameState {
    ::WordTable WordTable{};
    ::GameSettings GameSettings{};
    ::ScoreTable ScoreTable{};

    std::int32_t CurrentWord = 0; // entry of the round's word, 0 before the first round
    std::int32_t Round = 0;       // the round that round setup lays out next
    std::int32_t Score = 0;
    std::int32_t RoundPoints = 0; // the countdown, and what a solved word earns
    std::int32_t LetterPrice = 0;
    std::int32_t PickedTile = 0;         // column of the carried tile, 0 = none
    std::int32_t TargetSlot = 0;         // column of the slot the carried tile sits in, 0 = none
    QByteArray StatusMessage;            // Windows-1252, at most 255 characters
    QString ExeDir;                      // of the data files, with its trailing separator
    QBitArray UsedWords{kWordCount + 1}; // bit k: entry k was played in this run

    // A table whose last save failed holds what its file lacks. It is not read from the
    // file again until a save succeeds, so the change lasts until the program ends.
    bool WordTableUnsaved = false;
    bool SettingsUnsaved = false;
    bool ScoreTableUnsaved = false;

    void setStatusMessage(const QByteArray& text) { StatusMessage = text.left(255); }
};
