// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Game flow: the welcome screen, a new game, the abort, the game end and quitting.
#include <QMenu>

#include "Dialogs.h"
#include "LetterIndex.h"
#include "RandomSource.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "VclTimer.h"
#include "WindowCorner.h"

void TForm1::Intro() {
    music_.Play();
    game_.showWelcome();
    IntroTimer->setEnabled(true);
    draw();
}

void TForm1::IntroAnzeigen() {
    const int c = random_.between(1, Board::kColumns);
    if (state_.board.tile(c).shown)
        state_.board.hideTile(c);
    else // Ü, the last letter, sits out: all letter pictures but one take part.
        state_.board.showPicture(c, random_.between(0, kLetterUe - 1));
    drawTile(c);
}

void TForm1::NeuesSpiel1Click() {
    music_.Pause();
    IntroTimer->setEnabled(false);
    game_.startGame();
    NeuesWort();
}

void TForm1::Spielabbrechen1Click() {
    if (!game_.canAbort())
        return; // the game is over already; the welcome screen follows on its own
    PlayCue(Cue::MenuItem);
    if (!dialogs_.ask(QStringLiteral("Laufendes Spiel abbrechen?")))
        return;
    Intro();
    ZeitTimer->setEnabled(false);
    game_.hideDisplays();
    drawDisplays();
}

void TForm1::Spielende() {
    // The finished game sells no more help and cannot be aborted: the menu keeps its
    // items for the pause, greyed.
    const bool record = game_.endGame();
    drawDisplays();
    if (!record) {
        // "Spielende" stays for a second while the window lives on; Warten then brings
        // the welcome screen.
        Wait->setInterval(1000);
        Wait->setEnabled(true);
        return;
    }
    PlayCue(Cue::NewRecord);
    if (TForm2* dialog = windows_ ? windows_->newRecordDialog() : nullptr)
        dialog->Eintragen();
    Intro();
}

void TForm1::Warten() {
    Wait->setEnabled(false);
    if (state_.phase == GameState::Phase::GameEnding)
        Intro();
}

void TForm1::Beenden1Click() {
    PlayCue(Cue::MenuItem);
    if (dialogs_.ask(QStringLiteral("Programm verlassen?")))
        quit_();
}

void TForm1::Button1Click() {
    PlayCue(Cue::Button);
    PopupMenu1->popup(outerCorner(this) + QPoint(212, 320));
}

void TForm1::Bestenlisteanzeigen1Click() {
    PlayCue(Cue::MenuItem);
    if (!state_.ScoreTableUnsaved)
        ReadScoreFile(state_.ScoreTable, state_.ExeDir);
    if (TForm3* window = windows_ ? windows_->highScoreWindow() : nullptr)
        window->HS_Anzeigen();
}

void TForm1::Einstellungen1Click() {
    PlayCue(Cue::MenuItem);
    if (TForm4* window = windows_ ? windows_->settingsWindow() : nullptr)
        window->openWindow();
}
