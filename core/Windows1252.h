// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The data files hold single-byte Windows-1252 text; the screen shows Unicode.
// A character that Windows-1252 cannot hold is stored as '?'.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

// Upper-cases "a" to "z" only; umlauts and every other byte stay as they are.
QByteArray upperCaseAsciiLetters(QByteArray bytes);
