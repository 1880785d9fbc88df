// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tile moves driven with the mouse through the window, as a player does it.
#include <QTest>
#include <QWindow>

#include "Board.h"
#include "Controls.h"
#include "GameFixture.h"
#include "VclTimer.h"

namespace {

// Drives mouse clicks, moves and releases through a shown game window, then checks the board's
// state, the widgets' places and the cues played. Each test builds its own game, so nothing
// carries over between tests or data rows. Most pick a tile up with a click, carry it with moves,
// and then put it down on a slot or send it home with the right button. Order matters: a tile has
// to be picked up before moves carry it, and a slot it was lifted from takes it back only after
// that slot's timer has ticked.
const QByteArray kAlphabetical("\x01\x01", 2);

// A shown game whose first round lays out the word's letters in alphabetical order.
struct Round : RoundOne {
    // Alphabetical order makes tile numbers predictable: with "ABC", tile 1 is A, tile 2 is B and
    // tile 3 is C. The tests rely on this when they name a tile by number.
    explicit Round(const QString& word)
        : RoundOne(word, QStringLiteral("Hinweis"), kAlphabetical, 1, true) {}
};

// Carrying a tile here takes it out of a slot without bringing it over another one, so tests use
// this point to undo a snap or to approach a slot afresh.
const QPoint kBareWindow(300, 208); // between the rows, right of Label3

} // namespace

// Two ways of counting meet in these checks. PickedTile() and TargetSlot() count from 1, with 0
// for none, while a slot's letter counts from 0, with -1 for a free slot. Tile 2 lying in slot 1
// therefore reads as letter 1.
class TileMovesTest : public QObject {
    Q_OBJECT
  private slots:
    // Follows one carry through its stages: lifted at home, loose over the window, snapped into a
    // slot, handed to the next slot, and loose again. TargetSlot() is nonzero only while the tile
    // is snapped.
    void pickUpCarryAndSnap() {
        Round r(QStringLiteral("ABC"));
        TPanel* tile = r.f().TilePanels[1];
        const QPoint home = tile->pos();
        r.game.click(r.game.tileCentre(1));
        QCOMPARE(r.game.board().PickedTile(), 1);
        QCOMPARE(r.game.board().TargetSlot(), 0);
        QCOMPARE(r.game.cues.played, QVector<Cue>{Cue::PickUp});
        // Qt does not pass mouse input to the handlers of a disabled widget, so neither the
        // carried tile nor its empty home box takes the moves that steer the carry.
        QVERIFY(!tile->isEnabled());
        QVERIFY(!r.f().HomePanels[1]->isEnabled());
        QCOMPARE(tile->pos(), home + QPoint(5, 5));

        r.game.moveTo(kBareWindow);
        QCOMPARE(tile->parentWidget(), &r.f());
        // QRect::center() rounds down for even sizes: a width of 40 starting at 0 gives 19, not
        // 20. Adding one pixel each way yields the true middle, which has to lie under the
        // pointer.
        QCOMPARE(tile->geometry().center() + QPoint(1, 1), kBareWindow);

        r.game.moveTo(r.game.slotCentre(2));
        // A snapped tile becomes a child of the slot panel, so its position is now relative to
        // that panel and no longer to the form.
        QCOMPARE(tile->parentWidget(), r.f().SlotPanels[2]);
        QCOMPARE(tile->pos(), QPoint(1, 1));
        QCOMPARE(r.game.board().TargetSlot(), 2);

        r.game.moveTo(r.game.slotCentre(3)); // from one free slot straight to the next
        QCOMPARE(r.game.board().TargetSlot(), 3);

        r.game.moveTo(kBareWindow);
        QCOMPARE(r.game.board().TargetSlot(), 0);
        QCOMPARE(tile->parentWidget(), &r.f());
    }

