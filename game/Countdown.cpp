// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The round's countdown and the blinking status line, one timer tick each.
#include "TForm1.h"

void TForm1::Verinnen() {
    game_.countDown();
}

void TForm1::Blinkender_Text() {
    game_.blinkStatusLine();
}
