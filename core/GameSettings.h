#pragma once

#include <QString>
#include <cstdint>

// The two game options, as stored in Settings.dat.
struct GameSettings {
    std::uint8_t HelpMode = 0;    // 1: bought letters at random places, 2: in order
    std::uint8_t LetterOrder = 0; // 0: tiles scrambled, 1: alphabetical
};
static_assert(sizeof(GameSettings) == 2, "GameSettings is the 2-byte image of Settings.dat");

inline constexpr char kSettingsFileName[] = "Settings.dat";

void ReadSettingsFile(GameSettings& settings, const QString& exeDir);
bool WriteSettingsFile(const GameSettings& settings, const QString& exeDir);
