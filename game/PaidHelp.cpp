// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Paid help: the word's hint for 20 points, single letters for 2, 4, 8 ... points.
#include "Dialogs.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"

void TForm1::Hinweisanzeigen1Click() {
    if (!game_.canBuyHelp())
        return;
    PlayCue(Cue::MenuItem);
    if (!dialogs_.ask(QStringLiteral(
            "Möchtest Du Dir wirklich den Hinweis anzeigen lassen?\nPreis: 20 Punkte!")))
        return;
    game_.sellHint();
    TextBlinkTimer->setEnabled(true);
    drawDisplays();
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
    if (game_.sellLetter() == 0) {
        drawDisplays();
        return; // every letter is shown already; nothing more to sell
    }
    BlinkTimer->setEnabled(true);
    draw();
}

void TForm1::Pfeil_blinken() {
    const Board::ArrowBlink step = state_.board.arrowBlinkTick();
    if (step == Board::ArrowBlink::Finished)
        BlinkTimer->setEnabled(false);
    else if (step == Board::ArrowBlink::Shown)
        PlayCue(Cue::ArrowBlink);
    drawArrow();
}
