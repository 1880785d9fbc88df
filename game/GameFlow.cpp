// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Game flow: the welcome screen, a new game, the abort, the game end and quitting, and the
// menu that leads to them and to the other windows.
#include <QMenu>

#include "Dialogs.h"
#include "TForm1.h"
#include "TForm3.h"
#include "TForm4.h"
#include "VclTimer.h"
#include "WindowCorner.h"

void TForm1::Intro() {
    game_.showWelcome();
}

void TForm1::IntroAnzeigen() {
    game_.animateWelcome();
}

void TForm1::NeuesSpiel1Click() {
    game_.newGame();
}

void TForm1::Spielabbrechen1Click() {
    if (!game_.canAbort())
        return; // the game is over already; the welcome screen follows on its own
    PlayCue(Cue::MenuItem);
    if (dialogs_.ask(QStringLiteral("Laufendes Spiel abbrechen?")))
        game_.abortGame();
}

void TForm1::Spielende() {
    game_.finishGame();
}

void TForm1::Warten() {
    Wait->setEnabled(false);
    game_.endPause();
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
    game_.readScoreTable();
    if (TForm3* window = windows_ ? windows_->highScoreWindow() : nullptr)
        window->HS_Anzeigen();
}

void TForm1::Einstellungen1Click() {
    PlayCue(Cue::MenuItem);
    if (TForm4* window = windows_ ? windows_->settingsWindow() : nullptr)
        window->openWindow();
}
