// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tile moves: pick a tile up, carry it, snap it into a free slot, put it down, send it home.
#include "BoardGeometry.h"
#include "Controls.h"
#include "LetterIndex.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "VclTimer.h"

void TForm1::LetterClick(QWidget* sender) {
    if (IntroTimer->Enabled() || gameEnding_)
        return; // the welcome animation's letters and a finished game's tiles stay put
    const int column = columnOfTileImage(sender);
    if (state_.PickedTile == 0 && column > 0) {
        PlayCue(Cue::PickUp);
        TPanel* tile = TilePanels[column];
        setControlEnabled(tile, false);
        setControlEnabled(HomePanels[column], false);
        if (const int j = columnOfSlot(tile->parentWidget()); j > 0) {
            Timer1[j]->setEnabled(true); // the slot keeps its letter for 500 ms
            moveTile(column, this, SlotPanels[j]->x() + Board::kTileInset,
                     SlotPanels[j]->y() + Board::kTileInset);
        }
        tile->move(tile->x() + Board::kLift, tile->y() + Board::kLift);
        tile->raise();
        setCursor(Cursors.crGrabbing);
        state_.PickedTile = column;
        for (int s = 1; s <= Board::kColumns; ++s) {
            if (SlotPanels[s]->Tag != kNoLetter)
                setControlEnabled(SlotPanels[s], false);
            SlotPanels[s]->setCursor(Cursors.crGrabbing);
        }
    } else if (state_.PickedTile > 0 && state_.TargetSlot > 0) {
        SlotPanels[state_.TargetSlot]->Tag = TilePanels[state_.PickedTile]->Tag;
        PlayCue(Cue::PutDown);
        endCarry();
        WortPruefen();
    }
}

void TForm1::Transport(int x, int y) {
    if (state_.PickedTile == 0)
        return;
    moveTile(state_.PickedTile, this, x - Board::kTileGrip.x(), y - Board::kTileGrip.y());
    state_.TargetSlot = 0;
}

void TForm1::Absetzen(TPanel* sender) {
    if (state_.PickedTile == 0)
        return;
    const int j = columnOfSlot(sender);
    if (j == 0 || sender->Tag != kNoLetter)
        return;
    moveTile(state_.PickedTile, sender, Board::kTileInset, Board::kTileInset);
    state_.TargetSlot = j;
}

void TForm1::Reset(Qt::MouseButton button) {
    if (state_.PickedTile == 0 || button != Qt::RightButton)
        return;
    PlayCue(Cue::SendHome);
    placeTileAtHome(state_.PickedTile);
    endCarry();
}

void TForm1::endCarry() {
    setControlEnabled(TilePanels[state_.PickedTile], true);
    for (int s = 1; s <= Board::kColumns; ++s) {
        setControlEnabled(SlotPanels[s], true);
        SlotPanels[s]->setCursor(Cursors.crGrab);
    }
    setCursor(Cursors.crGrab);
    state_.PickedTile = 0;
    state_.TargetSlot = 0;
}

void TForm1::Reaktivieren(int slot) {
    SlotPanels[slot]->Tag = kNoLetter;
    setControlEnabled(SlotPanels[slot], true);
    Timer1[slot]->setEnabled(false);
}
