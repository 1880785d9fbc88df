// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Round setup: draws a word that was not played in this run and lays its letters out.
#include "Dialogs.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"

void TForm1::NeuesWort() {
    if (!game_.drawWord()) {
        abandonRound();
        return;
    }
    PlayCue(Cue::NewWord);
    game_.startRound();
    draw();
    drawSolutionLabel();
    ZeitTimer->setEnabled(true);
}

// Without any word there is nothing to play: the player is told how to add words and the
// game goes back to the welcome screen.
void TForm1::abandonRound() {
    ZeitTimer->setEnabled(false);
    draw();
    dialogs_.inform(QStringLiteral("Die Wortliste enthält keine Wörter.\n"
                                   "Neue Wörter kannst Du unter „Einstellungen“ eintragen."));
    Intro();
    game_.hideDisplays();
    drawDisplays();
}
