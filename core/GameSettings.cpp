// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSettings.h"

#include "DataFile.h"

// The file name is appended directly, so exeDir must end in a separator. A one-byte file sets
// HelpMode and leaves LetterOrder alone.
void ReadSettingsFile(GameSettings& settings, const QString& exeDir) {
    readFileImage(exeDir + QLatin1String(kSettingsFileName), &settings, sizeof settings);
}

bool WriteSettingsFile(const GameSettings& settings, const QString& exeDir) {
    return writeFileImage(exeDir + QLatin1String(kSettingsFileName), &settings, sizeof settings);
}
