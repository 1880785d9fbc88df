// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The date text the high-score table stores beside a record.
#include <QTest>

#include "ShortDate.h"

class ShortDateTest : public QObject {
    Q_OBJECT
  private slots:
    void dateTextHasAFourDigitYear_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QByteArray("24.12.2025");
        QTest::newRow("no regional settings") << QLocale::c() << QByteArray("24.12.2025");
        QTest::newRow("American, cut to ten")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray("12/24/2025");
        // A longer form keeps its first ten characters.
        QTest::newRow("Hungarian, cut to ten")
            << QLocale(QLocale::Hungarian, QLocale::Hungary) << QByteArray("2025. 12. ");
        // Digits and signs without a place in Windows-1252: the German form, never '?'.
        QTest::newRow("Arabic, Egypt")
            << QLocale(QLocale::Arabic, QLocale::Egypt) << QByteArray("24.12.2025");
        QTest::newRow("Persian, Iran")
            << QLocale(QLocale::Persian, QLocale::Iran) << QByteArray("24.12.2025");
        QTest::newRow("Bangla, Bangladesh")
            << QLocale(QLocale::Bangla, QLocale::Bangladesh) << QByteArray("24.12.2025");
        QTest::newRow("Burmese, Myanmar")
            << QLocale(QLocale::Burmese, QLocale::Myanmar) << QByteArray("24.12.2025");
    }
    void dateTextHasAFourDigitYear() {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, text);
        QCOMPARE(shortDateText(locale, QDate(2025, 12, 24)), text);
    }
};

QTEST_MAIN(ShortDateTest)
#include "tst_short_date.moc"
