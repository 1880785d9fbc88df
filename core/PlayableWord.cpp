// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayableWord.h"

#include <QList>
#include <algorithm>

#include "LetterIndex.h"
#include "Windows1252.h"

bool isPlayableWord(const QByteArray& word) {
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), isPlayableCharacter);
}

QString charactersWithoutTile(const QString& text) {
    QString missing;
    for (char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // A character the code page lacks would be stored as '?', which lays no tile either.
        const QByteArray stored = toWindows1252(character);
        const bool laysTile = stored.size() == 1 && isPlayableCharacter(stored.at(0)) &&
                              fromWindows1252(stored) == character;
        if (!laysTile && !missing.contains(character))
            missing += character;
    }
    return missing;
}

int letterOfTypedCharacter(QChar c) {
    const char16_t u = c.toUpper().unicode();
    // Below 0x100 Unicode and Windows-1252 agree on every letter a tile shows.
    return u < 0x100 ? LetterIndex(static_cast<char>(u)) : kNoLetter;
}
