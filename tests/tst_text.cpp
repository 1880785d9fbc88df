// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Unicode on screen, Windows-1252 in the files, and the German alphabetical order.
#include <QTest>

#include "GermanOrder.h"
#include "Windows1252.h"

// Runs the text helpers through table-driven tests: text to Windows-1252 bytes and back,
// upper-casing of plain letters, and the German order. Qt Test calls a slot once for each row of
// its "_data" partner, and QFETCH reads the columns by name, so names and types must agree in
// both. The ordering rows hold bytes already encoded, because germanLess compares those and not
// QString.
class TextTest : public QObject {
    Q_OBJECT
  private slots:
    void encoding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("Haus") << QByteArray("Haus");
        QTest::newRow("umlauts") << QStringLiteral("ÄÖÜäöüß")
                                 << QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF");
        QTest::newRow("euro sign from the 0x80 block") << QStringLiteral("€") << QByteArray("\x80");
        // Ł and ź have no byte in the code page and become "?", while ó is 0xF3. The literal is
        // split because a "d" right after \xF3 would count as a further hex digit.
        QTest::newRow("outside the code page") << QStringLiteral("Łódź")
                                               << QByteArray("?\xF3"
                                                             "d?");
        // In a QString this emoji is a surrogate pair, two code units, yet it must give one "?"
        // and not two.
        QTest::newRow("emoji is one question mark") << QString::fromUtf8("a\xF0\x9F\x98\x80"
                                                                         "b")
                                                    << QByteArray("a?b");
    }
    void encoding() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toWindows1252(text), bytes);
    }

    void everyByteRoundTrips() {
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, static_cast<char>(b));
            // Bytes without an assigned character, such as 0x81, must survive too, so no two bytes
            // may decode to the same text.
            QCOMPARE(toWindows1252(fromWindows1252(one)), one);
        }
    }

    void upperCasingTouchesOnlyAtoZ() {
        QCOMPARE(upperCaseAsciiLetters("b\xE4r-xyz\xDF"), QByteArray("B\xE4R-XYZ\xDF"));
    }

    void germanOrder_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("A before Ä") << QByteArray("A") << QByteArray("\xC4");
        QTest::newRow("Ä before B") << QByteArray("\xC4") << QByteArray("B");
        QTest::newRow("small ä before B") << QByteArray("\xE4") << QByteArray("B");
        QTest::newRow("O before Ö before P") << QByteArray("\xD6") << QByteArray("P");
        QTest::newRow("U before Ü") << QByteArray("U") << QByteArray("\xDC");
        QTest::newRow("Ü before V") << QByteArray("\xFC") << QByteArray("V");
        QTest::newRow("case ignored: apfel before Birne")
            << QByteArray("apfel") << QByteArray("Birne");
        QTest::newRow("prefix first") << QByteArray("Hau") << QByteArray("Haus");
        // The words are equal when case is ignored; the capital then breaks the tie.
        QTest::newRow("Haus before haus") << QByteArray("Haus") << QByteArray("haus");
        QTest::newRow("letters before other characters") << QByteArray("Z") << QByteArray("-");
    }
    void germanOrder() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QVERIFY(germanLess(before, after));
        // A sort needs a strict order: a comparison that is true both ways round would pass the
        // first check alone.
        QVERIFY(!germanLess(after, before));
    }
};

QTEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
