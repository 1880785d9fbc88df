// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Paid help: the hint and single letters, their prices, places and the arrow's blink.
#include <QAction>
#include <QTest>

#include "Board.h"
#include "Controls.h"
#include "GameFixture.h"
#include "VclTimer.h"

namespace {

// Buys help through the menu handlers in rounds with known words, and compares the questions,
// score, slot captions, arrow and sounds with values worked out beforehand. Playing sets up a
// round with one word, its hint and a help mode; the test of the next round uses a fixture with
// two words instead. The tests call tick() themselves rather than wait for the timers, so every
// blink phase can be checked. Each test makes its own game, so none depends on another.
struct Playing : RoundOne {
    // The options are put together byte by byte, because helpMode itself may be 0 and has to stay
    // in the array.
    explicit Playing(const QString& word, char helpMode = 1,
                     const QString& hint = QStringLiteral("Gegenteil von kalt"))
        : RoundOne(word, hint, QByteArray(1, helpMode) + QByteArray(1, '\0')) {}
    // Slots count from 1 and the list from 0: the caption of slot p is entry p - 1.
    QStringList slotCaptions(int n) {
        QStringList captions;
        for (int p = 1; p <= n; ++p)
            captions << f().SlotPanels[p]->Caption();
        return captions;
    }
};

QString letterQuestion(int price) {
    return QStringLiteral(
               "Möchtest Du Dir wirklich einen Buchstaben anzeigen lassen?\nPreis: %1 Punkte!")
        .arg(price);
}

} // namespace

class PaidHelpTest : public QObject {
    Q_OBJECT
  private slots:
    void hintCostsTwentyAndBlinks() {
        Playing p(QStringLiteral("warm"));
        p.game.state().Score = 10;
        p.f().Hinweisanzeigen1Click();
        QCOMPARE(p.game.dialogs.asked.last(),
                 QStringLiteral(
                     "Möchtest Du Dir wirklich den Hinweis anzeigen lassen?\nPreis: 20 Punkte!"));
        // 10 - 20 = -10: help is sold even when the score does not cover it, and the score goes
        // below zero.
        QCOMPARE(p.game.state().Score, -10);
        QCOMPARE(p.f().Panel1->Caption(), QStringLiteral("-10"));
        QVERIFY(!p.f().Hinweisanzeigen1->isEnabled());
        QVERIFY(p.f().TextBlinkTimer->Enabled());
        QStringList captions;
        for (int i = 0; i < 6; ++i) {
            p.f().TextBlinkTimer->tick();
            captions << p.f().Panel3->Caption();
        }
        const QString hint = QStringLiteral("Hinweis: Gegenteil von kalt");
        // The first tick blanks the line and the second brings the hint back, so six ticks make
        // three blinks and end with the hint on show. The status sound comes once per blink, not
        // once per tick.
        QCOMPARE(captions, QStringList({"", hint, "", hint, "", hint}));
        QCOMPARE(p.game.cues.played, QVector<Cue>({Cue::MenuItem, Cue::StatusBlink,
                                                   Cue::StatusBlink, Cue::StatusBlink}));
    }

    void noToTheHintChangesNothing() {
        Playing p(QStringLiteral("warm"));
        p.game.dialogs.answers = {false};
        p.f().Hinweisanzeigen1Click();
        QCOMPARE(p.game.state().Score, 0);
        QVERIFY(p.f().Hinweisanzeigen1->isEnabled());
        QVERIFY(!p.f().TextBlinkTimer->Enabled());
    }

