// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Round setup: draws a word that was not played in this run and lays its letters out; an
// empty word list leads back to the welcome screen.
#include "TForm1.h"

void TForm1::NeuesWort() {
    game_.nextRound();
}
