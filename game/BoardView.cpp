// Drawing: shows the state on the main window. These are the only functions that write
// the board's controls (parents, places, visibility, pictures, captions, enabling), the
// score, countdown and status displays and the help's menu items; the game's steps change
// the state and then call them.
#include <QAction>

#include "Controls.h"
#include "TForm1.h"

namespace {

void showIf(QWidget* control, bool shown) {
    if (control->isHidden() == shown)
        control->setVisible(shown);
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
        setCursor(hand);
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
}

void TForm1::drawSlot(int column) {
    const Board::Slot& slot = state_.board.slot(column);
    SlotPanels[column]->setCaption(slot.revealed);
    setControlEnabled(SlotPanels[column], slot.takesTile);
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
    // The praise shows in green while the player reads the points, then the line goes back
    // to its own maroon.
    const QColor statusColor = state_.praising ? QColor(Qt::darkGreen) : Look::kMaroon;
    if (Panel3->FontColor != statusColor) {
        Panel3->FontColor = statusColor;
        Panel3->update();
    }
    Hinweisanzeigen1->setEnabled(state_.hintForSale);
    Buchstabezeigen1->setEnabled(state_.lettersForSale);
}

// The "Lösung" label stands left of the round's first slot; it stays there after the round.
void TForm1::drawSolutionLabel() {
    Label3->move(SlotPanels[1]->x(), Label3->y());
}