    // The hand closes the moment a tile is picked up, from the upper row as from a slot, and
    // opens again the moment it is let go, without waiting for the pointer to move: what the
    // window shows is the cursor of its platform window.
    void handShowsAtOnce_data() {
        QTest::addColumn<bool>("fromSlot");
        QTest::addColumn<bool>("sendHome");
        QTest::newRow("from the upper row, put down") << false << false;
        QTest::newRow("from the upper row, sent home") << false << true;
        QTest::newRow("from a slot, put down") << true << false;
    }
    void handShowsAtOnce() {
        QFETCH(bool, fromSlot);
        QFETCH(bool, sendHome);
        Round r(QStringLiteral("ABC"));
        // Images are compared because QImage equality goes by pixel content, which QPixmap does
        // not offer.
        const QImage open = r.f().Cursors.crGrab.pixmap().toImage();
        const QImage closed = r.f().Cursors.crGrabbing.pixmap().toImage();
        // If both hands looked alike, every later check would pass whichever cursor was showing.
        QVERIFY(open != closed);
        // Reads the cursor afresh on each call, from the window and not from the widget under the
        // pointer, since a widget's own cursor could change before the window shows it.
        auto shown = [&r] { return r.f().windowHandle()->cursor().pixmap().toImage(); };
        if (fromSlot)
            r.game.placeTile(1, 3);
        // With the pointer already in place, the click that follows is what has to change the
        // cursor.
        r.game.moveTo(r.game.tileCentre(1)); // the pointer rests on the tile
        QCOMPARE(shown(), open);

        r.game.click(r.game.tileCentre(1));
        QCOMPARE(r.game.board().PickedTile(), 1);
        QVERIFY2(shown() == closed, "no closed hand right after the pick-up");

        if (sendHome) {
            r.game.release(r.game.tileCentre(1), Qt::RightButton);
        } else {
            // Goes through the gap between the rows in the column of slot 2, so the tile enters
            // that slot from outside even when it was lifted from slot 3.
            r.game.moveTo(QPoint(r.game.slotCentre(2).x(), 205));
            r.game.moveTo(r.game.slotCentre(2));
            QCOMPARE(shown(), closed);
            r.game.click(r.game.slotCentre(2));
        }
        QCOMPARE(r.game.board().PickedTile(), 0);
        QVERIFY2(shown() == open, "no open hand right after letting go");
    }

    void putDownFillsSlot() {
        Round r(QStringLiteral("ABC"));
        r.game.placeTile(2, 1); // B into slot 1
        QCOMPARE(r.game.board().slot(1).letter, 1);
        QCOMPARE(r.game.board().PickedTile(), 0);
        QCOMPARE(r.game.board().TargetSlot(), 0);
        QVERIFY(r.f().TilePanels[2]->isEnabled());
        QCOMPARE(r.f().TilePanels[2]->parentWidget(), r.f().SlotPanels[1]);
        // The parentheses around the list are needed: the preprocessor would otherwise split the
        // macro's arguments at the comma inside the braces.
        QCOMPARE(r.game.cues.played, QVector<Cue>({Cue::PickUp, Cue::PutDown}));
    }

    void clickOnBareWindowWhileCarryingDoesNothing() {
        Round r(QStringLiteral("ABC"));
        r.game.click(r.game.tileCentre(1));
        r.game.click(kBareWindow);
        QCOMPARE(r.game.board().PickedTile(), 1);
        QCOMPARE(r.game.cues.played, QVector<Cue>{Cue::PickUp});
    }

    // Lifting a tile does not free its slot at once. The slot keeps its letter, here 0 for A, and
    // stays pending until its timer ticks; only then does it read -1 and accept a tile again.
    void liftedSlotStaysBlockedUntilReleased() {
        Round r(QStringLiteral("ABC"));
        r.game.placeTile(1, 1);
        r.game.click(r.game.tileCentre(1)); // lift A out of slot 1 again
        QCOMPARE(r.game.board().PickedTile(), 1);
        QVERIFY(r.f().Timer1[1]->Enabled() && r.game.board().slot(1).releasePending);
        QCOMPARE(r.game.board().slot(1).letter, 0);
        r.game.moveTo(r.game.slotCentre(1));
        QCOMPARE(r.game.board().TargetSlot(), 0); // carried on by the window, not snapped back
        QCOMPARE(r.f().TilePanels[1]->parentWidget(), &r.f());

        // Calling the tick directly ends the wait without letting real time pass.
        r.f().Timer1[1]->tick();
        QCOMPARE(r.game.board().slot(1).letter, -1);
        QVERIFY(!r.f().Timer1[1]->Enabled() && !r.game.board().slot(1).releasePending);
        // The pointer already rests over slot 1, so the tile is taken away and brought back to
        // make a new entry into the slot.
        r.game.moveTo(kBareWindow);
        r.game.moveTo(r.game.slotCentre(1));
        QCOMPARE(r.game.board().TargetSlot(), 1);
    }

    // Each slot has its own timer and pending flag, so a second lift must not cancel the first
    // release. A goes from slot 1 to slot 3, then B is lifted from slot 2, which leaves slots 1
    // and 2 both waiting.
    void twoLiftsWithinHalfASecondFreeBothSlots() {
        Round r(QStringLiteral("ABCD"));
        r.game.placeTile(1, 1);
        r.game.placeTile(2, 2);
        r.game.click(r.game.tileCentre(1));
        r.game.moveTo(kBareWindow);
        r.game.moveTo(r.game.slotCentre(3));
        r.game.click(r.game.slotCentre(3));
        r.game.click(r.game.tileCentre(2)); // second lift while slot 1 is pending
        QVERIFY(r.f().Timer1[1]->Enabled() && r.game.board().slot(1).releasePending);
        QVERIFY(r.f().Timer1[2]->Enabled() && r.game.board().slot(2).releasePending);
        r.f().Timer1[1]->tick(); // each slot's own half second runs out
        r.f().Timer1[2]->tick();
        QCOMPARE(r.game.board().slot(1).letter, -1);
        QCOMPARE(r.game.board().slot(2).letter, -1);
        QVERIFY(!r.f().Timer1[1]->Enabled() && !r.f().Timer1[2]->Enabled());
        // A, put down in slot 3 in the meantime, must survive both releases.
        QCOMPARE(r.game.board().slot(3).letter, 0);
    }

