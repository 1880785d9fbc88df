// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Word check: spells the word from the slots and compares it with the round's word; a right
// word's points, box and next round or game end follow in the game.
#include "TForm1.h"

void TForm1::WortPruefen() {
    game_.checkWordAndGoOn();
}
