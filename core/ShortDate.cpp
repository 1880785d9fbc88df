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
// started without regional settings would write an English date. A date whose digits or
// signs the file's code page cannot hold (Arabic, Persian, Bengali, Burmese) would be stored
// as question marks: the German form is stored instead.
QByteArray shortDateText(QLocale locale, const QDate& date) {
    const QLocale german(QLocale::German, QLocale::Germany);
    if (locale.language() == QLocale::C)
        locale = german;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    const QString text = locale.toString(date, format);
    const QByteArray stored = toWindows1252(text);
    if (fromWindows1252(stored) != text)
        return shortDateText(german, date);
    return stored.left(10);
}
