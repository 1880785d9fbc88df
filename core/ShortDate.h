// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDate>
#include <QLocale>

// The date column of the high-score table: ten Windows-1252 characters.

// Today's date as the user's short date format writes it, in Windows-1252, cut to 10.
QByteArray todayAsShortDate();
// The date as the locale writes it short, with a four-digit year; a program without
// regional settings writes it the German way.
QByteArray shortDateText(QLocale locale, const QDate& date);