    void rightButtonRelease_data() {
        // Holds the object name of a control to look up, or "window" for the bare spot that has no
        // control of its own.
        QTest::addColumn<QString>("over");
        QTest::addColumn<bool>("sendsHome");
        QTest::newRow("bare window") << "window" << true;
        QTest::newRow("Label3") << "Label3" << true;
        QTest::newRow("Label1") << "Label1" << false;
        QTest::newRow("Label5") << "Label5" << false;
        QTest::newRow("time panel") << "Panel2" << false;
        QTest::newRow("menu button") << "Button1" << false;
    }
    void rightButtonRelease() {
        QFETCH(QString, over);
        QFETCH(bool, sendsHome);
        Round r(QStringLiteral("ABC"));
        r.game.click(r.game.tileCentre(2));
        r.game.moveTo(r.game.slotCentre(2)); // snapped first: Label3 sends home from a slot too
        // geometry() is relative to the parent widget, so this centre is a valid window position
        // only for controls placed directly on the form.
        const QPoint at = over == QLatin1String("window")
                              ? kBareWindow
                              : r.f().findChild<QWidget*>(over)->geometry().center();
        r.game.moveTo(at);
        r.game.release(at, Qt::RightButton);
        // Comparing the two truth values covers both kinds of row: the tile has to be gone from
        // the hand where sendsHome is true and still carried where it is false.
        QCOMPARE(r.game.board().PickedTile() == 0, sendsHome);
        if (sendsHome) {
            QCOMPARE(r.f().TilePanels[2]->parentWidget(), &r.f());
            // Back home, the tile is a child of the form and lies over its home box, one pixel in
            // from the box's corner; it does not become a child of the box.
            QCOMPARE(r.f().TilePanels[2]->pos(), r.f().HomePanels[2]->pos() + QPoint(1, 1));
            QVERIFY(r.f().TilePanels[2]->isEnabled());
            QCOMPARE(r.game.cues.played.last(), Cue::SendHome);
            QCOMPARE(r.game.board().TargetSlot(), 0);
        }
    }

