// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardView.h"

#include <QAction>

#include "Accessibility.h"
#include "Controls.h"
#include "Game.h"
#include "SpokenText.h"
#include "TForm1.h"
#include "Windows1252.h"

namespace {

void showIf(QWidget* control, bool shown) {
    if (control->isHidden() == shown)
        control->setVisible(shown);
}

// The welcome animation's letters come and go twice a second: a screen reader hears of the
// board's changes only while a game runs.
Announce boardNews(const GameState& state) {
    return state.phase == GameState::Phase::Playing ? Announce::IfChanged : Announce::Quietly;
}

// The status line's text, also while a blink has it blank: the blink is one message.
QString spokenStatus(const GameState& state) {
    return state.statusLine.isEmpty() ? fromWindows1252(state.StatusMessage) : state.statusLine;
}

} // namespace

BoardView::BoardView(TForm1& window, const Game& game)
    : QObject(&window), window_(window), game_(game), state_(game.state()) {
    describeBoard();
    // The board laid out anew: the welcome screen, a round, and the screen behind the box
    // that tells of an empty word list.
    connect(&game, &Game::welcomeShown, this, &BoardView::drawAll);
    connect(&game, &Game::roundAbandoned, this, &BoardView::drawAll);
    connect(&game, &Game::roundStarted, this, [this] {
        drawAll();
        drawSolutionLabel();
    });
    connect(&game, &Game::tileChanged, this, &BoardView::drawTile);
    connect(&game, &Game::tilePickedUp, this, [this](int column, int fromSlot) {
        drawHome(column);
        drawTile(column);
        if (fromSlot > 0)
            drawSlot(fromSlot);
        drawSlotsTakingTiles();
        drawCarryCursor();
        window_.TilePanels[column]->raise(); // a lifted tile lies above its row
    });
    connect(&game, &Game::tilePutDown, this, [this](int column, int slot) {
        drawTile(column);
        drawSlot(slot);
        drawSlotsTakingTiles();
        drawCarryCursor();
    });
    connect(&game, &Game::tileSentHome, this, [this](int column) {
        drawTile(column);
        drawSlotsTakingTiles();
        drawCarryCursor();
    });
    connect(&game, &Game::slotReleased, this, &BoardView::drawSlot);
    connect(&game, &Game::letterBought, this, [this](int slot) {
        drawSlot(slot);
        drawArrow();
        drawDisplays();
    });
    connect(&game, &Game::arrowBlinked, this, &BoardView::drawArrow);
    connect(&game, &Game::statusLineBlinked, this, [this] {
        if (state_.statusBlinks == 1)
            announceStatusLine(); // a blink begins: told once, even when its text is not new
        drawDisplays();
    });
    connect(&game, &Game::displaysChanged, this, &BoardView::drawDisplays);
    connect(&game, &Game::hintBought, this, &BoardView::drawDisplays);
    connect(&game, &Game::countdownTicked, this, &BoardView::drawDisplays);
    connect(&game, &Game::wordSolved, this, &BoardView::drawDisplays);
    connect(&game, &Game::pointsAdded, this, &BoardView::drawDisplays);
    connect(&game, &Game::gameOver, this, &BoardView::drawDisplays);
}

void BoardView::drawAll() {
    const Board& board = state_.board;
    for (int c = 1; c <= Board::kColumns; ++c) {
        drawHome(c);
        TPanel* slot = window_.SlotPanels[c];
        slot->move(Board::columnAt(c, board.shift()).slot);
        showIf(slot, board.columnShown(c));
        drawSlot(c);
        drawTile(c);
    }
    drawCarryCursor();
    drawArrow();
    drawDisplays();
}

void BoardView::drawHome(int column) {
    const Board& board = state_.board;
    TPanel* home = window_.HomePanels[column];
    home->move(Board::columnAt(column, board.shift()).home);
    showIf(home, board.columnShown(column));
    if (board.tile(column).homeLeft)
        setControlEnabled(home, false);
}

void BoardView::drawTile(int column) {
    const Board& board = state_.board;
    const Board::Tile& tile = board.tile(column);
    TPanel* panel = window_.TilePanels[column];
    QWidget* holder = tile.slot > 0 ? static_cast<QWidget*>(window_.SlotPanels[tile.slot])
                                    : static_cast<QWidget*>(&window_);
    if (panel->parentWidget() != holder)
        panel->setParent(holder); // a new parent hides the widget and puts it on top
    showIf(panel, tile.shown);
    panel->move(tile.pos);
    setControlEnabled(panel, !board.carried(column));
    const std::vector<QPixmap>& pictures = window_.ImageList;
    if (tile.picture >= 0 && tile.picture < static_cast<int>(pictures.size())) {
        const QPixmap& picture = pictures[static_cast<size_t>(tile.picture)];
        TPicture* image = window_.TileImages[column];
        if (image->Picture().cacheKey() != picture.cacheKey())
            image->setPicture(picture);
    }
    const TilePlace place = board.carried(column) ? TilePlace::Carried
                            : tile.slot > 0       ? TilePlace::InSlot
                                                  : TilePlace::Home;
    setSpokenName(panel, spokenTile(tile.picture, place, tile.slot), boardNews(state_));
}

