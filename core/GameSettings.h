// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

// The values the settings window writes. A file may hold any byte: every HelpMode but
// kHelpAtRandomPlaces reveals in order, every LetterOrder but kLettersAlphabetical scrambles.
constexpr std::uint8_t kHelpAtRandomPlaces = 1; // bought letters at random places
constexpr std::uint8_t kHelpInOrder = 2;        // bought letters from the first on
constexpr std::uint8_t kLettersScrambled = 0;
constexpr std::uint8_t kLettersAlphabetical = 1;

// The two game options, as stored in Settings.dat.
struct GameSettings {
    std::uint8_t HelpMode = 0;    // kHelpAtRandomPlaces or kHelpInOrder
    std::uint8_t LetterOrder = 0; // kLettersScrambled or kLettersAlphabetical
};
static_assert(sizeof(GameSettings) == 2, "GameSettings is the 2-byte image of Settings.dat");

inline constexpr char kSettingsFileName[] = "Settings.dat";

void ReadSettingsFile(GameSettings& settings, const QString& exeDir);
bool WriteSettingsFile(const GameSettings& settings, const QString& exeDir);
