// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing: shows the state on the main window. These are the only functions that write
// the board's controls (parents, places, visibility, pictures, captions, enabling), the
// score, countdown and status displays and the menu's items; the game's steps change the
// state and then call them.
#include <QAction>

#include "Accessibility.h"
#include "Controls.h"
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

void TForm1::draw() {
    drawBoard();
    drawDisplays();
}

void TForm1::drawBoard() {
    const Board& board = state_.board;
    const bool carrying = board.PickedTile() > 0;
    for (int c = 1; c <= Board::kColumns; ++c) {
        const Board::Column at = Board::ColumnAt(c, board.shift());
        HomePanels[c]->move(at.home);
        showIf(HomePanels[c], board.columnShown(c));
        if (board.tile(c).homeLeft)
            setControlEnabled(HomePanels[c], false);
        SlotPanels[c]->move(at.slot);
        showIf(SlotPanels[c], board.columnShown(c));
        drawSlot(c);
        drawTile(c);
    }
    if (carrying != carryCursorShown_) {
        const QCursor& hand = carrying ? Cursors.crGrabbing : Cursors.crGrab;
        for (int s = 1; s <= Board::kColumns; ++s)
            SlotPanels[s]->setCursor(hand);
        showWindowCursor(this, hand);
        carryCursorShown_ = carrying;
    }
    drawArrow();
}

void TForm1::drawTile(int column) {
    const Board::Tile& tile = state_.board.tile(column);
    TPanel* panel = TilePanels[column];
    QWidget* holder = tile.slot > 0 ? static_cast<QWidget*>(SlotPanels[tile.slot]) : this;
    if (panel->parentWidget() != holder)
        panel->setParent(holder); // a new parent hides the widget and puts it on top
    showIf(panel, tile.shown);
    panel->move(tile.pos);
    setControlEnabled(panel, !state_.board.carried(column));
    if (tile.picture >= 0 && tile.picture < static_cast<int>(ImageList.size())) {
        const QPixmap& picture = ImageList[static_cast<size_t>(tile.picture)];
        if (TileImages[column]->Picture().cacheKey() != picture.cacheKey())
            TileImages[column]->setPicture(picture);
    }
    const TilePlace place = state_.board.carried(column) ? TilePlace::Carried
                            : tile.slot > 0              ? TilePlace::InSlot
                                                         : TilePlace::Home;
    setSpokenName(panel, spokenTile(tile.picture, place, tile.slot), boardNews(state_));
}

void TForm1::drawSlot(int column) {
    const Board& board = state_.board;
    const Board::Slot& slot = board.slot(column);
    SlotPanels[column]->setCaption(slot.revealed);
    setControlEnabled(SlotPanels[column], slot.takesTile);
    // A carried tile over the slot is not in it until it is put down.
    const int tile = board.tileInSlot(column);
    const int letter = tile > 0 && !board.carried(tile) ? board.tile(tile).picture : kNoLetter;
    setSpokenName(SlotPanels[column], spokenSlot(column, letter, slot.revealed), boardNews(state_));
}

// A lifted tile lies above every other control of its row.
void TForm1::raiseTile(int column) {
    TilePanels[column]->raise();
}

void TForm1::drawArrow() {
    const Board& board = state_.board;
    HinweisPfeil->move(board.arrowLeft(), HinweisPfeil->y());
    showIf(HinweisPfeil, board.arrowShown());
}

void TForm1::drawDisplays() {
    Panel1->setCaption(state_.scoreShown ? QString::number(state_.Score) : QString());
    Panel2->setCaption(state_.countdownShown ? QString::number(state_.RoundPoints) : QString());
    Panel3->setCaption(state_.statusLine);
    setSpokenName(Panel1, state_.scoreShown ? spokenScore(state_.Score) : Label2->Caption());
    setSpokenName(
        Panel2, state_.countdownShown ? spokenCountdown(state_.RoundPoints) : Label1->Caption(),
        state_.countdownShown && countdownAnnounced(state_.RoundPoints) ? Announce::IfChanged
                                                                        : Announce::Quietly);
    setSpokenName(Panel3, spokenStatus(state_));
    // The praise shows in green while the player reads the points, then the line goes back
    // to its own maroon.
    const QColor statusColor = state_.praising ? QColor(Qt::darkGreen) : Look::kMaroon;
    if (Panel3->FontColor != statusColor) {
        Panel3->FontColor = statusColor;
        Panel3->update();
    }
    drawMenu();
}

// Between games the menu starts a game and opens the other windows; during a game and its
// end it sells help and aborts.
void TForm1::drawMenu() {
    const Game::Menu menu = game_.menu();
    for (QAction* item : {NeuesSpiel1, Einstellungen1, Bestenlisteanzeigen1, Beenden1})
        item->setVisible(menu.betweenGames);
    for (QAction* item : {Hinweisanzeigen1, Buchstabezeigen1, Spielabbrechen1})
        item->setVisible(!menu.betweenGames);
    Hinweisanzeigen1->setEnabled(menu.hint);
    Buchstabezeigen1->setEnabled(menu.letter);
    Spielabbrechen1->setEnabled(menu.abort);
}

void TForm1::announceStatusLine() {
    setSpokenName(Panel3, spokenStatus(state_), Announce::Now);
}

void TForm1::describeBoard() {
    markAsDecoration(Background);
    markAsDecoration(HinweisPfeil); // a bought letter is told by its slot
    QList<QWidget*> tiles;
    QList<QWidget*> answerSlots;
    for (int c = 1; c <= Board::kColumns; ++c) {
        markAsDecoration(HomePanels[c]); // an empty box; the tile tells where it lies
        markAsDecoration(TileImages[c]); // the tile tells its letter
        tiles << TilePanels[c];
        answerSlots << SlotPanels[c];
    }
    describeRow(QStringLiteral("Buchstaben"), tiles);
    describeRow(Label3->Caption(), answerSlots);
    setSpokenRole(Panel3, QAccessible::StatusBar); // a screen reader reads it on request
}

// The "Lösung" label stands left of the round's first slot; it stays there after the round.
void TForm1::drawSolutionLabel() {
    Label3->move(SlotPanels[1]->x(), Label3->y());
}
