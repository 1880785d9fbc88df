// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Board.h"

Board::Board() {
    showEmptyBoard();
}

// Follows the current shift: for a word of 7 letters the shift is 75, so the tile of column 1 lies
// at (29 + 75 + 1, 120 + 1) = (105, 121).
QPoint Board::homeOf(int column) const {
    return columnAt(column, shift_).tile;
}

void Board::clearColumns(int shift) {
    // Must be set before the loop, since homeOf reads it for every tile's position.
    shift_ = shift;
    for (int c = 1; c <= kColumns; ++c) {
        Tile& t = tileAt(c);
        t.shown = false;
        t.slot = 0;
        t.pos = homeOf(c);
        t.letter = kNoLetter;
        Slot& s = slotAt(c);
        s.letter = kNoLetter;
        s.revealed.clear();
    }
}

void Board::showEmptyBoard() {
    clearColumns(0);
    columnShown_.fill(true);
}

void Board::layOutRound(const QVector<int>& layout) {
    clearColumns(shiftFor(static_cast<int>(layout.size())));
    columnShown_.fill(false);
    for (int c = 1; c <= layout.size() && c <= kColumns; ++c) {
        columnShown_[index(c)] = true;
        tileAt(c).shown = true;
        putLetter(c, layout[c - 1]);
    }
}

void Board::putLetter(int column, int letter) {
    if (letter < 0 || letter >= kLetterPictureCount)
        return; // no picture: the tile keeps the one it had and spells nothing
    tileAt(column).picture = letter;
    tileAt(column).letter = letter;
}

void Board::showPicture(int column, int picture) {
    tileAt(column).picture = picture;
    tileAt(column).shown = true;
}

void Board::hideTile(int column) {
    tileAt(column).shown = false;
}

void Board::pickUp(int column) {
    Tile& t = tileAt(column);
    t.homeLeft = true;
    // A tile lifted out of a slot has its position in the slot's coordinates, so it is turned back
    // into window coordinates before the lift is added. From slot 2 with no shift: (79, 230) plus
    // the inset gives (80, 231), and the lift makes it (85, 236).
    if (const int j = t.slot; j > 0) {
        // The slot keeps its letter for half a second; lifts that follow do not prolong it.
        slotAt(j).releasePending = true;
        t.slot = 0;
        t.pos = columnAt(j, shift_).slot + QPoint(kTileInset, kTileInset);
    }
    t.pos += QPoint(kLift, kLift);
    pickedTile_ = column;
    // The slot just left still holds its letter, so it too is closed until releaseSlot opens it.
    for (Slot& s : slots_)
        if (s.letter != kNoLetter)
            s.takesTile = false;
}

void Board::carryTo(QPoint pointer) {
    if (pickedTile_ == 0)
        return;
    Tile& t = tileAt(pickedTile_);
    // Each move first takes the tile out of any slot it had snapped into, so a putDown after it
    // does nothing unless snapInto succeeds again. A pointer at (200, 300) puts the tile's corner
    // at (180, 270).
    t.slot = 0;
    t.pos = pointer - kTileGrip;
    targetSlot_ = 0;
}

bool Board::snapInto(int j) {
    if (pickedTile_ == 0 || slot(j).letter != kNoLetter)
        return false;
    Tile& t = tileAt(pickedTile_);
    t.slot = j;
    // From here on the position counts from the slot's corner, not the window's. The slot's letter
    // stays unset until putDown.
    t.pos = QPoint(kTileInset, kTileInset);
    targetSlot_ = j;
    return true;
}

void Board::putDown() {
    if (pickedTile_ == 0 || targetSlot_ == 0)
        return;
    // The letter has to be copied before endCarry, which zeroes both the tile and the slot used
    // here.
    slotAt(targetSlot_).letter = tile(pickedTile_).letter;
    endCarry();
}

void Board::sendHome() {
    if (pickedTile_ == 0)
        return;
    Tile& t = tileAt(pickedTile_);
    t.slot = 0;
    t.pos = homeOf(pickedTile_);
    endCarry();
}

void Board::endCarry() {
    // Filled slots are enabled as well; snapInto still refuses them by their letter, and the next
    // pickUp closes them again.
    for (Slot& s : slots_)
        s.takesTile = true;
    pickedTile_ = 0;
    targetSlot_ = 0;
}

void Board::releaseSlot(int j) {
    Slot& s = slotAt(j);
    s.letter = kNoLetter;
    s.takesTile = true;
    // While this flag is set rowFull stays false, even if the slot has a new letter.
    s.releasePending = false;
}

void Board::reveal(int j, const QString& letter) {
    slotAt(j).revealed = letter;
}

void Board::pointArrow(int j) {
    arrowLeft_ = arrowLeftOver(columnAt(j, shift_).slot.x());
    arrowShown_ = false;
    arrowBlinks_ = 0;
}

Board::ArrowBlink Board::arrowBlinkTick() {
    // Counted from pointArrow, ticks 1, 3 and 5 show the arrow, 2 and 4 hide it, and the sixth
    // ends the blinking. Only pointArrow sets the count back to zero.
    if (++arrowBlinks_ == 6) {
        arrowShown_ = false;
        return ArrowBlink::Finished;
    }
    arrowShown_ = !arrowShown_;
    return arrowShown_ ? ArrowBlink::Shown : ArrowBlink::Hidden;
}

bool Board::rowFull(int n) const {
    for (int p = 1; p <= n && p <= kColumns; ++p)
        if (slot(p).letter == kNoLetter || slot(p).releasePending)
            return false;
    return n <= kColumns;
}

QByteArray Board::spelled(const QByteArray& word) const {
    QByteArray result;
    for (int p = 1; p <= word.size() && p <= kColumns; ++p) {
        const int letter = slot(p).letter;
        const char wordCharacter = word[p - 1];
        if (letter >= 0 && letter < kAlphabetLetters)
            result += static_cast<char>('A' + letter);
        else if (letter >= kLetterAe && letter < kLetterPictureCount &&
                 umlautOf(wordCharacter) == letter - kLetterAe)
            result += wordCharacter;
    }
    return result;
}

int Board::tileInSlot(int j) const {
    for (int c = 1; c <= kColumns; ++c)
        if (tile(c).slot == j)
            return c;
    return 0;
}

int Board::homeTileWithLetter(int letter) const {
    // Without this check a shown tile that spells nothing would match.
    if (letter == kNoLetter)
        return 0;
    for (int c = 1; c <= kColumns; ++c) {
        const Tile& t = tile(c);
        if (t.letter == letter && t.shown && t.slot == 0 && !carried(c) && t.pos == homeOf(c))
            return c;
    }
    return 0;
}

int Board::freeSlotForTyping() const {
    for (int j = 1; j <= kColumns; ++j) {
        const Slot& s = slot(j);
        // A slot waiting for its release counts as free, but its old letter still makes snapInto
        // refuse, so releaseSlot has to come first. A slot with a snapped, still carried tile is
        // not free.
        if (columnShown(j) && tileInSlot(j) == 0 && (s.letter == kNoLetter || s.releasePending))
            return j;
    }
    return 0;
}

int Board::lastFilledSlot() const {
    // Goes by the tiles, not the letters, so a slot whose tile was just lifted no longer counts
    // although its letter remains.
    for (int j = kColumns; j >= 1; --j)
        if (columnShown(j) && tileInSlot(j) > 0)
            return j;
    return 0;
}
