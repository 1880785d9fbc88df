// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>
#include <array>
#include <cstddef>

#include "LetterIndex.h"

// The board of the main window: ten columns, numbered from 1, each with a home box in the
// upper row, where its tile lies between moves, an answer slot below it, and the tile.
// This class holds what the board shows and the moves the game's rules make on it; the
// main window draws it. A word shorter than kColumns letters uses the columns from 1 on,
// moved right by kShiftPerMissingLetter per missing letter so that it stays centred.
class Board {
  public:
    static constexpr int kColumns = 10;
    static constexpr int kFirstColumnLeft = 29; // column 1 of a word that fills the board
    static constexpr int kColumnPitch = 50;     // from one column's left edge to the next one's
    static constexpr int kHomeTop = 120;
    static constexpr int kSlotTop = 230;
    static constexpr QSize kBoxSize{42, 62}; // a home box or a slot
    static constexpr QSize kTileSize{40, 60};
    // A tile lies this far right of and below the corner of the box or slot that holds it,
    // inside its bevel.
    static constexpr int kTileInset = 1;
    static constexpr int kShiftPerMissingLetter = 25;
    // A picked-up tile jumps this far right and down, so that it is seen to be lifted.
    static constexpr int kLift = 5;
    // The point of a carried tile that follows the mouse: its centre.
    static constexpr QPoint kTileGrip{kTileSize.width() / 2, kTileSize.height() / 2};

    // How far right the columns move for a word of `letters` letters.
    static constexpr int shiftFor(int letters) {
        return (kColumns - letters) * kShiftPerMissingLetter;
    }

    // The top-left corners of one column's home box, slot and tile lying at home.
    struct Column {
        QPoint home;
        QPoint slot;
        QPoint tile;
    };

    // Where column c (1 to kColumns) stands when the columns are moved `shift` pixels right.
    static constexpr Column columnAt(int c, int shift = 0) {
        const int left = kFirstColumnLeft + shift + kColumnPitch * (c - 1);
        return {QPoint(left, kHomeTop), QPoint(left, kSlotTop),
                QPoint(left + kTileInset, kHomeTop + kTileInset)};
    }

    // The left edge of the hint arrow when it points at the slot whose left edge is slotLeft.
    static constexpr int arrowLeftOver(int slotLeft) {
        constexpr int kArrowFromSlotLeft = 10;
        return slotLeft + kArrowFromSlotLeft;
    }
    // Where the arrow stands before it first points at a slot.
    static constexpr int kArrowFirstLeft = 32;

    struct Tile {
        int letter = kNoLetter;  // what the tile spells (its tag)
        int picture = kNoLetter; // the letter picture it shows; kNoLetter: none yet
        int slot = 0;            // the slot that holds it; 0: it lies on the window
        QPoint pos;              // top-left, in the slot's or the window's coordinates
        bool shown = false;
        // A home box once left stays disabled for the rest of the run: the mouse then
        // reaches the window through it.
        bool homeLeft = false;
    };

    struct Slot {
        // The letter put down here. It stays after the tile is lifted, until the slot's
        // release half a second later.
        int letter = kNoLetter;
        QString revealed;      // a bought letter, shown as the slot's caption
        bool takesTile = true; // a carried tile can snap in (the slot is enabled)
        bool releasePending = false;
    };

    // What one step of the arrow's blink did.
    enum class ArrowBlink { Hidden, Shown, Finished };

    Board();

    const Tile& tile(int column) const { return tiles_[index(column)]; }
    const Slot& slot(int column) const { return slots_[index(column)]; }
    int PickedTile() const { return pickedTile_; }
    int TargetSlot() const { return targetSlot_; }
    int shift() const { return shift_; }
    // Whether the column's home box and slot are shown.
    bool columnShown(int column) const { return columnShown_[index(column)]; }
    int arrowLeft() const { return arrowLeft_; }
    bool arrowShown() const { return arrowShown_; }
    int arrowBlinks() const { return arrowBlinks_; }

    // Laying out
    // Every column shown at its place for no shift, its tile hidden at home, every tag and
    // caption cleared: the welcome screen's empty board.
    void showEmptyBoard();
    // The round's board: columns 1 to n for the n letters of `layout` (LetterIndex values,
    // column by column), the rest hidden; every tag and caption cleared.
    void layOutRound(const QVector<int>& layout);
    // The tile shows and spells the letter; a value without a picture changes nothing.
    void putLetter(int column, int letter);
    // The welcome animation: a tile shows a picture but spells nothing, or hides.
    void showPicture(int column, int picture);
    void hideTile(int column);

    // The moves. Those of the carried tile do nothing while no tile is carried, and a
    // put-down nothing while the tile sits in no slot.
    void pickUp(int column);
    void carryTo(QPoint pointer);
    // Snaps the carried tile into slot j; false when the slot holds a letter.
    bool snapInto(int j);
    // Puts the carried tile down in the slot it sits in: the slot takes its letter.
    void putDown();
    void sendHome();
    // The carried tile can be picked up again and every slot takes a tile.
    void endCarry();
    // Half a second after a lift: the slot forgets the letter and takes a tile again.
    void releaseSlot(int j);
    void reveal(int j, const QString& letter);
    // The arrow moves over slot j, hidden, to blink from the start.
    void pointArrow(int j);
    ArrowBlink arrowBlinkTick();

    // The questions
    // True when slots 1 to n all hold a letter and none waits for its release.
    bool rowFull(int n) const;
    // The word the slots 1 to word.size() spell, given the round's upper-cased word: an
    // umlaut tile spells the umlaut in the word's own case, or nothing where the word has
    // another letter.
    QByteArray spelled(const QByteArray& word) const;
    int tileInSlot(int j) const;              // 0: none
    int homeTileWithLetter(int letter) const; // leftmost, or 0
    int freeSlotForTyping() const;            // leftmost shown slot without a tile, or 0
    int lastFilledSlot() const;               // rightmost slot holding a tile, or 0
    bool carried(int column) const { return pickedTile_ == column && column > 0; }
    QPoint homeOf(int column) const; // a tile's place at home

  private:
    static std::size_t index(int column) { return static_cast<std::size_t>(column - 1); }
    Tile& tileAt(int column) { return tiles_[index(column)]; }
    Slot& slotAt(int column) { return slots_[index(column)]; }
    void clearColumns(int shift);

    std::array<Tile, kColumns> tiles_{};
    std::array<Slot, kColumns> slots_{};
    std::array<bool, kColumns> columnShown_{};
    int pickedTile_ = 0;
    int targetSlot_ = 0;
    int shift_ = 0;
    int arrowLeft_ = kArrowFirstLeft;
    bool arrowShown_ = false;
    int arrowBlinks_ = 0;
};
