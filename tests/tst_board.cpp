// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's rules without a window: tile moves, the slots' releases, the keyboard's
// questions, the row check and spelling, and the arrow's blink.
#include <QTest>

#include "Board.h"
#include "Fixtures.h"

namespace {

// A board laid out for a round whose tiles show A, B, C ... in columns 1 to `letters`.
Board roundOf(int letters) {
    // The codes run from 0, so column c gets code c - 1: roundOf(3) lays out {0, 1, 2}, shown as
    // A, B and C. The round's length is the layout's size, which also decides how many columns
    // show.
    Board board;
    QVector<int> layout;
    for (int c = 0; c < letters; ++c)
        layout.append(c);
    board.layOutRound(layout);
    return board;
}

// Runs a script of moves: "u3" picks up column 3, "s2" snaps into slot 2, "m" carries the
// tile over the bare window, "d" puts it down, "h" sends it home, "r2" releases slot 2.
void play(Board& board, const QString& script) {
    // Skipping empty parts makes an empty script run no move at all, and it guarantees that
    // move[0] exists in the loop.
    for (const QString& move : script.split(u' ', Qt::SkipEmptyParts)) {
        // "m", "d" and "h" carry no number; mid(1) is then empty, toInt gives 0, and their cases
        // ignore n.
        const int n = move.mid(1).toInt();
        switch (move[0].unicode()) {
        case u'u':
            board.pickUp(n);
            break;
        case u's':
            board.snapInto(n);
            break;
        case u'm':
            // The exact point never reaches an expected text, because describe prints no position
            // for a carried tile. What the scripts see of this move is that it ends a snap.
            board.carryTo(QPoint(300, 208));
            break;
        case u'd':
            board.putDown();
            break;
        case u'h':
            board.sendHome();
            break;
        case u'r':
            board.releaseSlot(n);
            break;
        default:
            // QFAIL marks the test failed and returns from play only, so the calling test still
            // runs its next lines.
            QFAIL("unknown move");
        }
    }
}

// The first n columns in one text: each tile's place ("h" at home, "c" carried over the
// window, "c2" carried and snapped into slot 2, "2" lying in slot 2), the slots' letters
// ("-" none, "*" after a letter whose release is pending), and the carried tile and target.
QString describe(const Board& board, int n) {
    QStringList places;
    QString letters;
    for (int c = 1; c <= n; ++c) {
        // The same c serves as tile number on top and slot number below, so the two halves of the
        // text are unrelated: in "3,h,h|A*B*A" tile 1 lies in slot 3, whose letter comes last.
        const Board::Tile& tile = board.tile(c);
        QString place = board.carried(c) ? QStringLiteral("c") : QString();
        if (tile.slot > 0)
            place += QString::number(tile.slot);
        else if (!board.carried(c))
            place = tile.pos == board.homeOf(c) ? QStringLiteral("h") : QStringLiteral("?");
        places << place;
        const Board::Slot& slot = board.slot(c);
        // The arithmetic holds for codes 0 to 25; higher ones would print characters beyond Z. The
        // scripts described here stay within A to C.
        letters += slot.letter == kNoLetter ? QChar(u'-') : QChar(u'A' + slot.letter);
        if (slot.releasePending)
            letters += u'*';
    }
    return places.join(u',') + u'|' + letters +
           QStringLiteral("|%1/%2").arg(board.PickedTile()).arg(board.TargetSlot());
}

} // namespace

