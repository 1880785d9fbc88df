// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class Game;
struct GameState;
class TForm1;

// Draws the game on the main window, following the game's signals: the board's controls
// (parents, places, visibility, pictures, captions, enabling, the hands), the arrow, the
// score, countdown and status displays and the menu's items. It is the only code that
// writes them, and each event redraws what it changed: a tile put down redraws its tile and
// its slot, a countdown tick the displays. What a screen reader reads of the board is set
// by the same drawing.
class BoardView : public QObject {
    Q_OBJECT

  public:
    // Made once the board's controls exist; it describes them to a screen reader then.
    BoardView(TForm1& window, const Game& game);

  private:
    void drawAll();
    void drawHome(int column);
    void drawTile(int column);
    void drawSlot(int column);
    // The slots whose taking of a tile changed with a pick-up or the end of a carry.
    void drawSlotsTakingTiles();
    void drawCarryCursor();
    void drawArrow();
    void drawDisplays();
    void drawSolutionLabel();
    void drawMenu();
    void announceStatusLine();
    void describeBoard();

    TForm1& window_;
    const Game& game_;
    const GameState& state_;
    bool carryCursorShown_ = false; // what the cursors show, so a move does not set them again
};
