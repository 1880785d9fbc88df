// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Paid help: the word's hint for 20 points, single letters for 2, 4, 8 ... points.
#include "Dialogs.h"
#include "RandomSource.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"
#include "Windows1252.h"

void TForm1::Hinweisanzeigen1Click() {
    if (state_.phase == GameState::Phase::GameEnding)
        return; // a finished game's score stays as it ended
    PlayCue(Cue::MenuItem);
    if (!dialogs_.ask(QStringLiteral(
            "Möchtest Du Dir wirklich den Hinweis anzeigen lassen?\nPreis: 20 Punkte!")))
        return;
    state_.sellHint();
    TextBlinkTimer->setEnabled(true);
    drawDisplays();
}

void TForm1::Buchstabezeigen1Click() {
    if (state_.phase == GameState::Phase::GameEnding)
        return;
    PlayCue(Cue::MenuItem);
    if (!dialogs_.ask(
            QStringLiteral(
                "Möchtest Du Dir wirklich einen Buchstaben anzeigen lassen?\nPreis: %1 Punkte!")
                .arg(state_.LetterPrice)))
        return;
    const int bought = state_.sellLetter();
    if (bought < 0) {
        drawDisplays();
        return; // every letter is shown already; nothing more to sell
    }
    const QByteArray& word = state_.roundWord;
    const int n = static_cast<int>(word.size());

    // Only "random places" draws; in-order is also what a first start without options
    // shows in the settings window, so every other value reveals in order.
    Board& board = state_.board;
    int p;
    if (state_.GameSettings.HelpMode == kHelpAtRandomPlaces) {
        do
            p = random_.between(1, n);
        while (!board.slot(p).revealed.isEmpty());
    } else {
        p = bought + 1;
    }
    board.reveal(p, fromWindows1252(word.mid(p - 1, 1)));
    board.pointArrow(p);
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
