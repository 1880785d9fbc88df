// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The message boxes of the game, in their German form. Texts use '\n' for a line break.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // "Bestätigung" with "&Ja" and "&Nein"; true only for Ja.
    virtual bool ask(const QString& text) = 0;
    // "Information" with "OK".
    virtual void inform(const QString& text) = 0;
    // An error box with "OK".
    virtual void error(const QString& text) = 0;
};
