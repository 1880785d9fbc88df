// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tile moves: pick a tile up, carry it, snap it into a free slot, put it down, send it home.
#include "Controls.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"

void TForm1::LetterClick(QWidget* sender) {
    if (state_.phase != GameState::Phase::Playing)
        return; // the welcome animation's letters and a finished game's tiles stay put
    Board& board = state_.board;
    const int column = columnOfTileImage(sender);
    if (board.PickedTile() == 0 && column > 0) {
        PlayCue(Cue::PickUp);
        // A slot keeps its letter for 500 ms after a lift; a running release is not
        // restarted by the lifts that follow.
        if (const int j = board.tile(column).slot; j > 0)
            Timer1[j]->setEnabled(true);
        game_.pickUp(column);
        drawBoard();
        raiseTile(column);
    } else if (board.PickedTile() > 0 && board.TargetSlot() > 0) {
        game_.putDown();
        PlayCue(Cue::PutDown);
        drawBoard();
        WortPruefen();
    }
}

void TForm1::Transport(int x, int y) {
    Board& board = state_.board;
    if (board.PickedTile() == 0)
        return;
    board.carryTo(QPoint(x, y));
    drawTile(board.PickedTile());
}

void TForm1::Absetzen(TPanel* sender) {
    Board& board = state_.board;
    if (board.PickedTile() == 0)
        return;
    const int j = columnOfSlot(sender);
    if (j > 0 && board.snapInto(j))
        drawTile(board.PickedTile());
}

void TForm1::Reset(Qt::MouseButton button) {
    Board& board = state_.board;
    if (board.PickedTile() == 0 || button != Qt::RightButton)
        return;
    PlayCue(Cue::SendHome);
    game_.sendHome();
    drawBoard();
}

void TForm1::Reaktivieren(int slot) {
    state_.board.releaseSlot(slot);
    drawSlot(slot);
    Timer1[slot]->setEnabled(false);
}