void BoardView::drawSlot(int column) {
    const Board& board = state_.board;
    const Board::Slot& slot = board.slot(column);
    TPanel* panel = window_.SlotPanels[column];
    panel->setCaption(slot.revealed);
    setControlEnabled(panel, slot.takesTile);
    // A carried tile over the slot is not in it until it is put down.
    const int tile = board.tileInSlot(column);
    const int letter = tile > 0 && !board.carried(tile) ? board.tile(tile).picture : kNoLetter;
    setSpokenName(panel, spokenSlot(column, letter, slot.revealed), boardNews(state_));
}

void BoardView::drawSlotsTakingTiles() {
    // A disabled control lets the mouse through (setControlEnabled); that mark is the slot's
    // own, where being enabled also follows a window that another window holds.
    for (int j = 1; j <= Board::kColumns; ++j) {
        const bool takes = !window_.SlotPanels[j]->testAttribute(Qt::WA_TransparentForMouseEvents);
        if (takes != state_.board.slot(j).takesTile)
            drawSlot(j);
    }
}

void BoardView::drawCarryCursor() {
    const bool carrying = state_.board.PickedTile() > 0;
    if (carrying == carryCursorShown_)
        return;
    const QCursor& hand = carrying ? window_.Cursors.crGrabbing : window_.Cursors.crGrab;
    for (int s = 1; s <= Board::kColumns; ++s)
        window_.SlotPanels[s]->setCursor(hand);
    window_.setCursor(hand);
    carryCursorShown_ = carrying;
}

void BoardView::drawArrow() {
    const Board& board = state_.board;
    TPicture* arrow = window_.HinweisPfeil;
    arrow->move(board.arrowLeft(), arrow->y());
    showIf(arrow, board.arrowShown());
}

void BoardView::drawDisplays() {
    const GameState& s = state_;
    window_.Panel1->setCaption(s.scoreShown ? QString::number(s.Score) : QString());
    window_.Panel2->setCaption(s.countdownShown ? QString::number(s.RoundPoints) : QString());
    TPanel* status = window_.Panel3;
    status->setCaption(s.statusLine);
    setSpokenName(window_.Panel1, s.scoreShown ? spokenScore(s.Score) : window_.Label2->Caption());
    setSpokenName(window_.Panel2,
                  s.countdownShown ? spokenCountdown(s.RoundPoints) : window_.Label1->Caption(),
                  s.countdownShown && countdownAnnounced(s.RoundPoints) ? Announce::IfChanged
                                                                        : Announce::Quietly);
    setSpokenName(status, spokenStatus(s));
    // The praise shows in green while the player reads the points, then the line goes back
    // to its own maroon.
    const QColor statusColor = s.praising ? QColor(Qt::darkGreen) : Look::kMaroon;
    if (status->FontColor != statusColor) {
        status->FontColor = statusColor;
        status->update();
    }
    drawMenu();
}

// Between games the menu starts a game and opens the other windows; during a game and its
// end it sells help and aborts.
void BoardView::drawMenu() {
    const Game::Menu menu = game_.menu();
    for (QAction* item : {window_.NeuesSpiel1, window_.Einstellungen1, window_.Bestenlisteanzeigen1,
                          window_.Beenden1})
        item->setVisible(menu.betweenGames);
    for (QAction* item :
         {window_.Hinweisanzeigen1, window_.Buchstabezeigen1, window_.Spielabbrechen1})
        item->setVisible(!menu.betweenGames);
    window_.Hinweisanzeigen1->setEnabled(menu.hint);
    window_.Buchstabezeigen1->setEnabled(menu.letter);
    window_.Spielabbrechen1->setEnabled(menu.abort);
}

void BoardView::announceStatusLine() {
    setSpokenName(window_.Panel3, spokenStatus(state_), Announce::Now);
}

void BoardView::describeBoard() {
    markAsDecoration(window_.Background);
    markAsDecoration(window_.HinweisPfeil); // a bought letter is told by its slot
    QList<QWidget*> tiles;
    QList<QWidget*> answerSlots;
    for (int c = 1; c <= Board::kColumns; ++c) {
        markAsDecoration(window_.HomePanels[c]); // an empty box; the tile tells where it lies
        markAsDecoration(window_.TileImages[c]); // the tile tells its letter
        tiles << window_.TilePanels[c];
        answerSlots << window_.SlotPanels[c];
    }
    describeRow(QStringLiteral("Buchstaben"), tiles);
    describeRow(window_.Label3->Caption(), answerSlots);
    setSpokenRole(window_.Panel3, QAccessible::StatusBar); // a screen reader reads it on request
}

// The "Lösung" label stands left of the round's first slot; it stays there after the round.
void BoardView::drawSolutionLabel() {
    TLabel* label = window_.Label3;
    label->move(window_.SlotPanels[1]->x(), label->y());
}