class BoardTest : public QObject {
    Q_OBJECT
  private slots:
    // Each row is a script and the describe text expected for the first three columns. The moves
    // go to a fresh three-letter board per row, so a script has to set up the situation it tests.
    void moves_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing") << ""
                                 << "h,h,h|---|0/0";
        QTest::newRow("pick up") << "u1"
                                 << "c,h,h|---|1/0";
        QTest::newRow("snap") << "u1 s2"
                              << "c2,h,h|---|1/2";
        QTest::newRow("snap, then on to the next slot") << "u1 s2 s3"
                                                        << "c3,h,h|---|1/3";
        QTest::newRow("snap, then off over the window") << "u1 s2 m"
                                                        << "c,h,h|---|1/0";
        QTest::newRow("put down") << "u1 s2 d"
                                  << "2,h,h|-A-|0/0";
        QTest::newRow("send home") << "u1 m h"
                                   << "h,h,h|---|0/0";
        QTest::newRow("send home from a snap") << "u1 s2 h"
                                               << "h,h,h|---|0/0";
        // Lifting tile 1 clears its own slot number at once, but slot 2 keeps the A, marked
        // pending, until releaseSlot(2) runs. Tile and slot therefore disagree for a while, and
        // code reading slot letters has to allow for that.
        QTest::newRow("lift out of a slot keeps its letter") << "u1 s2 d u1"
                                                             << "c,h,h|-A*-|1/0";
        // The refused snap leaves the target at 0 and the tile still carried, exactly as before
        // the move.
        QTest::newRow("a slot waiting for its release takes no tile") << "u1 s2 d u1 s2"
                                                                      << "c,h,h|-A*-|1/0";
        QTest::newRow("released, it takes one again") << "u1 s2 d u1 r2 s2"
                                                      << "c2,h,h|---|1/2";
        // The letter shows twice here: slot 1 holds the tile, while slot 2 keeps its old A until
        // its release.
        QTest::newRow("put down elsewhere while the release waits") << "u1 s2 d u1 s1 d"
                                                                    << "1,h,h|AA*-|0/0";
        QTest::newRow("a full slot takes no other tile") << "u1 s1 d u2 s1"
                                                         << "1,c,h|A--|2/0";
        // The pending mark belongs to the slot, so several can wait at once: lifting tile 1 gives
        // A*B-, putting it into slot 3 gives A*BA, and lifting tile 2 gives A*B*A.
        QTest::newRow("two lifts, two releases pending") << "u1 s1 d u2 s2 d u1 s3 d u2 h"
                                                         << "3,h,h|A*B*A|0/0";
        QTest::newRow("no carry: the carry's moves do nothing") << "s1 m d h"
                                                                << "h,h,h|---|0/0";
        // The carry over the window set the target back to 0, so the put-down finds no slot and
        // the carry goes on with tile 1 still picked.
        QTest::newRow("a put-down outside a slot does nothing") << "u1 m d"
                                                                << "c,h,h|---|1/0";
        QTest::newRow("the release frees the slot") << "u1 s1 d u1 h r1"
                                                    << "h,h,h|---|0/0";
    }
    void moves() {
        QFETCH(QString, script);
        QFETCH(QString, after);
        Board board = roundOf(3);
        play(board, script);
        QCOMPARE(describe(board, 3), after);
    }

    // Covers what describe leaves out: the tile's pixel position, the homeLeft mark and the slots'
    // takesTile flags.
    void pickUpMovesTheTileAndLocksFullSlots() {
        Board board = roundOf(3);
        play(board, QStringLiteral("u2 s1 d"));
        // With three letters the shift is 7 * 25 = 175, so slot 1 has its corner at (29 + 175,
        // 230) = (204, 230).
        const QPoint slotCorner = Board::columnAt(1, Board::shiftFor(3)).slot;
        play(board, QStringLiteral("u3"));
        QCOMPARE(board.tile(3).pos, board.homeOf(3) + QPoint(Board::kLift, Board::kLift));
        QVERIFY(board.tile(3).homeLeft);
        // A pick-up clears the flag of slots that hold a letter and leaves empty ones open.
        QVERIFY(!board.slot(1).takesTile);
        QVERIFY(board.slot(2).takesTile);
        play(board, QStringLiteral("h"));
        // Slot 1 still holds B, yet its flag is set again once the carry ends. Outside a carry,
        // takesTile therefore does not tell whether a slot is empty.
        QVERIFY(board.slot(1).takesTile);
        QVERIFY(board.tile(3).homeLeft); // a home box once left stays so

        play(board, QStringLiteral("u2"));
        // A tile in a slot lies one pixel inside the slot's corner, and the lift is added to that
        // place, not to the home place.
        QCOMPARE(board.tile(2).pos, slotCorner + QPoint(1, 1) + QPoint(Board::kLift, Board::kLift));
        board.carryTo(QPoint(100, 100));
        // The carried position is the given point less the grip, so the lift offset from the
        // pick-up does not add up with it.
        QCOMPARE(board.tile(2).pos, QPoint(100, 100) - Board::kTileGrip);
    }

    // Laying out resets letters and tile places but not a running carry or a waiting release. The
    // script prepares both: tile 1 is carried and snapped into slot 2 while slot 1 waits for its
    // release.
    void layingOutLeavesCarryAndReleasesAlone() {
        Board board = roundOf(3);
        play(board, QStringLiteral("u1 s1 d u1 s2"));
        board.showEmptyBoard(); // an abort during the carry
        QCOMPARE(board.PickedTile(), 1);
        QVERIFY(board.slot(1).releasePending);
        QVERIFY(!board.slot(1).takesTile);
        QCOMPARE(board.slot(1).letter, kNoLetter);
        // The tile was snapped into slot 2; clearing the board drops that link although the tile
        // stays picked.
        QCOMPARE(board.tile(1).slot, 0);
        for (int c = 1; c <= Board::kColumns; ++c) {
            QVERIFY(board.columnShown(c));
            QVERIFY(!board.tile(c).shown);
        }
        board.layOutRound({4, 5});
        QCOMPARE(board.shift(), Board::shiftFor(2));
        QVERIFY(board.slot(1).releasePending); // an earlier round's release still frees it
        QVERIFY(board.columnShown(2) && !board.columnShown(3));
        // The new round puts tile 2 at the home place for the new shift: 29 + 200 + 50 + 1 = 280
        // across, 121 down.
        QCOMPARE(board.tile(2).pos, Board::columnAt(2, Board::shiftFor(2)).tile);
    }

    void letterlessTile() {
        Board board;
        board.layOutRound({0, kNoLetter});
        QCOMPARE(board.tile(2).letter, kNoLetter);
        QCOMPARE(board.tile(2).picture, kNoLetter); // no picture ever given: none shows
        // Slots are judged by their letter, so a tile without one can lie in slot 1 and still
        // leave it open for tile 1 below.
        play(board, QStringLiteral("u2 s1 d"));
        QCOMPARE(board.slot(1).letter, kNoLetter); // the slot stays free under it
        play(board, QStringLiteral("u1 s1 d"));
        QCOMPARE(board.slot(1).letter, 0);
        // Only slot 1 has a letter now, and a row of two needs both.
        QVERIFY(!board.rowFull(2));
    }

    void putLetterKeepsThePictureOfAnUnknownLetter() {
        Board board = roundOf(1);
        // The count is one past the last picture, so this call is refused and tile 1 keeps its
        // code 0.
        board.putLetter(1, kLetterPictureCount);
        QCOMPARE(board.tile(1).letter, 0);
        board.putLetter(1, kLetterUe);
        QCOMPARE(board.tile(1).picture, kLetterUe);
        board.showPicture(1, 3); // the welcome animation shows a picture that spells nothing
        QCOMPARE(board.tile(1).letter, kLetterUe);
        QCOMPARE(board.tile(1).picture, 3);
    }

    // Column 0 means that no tile fits. Only tiles at home count, and the leftmost wins: in {1, 0,
    // 0} code 0 is found in column 2, and in column 3 once tile 2 lies in a slot.
    void homeTileWithLetter_data() {
        QTest::addColumn<QVector<int>>("layout");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("column");
        QTest::newRow("the only one") << QVector<int>{0, 1, 2} << "" << 1 << 2;
        QTest::newRow("the leftmost of two") << QVector<int>{1, 0, 0} << "" << 0 << 2;
        QTest::newRow("one in a slot counts not") << QVector<int>{1, 0, 0} << "u2 s1 d" << 0 << 3;
        QTest::newRow("the carried one counts not") << QVector<int>{0, 1} << "u1" << 0 << 0;
        QTest::newRow("none shows it") << QVector<int>{0, 1} << "" << 26 << 0;
        // Tile 2 has the code -1 itself, so a plain comparison would return 2; the lookup has to
        // rule out "no letter" first.
        QTest::newRow("no letter is no tile") << QVector<int>{0, -1} << "" << -1 << 0;
    }
    void homeTileWithLetter() {
        QFETCH(QVector<int>, layout);
        QFETCH(QString, script);
        QFETCH(int, letter);
        QFETCH(int, column);
        Board board;
        board.layOutRound(layout);
        play(board, script);
        QCOMPARE(board.homeTileWithLetter(letter), column);
    }

    // "free" is the leftmost slot open for typing and "last" the rightmost filled one, each 0 if
    // there is none. With a gap they cross: a tile in slot 2 alone gives free 1 and last 2.
    void typingSlots_data() {
        QTest::addColumn<int>("letters");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("last");
        QTest::newRow("empty row") << 3 << "" << 1 << 0;
        QTest::newRow("one placed") << 3 << "u1 s1 d" << 2 << 1;
        QTest::newRow("a gap") << 3 << "u1 s2 d" << 1 << 2;
        // Slot 2 still keeps its B with the release pending, yet it counts as free and not as
        // filled. snapInto is stricter and refuses such a slot until the release.
        QTest::newRow("the slot just emptied is free") << 3 << "u1 s1 d u2 s2 d u2 h" << 2 << 1;
        QTest::newRow("full row") << 2 << "u1 s1 d u2 s2 d" << 0 << 2;
        // The board has further columns, but a one-letter round ends at column 1, so no free slot
        // is reported beyond it.
        QTest::newRow("hidden columns are not the row") << 1 << "u1 s1 d" << 0 << 1;
    }
    void typingSlots() {
        QFETCH(int, letters);
        QFETCH(QString, script);
        QFETCH(int, free);
        QFETCH(int, last);
        Board board = roundOf(letters);
        play(board, script);
        QCOMPARE(board.freeSlotForTyping(), free);
        QCOMPARE(board.lastFilledSlot(), last);
        if (last > 0)
            QVERIFY(board.tileInSlot(last) > 0);
    }

    // Codes 0 to 25 are A to Z, and 26 to 28 are the umlauts Ä, Ö and Ü; -1 leaves a slot empty. A
    // full row says nothing about the right word: several rows here are full and spell something
    // else.
    void rowCheck_data() {
        QTest::addColumn<QByteArray>("word"); // upper-cased, Windows-1252
        QTest::addColumn<QVector<int>>("letters");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QByteArray>("spelled");
        QTest::newRow("plain word")
            << QByteArray("HAUS") << QVector<int>{7, 0, 20, 18} << true << QByteArray("HAUS");
        // The empty slot adds nothing to the spelling, not even a blank, so the result is one byte
        // shorter than the word.
        QTest::newRow("a gap") << QByteArray("HAUS") << QVector<int>{7, 0, -1, 18} << false
                               << QByteArray("HAS");
        // A hex escape in a string literal takes in every hex digit that follows. It ends here
        // because P is none; a letter from A to F right after it would need the literal split.
        QTest::newRow("capital umlaut") << QByteArray("\xC4PFEL") << QVector<int>{26, 15, 5, 4, 11}
                                        << true << QByteArray("\xC4PFEL");
        // The tile's code has no case, so the byte comes from the word: code 26 gives \xE4 here
        // but \xC4 in the row above.
        QTest::newRow("small umlaut keeps its case")
            << QByteArray("B\xE4R") << QVector<int>{1, 26, 17} << true << QByteArray("B\xE4R");
        QTest::newRow("small ö and ü") << QByteArray("GR\xFCN") << QVector<int>{6, 17, 28, 13}
                                       << true << QByteArray("GR\xFCN");
        // An umlaut is spelled only where the word has that same umlaut. Code 26 meets a plain A,
        // is dropped, and BUM remains although all four slots are filled.
        QTest::newRow("umlaut tile where the word has a vowel")
            << QByteArray("BAUM") << QVector<int>{1, 26, 20, 12} << true << QByteArray("BUM");
        // Plain letters are spelled without looking at the word, so code 0 gives A even where the
        // word has \xE4.
        QTest::newRow("vowel tile where the word has an umlaut")
            << QByteArray("B\xE4R") << QVector<int>{1, 0, 17} << true << QByteArray("BAR");
        QTest::newRow("wrong umlaut")
            << QByteArray("B\xE4R") << QVector<int>{1, 27, 17} << true << QByteArray("BR");
        QTest::newRow("ten letters, the longest word")
            << QByteArray("ABCDEFGHIJ") << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << true
            << QByteArray("ABCDEFGHIJ");
        QTest::newRow("ten letters, the last missing")
            << QByteArray("ABCDEFGHIJ") << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, -1} << false
            << QByteArray("ABCDEFGHI");
    }
    void rowCheck() {
        QFETCH(QByteArray, word);
        QFETCH(QVector<int>, letters);
        QFETCH(bool, full);
        QFETCH(QByteArray, spelled);
        // Windows-1252 uses one byte per letter, so the byte count is the number of columns; in
        // UTF-8 an umlaut would count twice.
        Board board = roundOf(static_cast<int>(word.size()));
        putLettersInSlots(board, letters);
        QCOMPARE(board.rowFull(static_cast<int>(word.size())), full);
        QCOMPARE(board.spelled(word), spelled);
    }

    void rowWithAPendingReleaseIsNotFull() {
        Board board = roundOf(2);
        putLettersInSlots(board, {0, 1});
        QVERIFY(board.rowFull(2));
        play(board, QStringLiteral("u2 h"));
        QCOMPARE(board.slot(2).letter, 1); // kept until the release ...
        QVERIFY(!board.rowFull(2));        // ... but the slot holds no tile
    }

    // A full blink is six ticks, three shown phases each followed by a hidden one. The sixth tick
    // hides the arrow too but returns Finished instead of Hidden, which tells the caller that the
    // blinking is over.
    void arrowBlinks() {
        Board board = roundOf(4);
        board.pointArrow(3);
        // For column 3 of four letters the slot starts at 29 + 150 + 100 = 279, which puts the
        // arrow at 289.
        QCOMPARE(board.arrowLeft(),
                 Board::arrowLeftOver(Board::columnAt(3, Board::shiftFor(4)).slot.x()));
        QVector<Board::ArrowBlink> steps;
        QVector<bool> shown;
        for (int i = 0; i < 6; ++i) {
            steps << board.arrowBlinkTick();
            shown << board.arrowShown();
        }
        using Blink = Board::ArrowBlink;
        QCOMPARE(steps, QVector<Blink>({Blink::Shown, Blink::Hidden, Blink::Shown, Blink::Hidden,
                                        Blink::Shown, Blink::Finished}));
        QCOMPARE(shown, QVector<bool>({true, false, true, false, true, false}));

        board.arrowBlinkTick();
        board.arrowBlinkTick(); // shown, then hidden again ...
        board.pointArrow(1);    // ... and a new letter starts the count over
        QCOMPARE(board.arrowBlinks(), 0);
        QVERIFY(!board.arrowShown());
    }

    // The board geometry, against the pixel positions the board has: a word of ten letters
    // fills the board from the left edge 29, a shorter one moves right by 25 pixels per
    // missing letter, every tile lies one pixel inside its home box, and the hint arrow
    // stands 10 pixels right of its slot's left edge. The hidden columns of a short word are
    // placed as well.
    void columnsForAShift_data() {
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("column");
        QTest::addColumn<QPoint>("home");
        QTest::addColumn<QPoint>("slot");
        QTest::addColumn<QPoint>("tile");
        QTest::addColumn<int>("arrow");
        QTest::newRow("10 letters, column 1")
            << 10 << 1 << QPoint(29, 120) << QPoint(29, 230) << QPoint(30, 121) << 39;
        QTest::newRow("10 letters, column 2")
            << 10 << 2 << QPoint(79, 120) << QPoint(79, 230) << QPoint(80, 121) << 89;
        QTest::newRow("10 letters, column 10")
            << 10 << 10 << QPoint(479, 120) << QPoint(479, 230) << QPoint(480, 121) << 489;
        QTest::newRow("5 letters, column 1")
            << 5 << 1 << QPoint(154, 120) << QPoint(154, 230) << QPoint(155, 121) << 164;
        QTest::newRow("5 letters, column 5")
            << 5 << 5 << QPoint(354, 120) << QPoint(354, 230) << QPoint(355, 121) << 364;
        QTest::newRow("1 letter, column 1")
            << 1 << 1 << QPoint(254, 120) << QPoint(254, 230) << QPoint(255, 121) << 264;
        // Hidden columns follow the same sum without a limit: 29 + 9 * 25 + 9 * 50 = 704.
        QTest::newRow("1 letter, hidden column 10")
            << 1 << 10 << QPoint(704, 120) << QPoint(704, 230) << QPoint(705, 121) << 714;
    }
    void columnsForAShift() {
        QFETCH(int, letters);
        QFETCH(int, column);
        QFETCH(QPoint, home);
        QFETCH(QPoint, slot);
        QFETCH(QPoint, tile);
        QFETCH(int, arrow);
        const Board::Column at = Board::columnAt(column, Board::shiftFor(letters));
        QCOMPARE(at.home, home);
        QCOMPARE(at.slot, slot);
        QCOMPARE(at.tile, tile);
        QCOMPARE(Board::arrowLeftOver(at.slot.x()), arrow);
        Board board = roundOf(letters);
        // Checks that a board laid out for the round uses the same geometry as the static
        // functions. homeOf gives the tile's resting place, one pixel inside the box, not the
        // corner of the box.
        QCOMPARE(board.homeOf(column), tile);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed; a test that opens a window or
// widget would need another main macro. The moc include below belongs to it, since the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(BoardTest)
#include "tst_board.moc"
