// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenText.h"

#include "LetterIndex.h"
#include "Windows1252.h"

// Builds the German phrases from letter numbers, slot numbers and counts. Tile and slot texts both
// take their letter from here, and its empty result selects their wording without a letter.
QString spokenLetter(int letterIndex) {
    const char letter = LetterCharacter(letterIndex);
    // 26 becomes the byte C4 and then "Ä"; -1 gives an empty string.
    return letter == '\0' ? QString() : fromWindows1252(QByteArray(1, letter));
}

QString spokenTile(int letterIndex, TilePlace place, int slot) {
    const QString letter = spokenLetter(letterIndex);
    QString text = letter.isEmpty() ? QStringLiteral("Stein ohne Buchstaben")
                                    : QStringLiteral("Buchstabe ") + letter;
    // A tile at home adds nothing, and slot is read only for InSlot, so its default 0 goes
    // unspoken elsewhere.
    if (place == TilePlace::Carried)
        text += QStringLiteral(", aufgenommen");
    else if (place == TilePlace::InSlot)
        text += QStringLiteral(", in Feld %1").arg(slot);
    return text;
}

QString spokenSlot(int slot, int tileLetterIndex, const QString& revealed) {
    const QString field = QStringLiteral("Feld %1: ").arg(slot);
    const QString letter = spokenLetter(tileLetterIndex);
    if (!letter.isEmpty())
        return field + letter;
    if (!revealed.isEmpty())
        return field + QStringLiteral("gekaufter Buchstabe ") + revealed;
    return field + QStringLiteral("leer");
}

QString spokenCountdown(int seconds) {
    return QStringLiteral("Zeit: %1").arg(seconds);
}

QString spokenScore(int points) {
    return QStringLiteral("Punkte: %1").arg(points);
}

bool countdownAnnounced(int seconds) {
    // 20, 10 and 5 down to 0 are told; 19 and 6 are not.
    return seconds % 10 == 0 || seconds <= 5;
}
