// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Paid help: the word's hint for 20 points, single letters for 2, 4, 8 ... points, each
// once the player confirmed the price.
#include "Dialogs.h"
#include "TForm1.h"

void TForm1::Hinweisanzeigen1Click() {
    if (!game_.canBuyHelp())
        return;
    PlayCue(Cue::MenuItem);
    if (!dialogs_.ask(QStringLiteral(
            "Möchtest Du Dir wirklich den Hinweis anzeigen lassen?\nPreis: 20 Punkte!")))
        return;
    game_.sellHint();
}

void TForm1::Buchstabezeigen1Click() {
    if (!game_.canBuyHelp())
        return;
    PlayCue(Cue::MenuItem);
    if (!dialogs_.ask(
            QStringLiteral(
                "Möchtest Du Dir wirklich einen Buchstaben anzeigen lassen?\nPreis: %1 Punkte!")
                .arg(state_.LetterPrice)))
        return;
    game_.sellLetter();
}

void TForm1::Pfeil_blinken() {
    game_.blinkArrow();
}