    void lettersInOrder_data() {
        QTest::addColumn<int>("helpMode");
        QTest::newRow("in order") << 2;
        QTest::newRow("no options file yet (0) reveals in order") << 0;
        QTest::newRow("unknown value reveals in order") << 9;
    }
    void lettersInOrder() {
        QFETCH(int, helpMode);
        // Modes 2, 0 and 9 all have to give the same order from the left; only mode 1 is used for
        // random places.
        Playing p(QStringLiteral("Kühe"), static_cast<char>(helpMode));
        QStringList expected{"", "", "", ""};
        const QStringList letters{"K", "ü", "H", "E"};
        int score = 0;
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(p.f().Buchstabezeigen1->isEnabled());
            p.f().Buchstabezeigen1Click();
            // The price doubles from 2: 2, 4, 8, 16. After the third letter the score is -(2 + 4 +
            // 8) = -14, after the fourth -30, and the next price stands at 32.
            QCOMPARE(p.game.dialogs.asked.last(), letterQuestion(1 << k));
            score -= 1 << k;
            expected[k - 1] = letters[k - 1];
            QCOMPARE(p.slotCaptions(4), expected);
            QCOMPARE(p.game.state().Score, score);
            QCOMPARE(p.f().HinweisPfeil->x(), Board::arrowLeftOver(p.f().SlotPanels[k]->x()));
        }
        QVERIFY(!p.f().Buchstabezeigen1->isEnabled());
        QCOMPARE(p.game.state().Score, -30);
        QCOMPARE(p.game.state().LetterPrice, 32);
        // The revealed letters only show: the slots are still free.
        for (int s = 1; s <= 4; ++s)
            QCOMPARE(p.game.board().slot(s).letter, -1);
    }

    void lettersAtRandomPlacesEachOnce() {
        Playing p(QStringLiteral("Tisch"), 1);
        for (int k = 1; k <= 5; ++k)
            p.f().Buchstabezeigen1Click();
        // Five purchases fill five slots only if no place is drawn twice; a repeat would leave a
        // caption empty. The cost is 2 + 4 + 8 + 16 + 32 = 62.
        QCOMPARE(p.slotCaptions(5), QStringList({"T", "I", "S", "C", "H"}));
        QVERIFY(!p.f().Buchstabezeigen1->isEnabled());
        QCOMPARE(p.game.state().Score, -62);
    }

    void nextRoundSellsAgainAtTwo() {
        GameFixture game({{QStringLiteral("Ei"), QStringLiteral("h")},
                          {QStringLiteral("Uhr"), QStringLiteral("h")}});
        game.f().NeuesSpiel1Click();
        game.f().Buchstabezeigen1Click();
        game.f().Buchstabezeigen1Click();
        // Holds only if "Ei" is the first word: two purchases use up its letters, while "Uhr"
        // would have one left to sell.
        QVERIFY(!game.f().Buchstabezeigen1->isEnabled());
        game.solveWordOnBoard();
        QVERIFY(game.f().Buchstabezeigen1->isEnabled());
        QCOMPARE(game.state().LetterPrice, 2);
        // All columns are checked, not just the three of "Uhr", so no caption of the last round
        // may stay behind anywhere.
        for (int s = 1; s <= Board::kColumns; ++s)
            QCOMPARE(game.f().SlotPanels[s]->Caption(), QString());
    }

    void arrowBlinksThreeTimes() {
        Playing p(QStringLiteral("Tisch"), 2);
        p.f().Buchstabezeigen1Click();
        // Drops the sounds of the purchase, so that only those of the blinking are compared.
        p.game.cues.played.clear();
        QVector<bool> shown;
        for (int i = 0; i < 6; ++i) {
            p.f().BlinkTimer->tick();
            shown << !p.f().HinweisPfeil->isHidden();
        }
        // The arrow shows on odd ticks and hides on even ones, so it ends hidden when the timer
        // stops after the sixth.
        QCOMPARE(shown, QVector<bool>({true, false, true, false, true, false}));
        QCOMPARE(p.game.cues.played,
                 QVector<Cue>({Cue::ArrowBlink, Cue::ArrowBlink, Cue::ArrowBlink}));
        QVERIFY(!p.f().BlinkTimer->Enabled());
    }

    void secondLetterDuringBlinkMovesTheArrowAndCountsAnew() {
        Playing p(QStringLiteral("Tisch"), 2);
        p.f().Buchstabezeigen1Click();
        p.f().BlinkTimer->tick();
        p.f().BlinkTimer->tick();
        // After three ticks the arrow is on show, so the next purchase has to hide it as well as
        // move it to slot 2.
        p.f().BlinkTimer->tick();
        p.f().Buchstabezeigen1Click();
        QVERIFY(p.f().HinweisPfeil->isHidden());
        QCOMPARE(p.f().HinweisPfeil->x(), Board::arrowLeftOver(p.f().SlotPanels[2]->x()));
        QCOMPARE(p.game.board().arrowBlinks(), 0);
        // The count starts again at 0, so the timer must still run after five more ticks and stop
        // at the sixth. With the old count kept, it would stop after three.
        for (int i = 0; i < 5; ++i)
            p.f().BlinkTimer->tick();
        QVERIFY(p.f().BlinkTimer->Enabled());
        p.f().BlinkTimer->tick();
        QVERIFY(!p.f().BlinkTimer->Enabled());
    }
};

QTEST_MAIN(PaidHelpTest)
#include "tst_paid_help.moc"
