// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The date text the high-score table stores beside a record.
#include <QTest>

#include "ShortDate.h"

// Formats one date, 24 December 2025, under three locales and compares the returned bytes exactly,
// so order of day and month, separators and the four-digit year all count.
class ShortDateTest : public QObject {
    Q_OBJECT
  private slots:
    void dateTextHasAFourDigitYear_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QByteArray("24.12.2025");
        QTest::newRow("no regional settings") << QLocale::c() << QByteArray("24.12.2025");
        // Month first, with slashes: two digits, two digits and four, plus two separators, make
        // ten characters.
        QTest::newRow("American, cut to ten")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray("12/24/2025");
    }
    void dateTextHasAFourDigitYear() {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, text);
        QCOMPARE(shortDateText(locale, QDate(2025, 12, 24)), text);
    }
};

QTEST_MAIN(ShortDateTest)
#include "tst_short_date.moc"
