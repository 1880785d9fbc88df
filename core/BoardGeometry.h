// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>

// Where the board sits on the main window. The board has kColumns columns, numbered from 1;
// each has a home box in the upper row, where its tile lies between moves, and an answer
// slot below it. A word shorter than kColumns letters uses the columns from 1 on, moved
// right by kShiftPerMissingLetter per missing letter so that it stays centred.
namespace Board {

constexpr int kColumns = 10;
constexpr int kFirstColumnLeft = 29; // column 1 of a word that fills the board
constexpr int kColumnPitch = 50;     // from one column's left edge to the next one's
constexpr int kHomeTop = 120;
constexpr int kSlotTop = 230;
constexpr QSize kBoxSize{42, 62}; // a home box or a slot
constexpr QSize kTileSize{40, 60};
// A tile lies this far right of and below the corner of the box or slot that holds it,
// inside its bevel.
constexpr int kTileInset = 1;
constexpr int kShiftPerMissingLetter = 25;
// A picked-up tile jumps this far right and down, so that it is seen to be lifted.
constexpr int kLift = 5;
// The point of a carried tile that follows the mouse: its centre.
constexpr QPoint kTileGrip{kTileSize.width() / 2, kTileSize.height() / 2};

// How far right the columns move for a word of `letters` letters.
constexpr int ShiftFor(int letters) {
    return (kColumns - letters) * kShiftPerMissingLetter;
}

// The top-left corners of one column's home box, slot and tile lying at home.
struct Column {
    QPoint home;
    QPoint slot;
    QPoint tile;
};

// Where column c (1 to kColumns) stands when the columns are moved `shift` pixels right.
constexpr Column ColumnAt(int c, int shift = 0) {
    const int left = kFirstColumnLeft + shift + kColumnPitch * (c - 1);
    return {QPoint(left, kHomeTop), QPoint(left, kSlotTop),
            QPoint(left + kTileInset, kHomeTop + kTileInset)};
}

// The left edge of the hint arrow when it points at the slot whose left edge is slotLeft.
constexpr int ArrowLeft(int slotLeft) {
    constexpr int kArrowFromSlotLeft = 10;
    return slotLeft + kArrowFromSlotLeft;
}

} // namespace Board
