// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The round's countdown and the blinking status line.
#include "Controls.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"

void TForm1::Verinnen() {
    --state_.RoundPoints;
    Panel2->setCaption(QString::number(state_.RoundPoints));
    if (state_.RoundPoints == 0)
        ZeitTimer->setEnabled(false);
}

void TForm1::Blinkender_Text() {
    if (++TextBlinkTimer->Tag == 6)
        TextBlinkTimer->setEnabled(false);
    if (Panel3->Caption().isEmpty()) {
        PlayCue(Cue::StatusBlink);
        Panel3->setCaption(fromWindows1252(state_.StatusMessage));
    } else {
        Panel3->setCaption(QString());
    }
}
