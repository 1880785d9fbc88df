// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Word check: spells the word from the slots and compares it with the round's word.
#include "Dialogs.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"

void TForm1::WortPruefen() {
    const Game::Check check = game_.checkWord();
    if (check == Game::Check::NotChecked)
        return;
    if (check == Game::Check::Wrong) {
        // The blink starts over, with its first step half a second from now.
        TextBlinkTimer->setEnabled(false);
        PlayCue(Cue::WrongWord);
        TextBlinkTimer->setEnabled(true);
        return;
    }
    PlayCue(Cue::Solved);
    ZeitTimer->setEnabled(false);
    TextBlinkTimer->setEnabled(false);
    drawDisplays();
    dialogs_.inform(
        QStringLiteral("Du hast das Wort erraten\nDu erhältst %1 Punkte").arg(state_.RoundPoints));
    game_.bankPoints();
    drawDisplays();
    if (game_.lastRoundPlayed())
        Spielende();
    else
        NeuesWort();
}
