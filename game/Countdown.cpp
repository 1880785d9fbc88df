// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The round's countdown and the blinking status line.
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"

void TForm1::Verinnen() {
    if (game_.countDown())
        ZeitTimer->setEnabled(false);
    drawDisplays();
}

void TForm1::Blinkender_Text() {
    const GameState::StatusBlink step = state_.statusBlinkTick();
    if (step.last)
        TextBlinkTimer->setEnabled(false);
    if (step.shown)
        PlayCue(Cue::StatusBlink);
    if (state_.statusBlinks == 1)
        announceStatusLine(); // a blink begins: told once, even when its text is not new
    drawDisplays();
}
