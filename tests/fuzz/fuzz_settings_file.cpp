// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as Settings.dat: the reader takes at most two of them, and what the settings
// window writes back is the two bytes in memory, read back unchanged.
#include <cstring>

#include "FuzzFile.h"
#include "GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeInput(QString::fromLatin1(kSettingsFileName), data, size);

    // Start from options that the file must overwrite, so a short read shows.
    GameSettings settings{7, 9};
    ReadSettingsFile(settings, fuzzDataFolder());
    FUZZ_CHECK(settings.HelpMode == (size >= 1 ? data[0] : 7));
    FUZZ_CHECK(settings.LetterOrder == (size >= 2 ? data[1] : 9));

    FUZZ_CHECK(WriteSettingsFile(settings, fuzzDataFolder()));
    const QByteArray written = fileBytes(QString::fromLatin1(kSettingsFileName));
    FUZZ_CHECK(written.size() == 2);
    FUZZ_CHECK(std::memcmp(written.constData(), &settings, 2) == 0);

    GameSettings again{};
    ReadSettingsFile(again, fuzzDataFolder());
    FUZZ_CHECK(again.HelpMode == settings.HelpMode && again.LetterOrder == settings.LetterOrder);
    return 0;
}
