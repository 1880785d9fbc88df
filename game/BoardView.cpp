// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardView.h"

#include <QAction>

#include "Accessibility.h"
#include "Controls.h"
#include "Cursors.h"
#include "Game.h"
#include "SpokenText.h"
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

BoardView::BoardView(const BoardControls& controls, const Game& game, QObject* parent)
    : QObject(parent), controls_(controls), game_(game), state_(game.state()) {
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
    connect(&game, &Game::tilePickedUp, this, [this](int column) {
        drawHome(column);
        drawTile(column);
        drawSlotsTakingTiles(); // among them the slot the tile was lifted from
        drawCarryCursor();
        controls_.TilePanels[column]->raise(); // a lifted tile lies above its row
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
        TPanel* slot = controls_.SlotPanels[c];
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
    TPanel* home = controls_.HomePanels[column];
    home->move(Board::columnAt(column, board.shift()).home);
    showIf(home, board.columnShown(column));
    if (board.tile(column).homeLeft)
        setControlEnabled(home, false);
}

void BoardView::drawTile(int column) {
    const Board& board = state_.board;
    const Board::Tile& tile = board.tile(column);
    TPanel* panel = controls_.TilePanels[column];
    QWidget* holder =
        tile.slot > 0 ? static_cast<QWidget*>(controls_.SlotPanels[tile.slot]) : controls_.window;
    if (panel->parentWidget() != holder)
        panel->setParent(holder); // a new parent hides the widget and puts it on top
    showIf(panel, tile.shown);
    panel->move(tile.pos);
    setControlEnabled(panel, !board.carried(column));
    const std::vector<QPixmap>& pictures = *controls_.ImageList;
    if (tile.picture >= 0 && tile.picture < static_cast<int>(pictures.size())) {
        const QPixmap& picture = pictures[static_cast<size_t>(tile.picture)];
        TPicture* image = controls_.TileImages[column];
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
    TPanel* panel = controls_.SlotPanels[column];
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
        const bool takes =
            !controls_.SlotPanels[j]->testAttribute(Qt::WA_TransparentForMouseEvents);
        if (takes != state_.board.slot(j).takesTile)
            drawSlot(j);
    }
}

void BoardView::drawCarryCursor() {
    const bool carrying = state_.board.PickedTile() > 0;
    if (carrying == carryCursorShown_)
        return;
    const QCursor& hand = carrying ? controls_.Cursors->crGrabbing : controls_.Cursors->crGrab;
    for (int s = 1; s <= Board::kColumns; ++s)
        controls_.SlotPanels[s]->setCursor(hand);
    showWindowCursor(controls_.window, hand);
    carryCursorShown_ = carrying;
}

void BoardView::drawArrow() {
    const Board& board = state_.board;
    TPicture* arrow = controls_.HinweisPfeil;
    arrow->move(board.arrowLeft(), arrow->y());
    showIf(arrow, board.arrowShown());
}

void BoardView::drawDisplays() {
    const GameState& s = state_;
    controls_.Panel1->setCaption(s.scoreShown ? QString::number(s.Score) : QString());
    controls_.Panel2->setCaption(s.countdownShown ? QString::number(s.RoundPoints) : QString());
    TPanel* status = controls_.Panel3;
    status->setCaption(s.statusLine);
    setSpokenName(controls_.Panel1,
                  s.scoreShown ? spokenScore(s.Score) : controls_.Label2->Caption());
    setSpokenName(controls_.Panel2,
                  s.countdownShown ? spokenCountdown(s.RoundPoints) : controls_.Label1->Caption(),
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
    for (QAction* item : {controls_.NeuesSpiel1, controls_.Einstellungen1,
                          controls_.Bestenlisteanzeigen1, controls_.Beenden1})
        item->setVisible(menu.betweenGames);
    for (QAction* item :
         {controls_.Hinweisanzeigen1, controls_.Buchstabezeigen1, controls_.Spielabbrechen1})
        item->setVisible(!menu.betweenGames);
    controls_.Hinweisanzeigen1->setEnabled(menu.hint);
    controls_.Buchstabezeigen1->setEnabled(menu.letter);
    controls_.Spielabbrechen1->setEnabled(menu.abort);
}

void BoardView::announceStatusLine() {
    setSpokenName(controls_.Panel3, spokenStatus(state_), Announce::Now);
}

void BoardView::describeBoard() {
    markAsDecoration(controls_.Background);
    markAsDecoration(controls_.HinweisPfeil); // a bought letter is told by its slot
    QList<QWidget*> tiles;
    QList<QWidget*> answerSlots;
    for (int c = 1; c <= Board::kColumns; ++c) {
        markAsDecoration(controls_.HomePanels[c]); // an empty box; the tile tells where it lies
        markAsDecoration(controls_.TileImages[c]); // the tile tells its letter
        tiles << controls_.TilePanels[c];
        answerSlots << controls_.SlotPanels[c];
    }
    describeRow(QStringLiteral("Buchstaben"), tiles);
    describeRow(controls_.Label3->Caption(), answerSlots);
    setSpokenRole(controls_.Panel3, QAccessible::StatusBar); // a screen reader reads it on request
}

// The "Lösung" label stands left of the round's first slot; it stays there after the round.
void BoardView::drawSolutionLabel() {
    TLabel* label = controls_.Label3;
    label->move(controls_.SlotPanels[1]->x(), label->y());
}