    // The right button pressed over one control and released over another: what lies under
    // the pointer at the release decides, not what took the press.
    void rightButtonDraggedAcrossControls_data() {
        QTest::addColumn<QString>("pressOver");
        QTest::addColumn<QString>("releaseOver");
        QTest::addColumn<bool>("sendsHome");
        QTest::newRow("slot to bare window") << "slot"
                                             << "window" << true;
        QTest::newRow("slot to Label3") << "slot"
                                        << "Label3" << true;
        QTest::newRow("tile at home to bare window") << "home"
                                                     << "window" << true;
        QTest::newRow("menu button to Label3") << "Button1"
                                               << "Label3" << true;
        QTest::newRow("bare window to tile at home") << "window"
                                                     << "home" << false;
        QTest::newRow("bare window to Label1") << "window"
                                               << "Label1" << false;
        QTest::newRow("Label3 to score panel") << "Label3"
                                               << "Panel1" << false;
        QTest::newRow("bare window to slot") << "window"
                                             << "slot" << false;
    }
    void rightButtonDraggedAcrossControls() {
        QFETCH(QString, pressOver);
        QFETCH(QString, releaseOver);
        QFETCH(bool, sendsHome);
        Round r(QStringLiteral("ABC"));
        r.game.click(r.game.tileCentre(2)); // B carried; A and C stay at home
        // Turns a row's word into a window position. "slot" means the free slot 3 and "home" means
        // tile 1, which is still resting there because tile 2 is the one being carried.
        auto pointOver = [&](const QString& what) {
            if (what == QLatin1String("window"))
                return kBareWindow;
            if (what == QLatin1String("slot"))
                return r.game.slotCentre(3);
            if (what == QLatin1String("home"))
                return r.game.tileCentre(1);
            return r.f().findChild<QWidget*>(what)->geometry().center();
        };
        const QPoint pressAt = pointOver(pressOver);
        const QPoint releaseAt = pointOver(releaseOver);
        QWindow* window = r.f().windowHandle();
        // Carries the tile to the press point first; for "slot" this means that the press happens
        // with the tile over slot 3.
        r.game.moveTo(pressAt);
        // Press, move and release are sent separately because they need two different points. Qt
        // keeps sending the mouse to the widget that took the press until the button is let go, so
        // the receiver of the release need not be the control under the pointer.
        QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, pressAt);
        QTest::mouseMove(window, releaseAt);
        QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, releaseAt);
        QCOMPARE(r.game.board().PickedTile() == 0, sendsHome);
        QCOMPARE(r.game.cues.played.contains(Cue::SendHome), sendsHome);
        if (sendsHome) {
            QCOMPARE(r.f().TilePanels[2]->parentWidget(), &r.f());
            QCOMPARE(r.f().TilePanels[2]->pos(), r.f().HomePanels[2]->pos() + QPoint(1, 1));
        }
    }

    // The right button pressed in the main window and released outside it, over another
    // window or over nothing of the game: no business of the carried tile.
    void rightReleaseOutsideTheWindowDoesNotSendHome_data() {
        QTest::addColumn<bool>("overAnotherWindow");
        QTest::newRow("over another window") << true;
        QTest::newRow("left of the window") << false;
    }
    void rightReleaseOutsideTheWindowDoesNotSendHome() {
        QFETCH(bool, overAnotherWindow);
        Round r(QStringLiteral("ABC"));
        r.game.click(r.game.tileCentre(2));
        r.game.moveTo(r.game.slotCentre(2));
        QWidget beside;
        // Starts 20 pixels to the right of the main window, so the two do not overlap and its
        // centre lies outside the game.
        beside.setGeometry(QRect(r.f().geometry().topRight() + QPoint(20, 0), QSize(200, 200)));
        if (overAnotherWindow) {
            beside.show();
            QVERIFY(QTest::qWaitForWindowExposed(&beside));
        }
        // Mouse events are given in the main window's coordinates, so the other window's centre is
        // converted from screen coordinates. The second case uses x = -40, which is left of the
        // window's edge at 0.
        const QPoint releaseAt = overAnotherWindow ? r.f().mapFromGlobal(beside.geometry().center())
                                                   : QPoint(-40, r.game.slotCentre(2).y());
        QWindow* window = r.f().windowHandle();
        QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, r.game.slotCentre(2));
        QTest::mouseMove(window, releaseAt);
        QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, releaseAt);
        QCOMPARE(r.game.board().PickedTile(), 2);
        QVERIFY(!r.game.cues.played.contains(Cue::SendHome));
    }

    void leftReleaseOverWindowDoesNotSendHome() {
        Round r(QStringLiteral("ABC"));
        r.game.click(r.game.tileCentre(1));
        // The right button released at this same spot would send the tile home, so the button
        // alone makes the difference.
        r.game.release(kBareWindow, Qt::LeftButton);
        QCOMPARE(r.game.board().PickedTile(), 1);
    }

    void tileAtHomeStopsTheCarriedTile() {
        Round r(QStringLiteral("ABC"));
        r.game.click(r.game.tileCentre(1));
        // Brings the tile into column 2 just short of the resting tile, so that a move wrongly let
        // through would change its position.
        r.game.moveTo(QPoint(r.game.homeCentre(2).x(), 208));
        const QPoint before = r.f().TilePanels[1]->pos();
        r.game.moveTo(r.game.tileCentre(2)); // over the tile resting at home in column 2
        QCOMPARE(r.f().TilePanels[1]->pos(), before);
        r.game.moveTo(r.game.homeCentre(1)); // its own empty home box lets the moves through
        QCOMPARE(r.f().TilePanels[1]->geometry().center() + QPoint(1, 1), r.game.homeCentre(1));
    }

    // Unlike a tile at home, a filled slot lets the carry go on: the tile stays centred on the
    // pointer but does not snap, so TargetSlot() remains 0.
    void occupiedSlotDoesNotStopTheCarriedTile() {
        Round r(QStringLiteral("ABC"));
        r.game.placeTile(1, 1);
        r.game.click(r.game.tileCentre(2));
        r.game.moveTo(r.game.slotCentre(1));
        QCOMPARE(r.game.board().TargetSlot(), 0);
        QCOMPARE(r.f().TilePanels[2]->geometry().center() + QPoint(1, 1), r.game.slotCentre(1));
    }

    void clickDuringWelcomeAnimationDoesNothing() {
        GameFixture game;
        game.show();
        // No round has been started here, so the tile is shown by hand to give the click something
        // to land on.
        game.f().TilePanels[4]->show();
        game.click(game.tileCentre(4));
        QCOMPARE(game.board().PickedTile(), 0);
        QVERIFY(game.cues.played.isEmpty());
    }
};

// Runs the private slots as tests; one with a partner of the same name ending in _data runs once
// for each row added there.
QTEST_MAIN(TileMovesTest)
#include "tst_tile_moves.moc"
