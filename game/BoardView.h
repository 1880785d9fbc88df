// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPixmap>
#include <array>
#include <vector>

#include "Board.h"

class Game;
class QAction;
class QWidget;
class TLabel;
class TPanel;
class TPicture;
struct GameCursors;
struct GameState;

// The main window's controls the board view writes, under the window design's names.
struct BoardControls {
    QWidget* window = nullptr; // holds the tiles that lie in no slot, and the hand cursor
    std::array<TPanel*, Board::kColumns + 1> HomePanels{};
    std::array<TPanel*, Board::kColumns + 1> SlotPanels{};
    std::array<TPanel*, Board::kColumns + 1> TilePanels{};
    std::array<TPicture*, Board::kColumns + 1> TileImages{};
    TPicture* Background = nullptr;
    TPicture* HinweisPfeil = nullptr;
    TLabel* Label1 = nullptr; // "Zeit"
    TLabel* Label2 = nullptr; // "Punkte"
    TLabel* Label3 = nullptr; // "Lösung"
    TPanel* Panel1 = nullptr; // the score
    TPanel* Panel2 = nullptr; // the countdown
    TPanel* Panel3 = nullptr; // the status line
    QAction* NeuesSpiel1 = nullptr;
    QAction* Hinweisanzeigen1 = nullptr;
    QAction* Buchstabezeigen1 = nullptr;
    QAction* Einstellungen1 = nullptr;
    QAction* Bestenlisteanzeigen1 = nullptr;
    QAction* Spielabbrechen1 = nullptr;
    QAction* Beenden1 = nullptr;
    const std::vector<QPixmap>* ImageList = nullptr; // the letter pictures, by LetterIndex
    const GameCursors* Cursors = nullptr;
};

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
    BoardView(const BoardControls& controls, const Game& game, QObject* parent);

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

    const BoardControls controls_;
    const Game& game_;
    const GameState& state_;
    bool carryCursorShown_ = false; // what the cursors show, so a move does not set them again
};
