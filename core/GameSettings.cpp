#include "GameSettings.h"

#include "DataFile.h"

void ReadSettingsFile(GameSettings& settings, const QString& exeDir) {
    readFileImage(exeDir + kSettingsFileName, &settings, sizeof settings);
}

bool WriteSettingsFile(const GameSettings& settings, const QString& exeDir) {
    return writeFileImage(exeDir + kSettingsFileName, &settings, sizeof settings);
}
