// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of the board and the round.
#include <QtTest>

#include "LetterIndex.h"
#include "SpokenText.h"

// Compares the German phrases built for tiles, slots, countdown and score with their exact
// wording, so a changed word, comma or space in a phrase fails here. QtTest runs each `_data` slot
// first and then calls the slot of the same name once per row. The column names and types set up
// there must match the QFETCH lines that read them. The countdown and score checks need no table
// and call the functions directly.
class SpokenTextTest : public QObject {
    Q_OBJECT

  private slots:
    void tiles_data();
    void tiles();
    void fields_data();
    void fields();
    void countdownAndScore();
    void countdownIsToldAtTensAndTheLastFive();
};

void SpokenTextTest::tiles_data() {
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("spoken");
    // The place travels through the table as an int, and tiles() casts it back to TilePlace.
    const int home = static_cast<int>(TilePlace::Home);
    const int carried = static_cast<int>(TilePlace::Carried);
    const int inSlot = static_cast<int>(TilePlace::InSlot);
    // Letters are indices from 0: A is 0, U is 20, Z is 25. The slot number is spoken only for a
    // tile lying in a slot; the other rows pass 0.
    QTest::newRow("A at home") << 0 << home << 0 << QStringLiteral("Buchstabe A");
    QTest::newRow("Z at home") << 25 << home << 0 << QStringLiteral("Buchstabe Z");
    QTest::newRow("Ä") << kLetterAe << home << 0 << QStringLiteral("Buchstabe Ä");
    QTest::newRow("Ö") << kLetterOe << home << 0 << QStringLiteral("Buchstabe Ö");
    QTest::newRow("Ü carried") << kLetterUe << carried << 0
                               << QStringLiteral("Buchstabe Ü, aufgenommen");
    QTest::newRow("U in slot 2") << 20 << inSlot << 2 << QStringLiteral("Buchstabe U, in Feld 2");
    QTest::newRow("no letter") << kNoLetter << home << 0 << QStringLiteral("Stein ohne Buchstaben");
    // The count itself is the first index past the last picture, so this row pins the upper bound
    // as exclusive.
    QTest::newRow("beyond the pictures")
        << kLetterPictureCount << home << 0 << QStringLiteral("Stein ohne Buchstaben");
}

void SpokenTextTest::tiles() {
    QFETCH(int, letter);
    QFETCH(int, place);
    QFETCH(int, slot);
    QFETCH(QString, spoken);
    QCOMPARE(spokenTile(letter, static_cast<TilePlace>(place), slot), spoken);
}

void SpokenTextTest::fields_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("revealed");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("a tile") << 2 << 20 << QString() << QStringLiteral("Feld 2: U");
    QTest::newRow("empty") << 3 << kNoLetter << QString() << QStringLiteral("Feld 3: leer");
    QTest::newRow("bought, no tile")
        << 4 << kNoLetter << QStringLiteral("Ö") << QStringLiteral("Feld 4: gekaufter Buchstabe Ö");
    // A tile lying in the slot covers the bought letter, on screen and for the ear.
    QTest::newRow("bought, covered")
        << 4 << kLetterOe << QStringLiteral("Ö") << QStringLiteral("Feld 4: Ö");
}

void SpokenTextTest::fields() {
    QFETCH(int, slot);
    QFETCH(int, tile);
    QFETCH(QString, revealed);
    QFETCH(QString, spoken);
    QCOMPARE(spokenSlot(slot, tile, revealed), spoken);
}

void SpokenTextTest::countdownAndScore() {
    QCOMPARE(spokenCountdown(17), QStringLiteral("Zeit: 17"));
    QCOMPARE(spokenScore(24), QStringLiteral("Punkte: 24"));
    QCOMPARE(spokenScore(-6), QStringLiteral("Punkte: -6")); // help bought on credit
}

void SpokenTextTest::countdownIsToldAtTensAndTheLastFive() {
    QList<int> told;
    // Comparing the whole list also proves the silent seconds: 55 is not told although 5 is, and
    // neither are 9 to 6.
    for (int seconds = 60; seconds >= 0; --seconds)
        if (countdownAnnounced(seconds))
            told << seconds;
    QCOMPARE(told, (QList<int>{60, 50, 40, 30, 20, 10, 5, 4, 3, 2, 1, 0}));
}

// No application object is created, so the tested functions have to work without one.
QTEST_APPLESS_MAIN(SpokenTextTest)
#include "tst_spoken_text.moc"
