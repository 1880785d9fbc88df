// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShortDate.h"

#include <QString>

#include "Windows1252.h"

QByteArray todayAsShortDate() {
    return shortDateText(QLocale::system(), QDate::currentDate());
}

// The table's date column holds ten characters, just right for "24.12.2025". Qt's short
// formats often give the year in two digits where a player expects four, and a program
// started without regional settings would write an English date.
QByteArray shortDateText(QLocale locale, const QDate& date) {
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::German, QLocale::Germany);
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return toWindows1252(locale.toString(date, format)).left(10);
}
