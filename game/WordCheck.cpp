// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Word check: spells the word from the slots and compares it with the round's word.
#include "Dialogs.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"
#include "Windows1252.h"

void TForm1::WortPruefen() {
    if (state_.phase == GameState::Phase::GameEnding)
        return; // the tenth word was found; the game is being ended
    const QByteArray& word = state_.roundWord;
    // A slot whose tile has just been lifted keeps its letter until its release, but it
    // holds no tile: the row is not full while any slot waits for its release.
    if (!state_.board.rowFull(static_cast<int>(word.size())))
        return;
    if (state_.board.spelled(word) != word) {
        TextBlinkTimer->setEnabled(false);
        state_.startStatusBlink(toWindows1252(QStringLiteral("Das ist nicht das gesuchte Wort!")));
        PlayCue(Cue::WrongWord);
        TextBlinkTimer->setEnabled(true);
        return;
    }
    PlayCue(Cue::Solved);
    if (state_.Round > 10)
        state_.phase = GameState::Phase::GameEnding; // no tile moves from now on
    ZeitTimer->setEnabled(false);
    TextBlinkTimer->setEnabled(false);
    state_.statusLine = QStringLiteral("Sehr gut!!");
    state_.praising = true;
    drawDisplays();
    dialogs_.inform(
        QStringLiteral("Du hast das Wort erraten\nDu erhältst %1 Punkte").arg(state_.RoundPoints));
    state_.praising = false;
    state_.Score += state_.RoundPoints;
    drawDisplays();
    if (state_.Round > 10)
        Spielende();
    else
        NeuesWort();
}
