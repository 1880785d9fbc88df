// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tile moves: pick a tile up, carry it, snap it into a free slot, put it down, send it home.
// The handlers turn the mouse's controls into columns; the game moves the tiles.
#include "Controls.h"
#include "TForm1.h"

void TForm1::LetterClick(QWidget* sender) {
    game_.click(columnOfTileImage(sender));
}

void TForm1::Transport(int x, int y) {
    game_.carryTo(QPoint(x, y));
}

void TForm1::Absetzen(TPanel* sender) {
    game_.snapInto(columnOfSlot(sender));
}

void TForm1::Reset(Qt::MouseButton button) {
    if (button == Qt::RightButton)
        game_.sendHome();
}

void TForm1::Reaktivieren(int slot) {
    game_.releaseSlot(slot);
}
