// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The word check: spelling the row from the slots, wrong rows, right words and scoring.
#include <QTest>

#include "Controls.h"
#include "GameFixture.h"
#include "VclTimer.h"

namespace {

// Only the test with two equal pairs passes this to GameFixture, because it counts on the tiles
// lying in alphabetical order.
const QByteArray kAlphabetical("\x01\x01", 2);

// Puts letters into the slots as put-downs do and runs the check.
void fillSlots(TForm1& form, const QVector<int>& letters) {
    // The slots have to be filled first: WortPruefen takes no argument and judges the row it finds
    // on the board.
    putLettersInSlots(form.sharedState().board, letters);
    form.WortPruefen();
}

} // namespace

// Each test builds its own GameFixture from a short word list and starts a game with
// NeuesSpiel1Click, so no score, cue or dialog carries over from one test to the next. The row is
// then filled through fillSlots, placeTile or solveWordOnBoard, and the outcome is read from the
// recorded cues, the recorded dialogs, the shared state and the captions on the form.
class WordCheckTest : public QObject {
    Q_OBJECT
  private slots:
    // Slot tags count the letters from 0: A is 0, H is 7, U is 20, Z would be 25, and Ä and Ü
    // follow as 26 and 28. The tags have no case, so {7, 0, 20, 18} spells "Haus" as well as
    // "HAUS".
    void spelling_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QVector<int>>("slotTags");
        QTest::addColumn<bool>("right");
        QTest::newRow("plain word") << "Haus" << QVector<int>{7, 0, 20, 18} << true;
        // The last two tags are swapped and spell H A S U: the right letters in the wrong order
        // must fail.
        QTest::newRow("one letter wrong") << "Haus" << QVector<int>{7, 0, 18, 20} << false;
        QTest::newRow("capital umlaut") << "Äpfel" << QVector<int>{26, 15, 5, 4, 11} << true;
        QTest::newRow("small umlaut") << "Bär" << QVector<int>{1, 26, 17} << true;
        QTest::newRow("small ö and ü") << "grün" << QVector<int>{6, 17, 28, 13} << true;
        // Ä and A are different tiles. This row offers Ä for A, the next one A for Ä, and neither
        // may pass.
        QTest::newRow("umlaut tile where the word has a vowel")
            << "Baum" << QVector<int>{1, 26, 20, 12} << false;
        QTest::newRow("vowel tile where the word has an umlaut")
            << "Bär" << QVector<int>{1, 0, 17} << false;
        QTest::newRow("wrong umlaut") << "Bär" << QVector<int>{1, 27, 17} << false;
    }
    void spelling() {
        QFETCH(QString, word);
        QFETCH(QVector<int>, slotTags);
        QFETCH(bool, right);
        // The tags fit only the first entry, so the test relies on that one being dealt first. The
        // second entry leaves a word for the round that follows a solved row.
        GameFixture game(
            {{word, QStringLiteral("h")}, {QStringLiteral("Zweit"), QStringLiteral("h")}});
        game.f().NeuesSpiel1Click();
        // Starting a game may play cues of its own. With those dropped, the first cue in the list
        // comes from the check.
        game.cues.played.clear();
        fillSlots(game.f(), slotTags);
        // Only the first cue is compared, since a solved word is followed by the cue of the next
        // one. On an empty list, value(0) gives a default Cue instead of reading out of range.
        QCOMPARE(game.cues.played.value(0), right ? Cue::Solved : Cue::WrongWord);
        QCOMPARE(game.dialogs.informed.size(), right ? 1 : 0);
    }

    // The tag -1 leaves the third slot empty. An unfinished row must be neither praised nor called
    // wrong, so no cue sounds and the blinking does not start.
    void incompleteRowDoesNothing() {
        GameFixture game({{QStringLiteral("Haus"), QStringLiteral("h")}});
        game.f().NeuesSpiel1Click();
        game.cues.played.clear();
        fillSlots(game.f(), {7, 0, -1, 18});
        QVERIFY(game.cues.played.isEmpty());
        QVERIFY(!game.f().TextBlinkTimer->Enabled());
    }

    void equalLettersInEitherOrder() {
        GameFixture game(
            {{QStringLiteral("Anna"), QStringLiteral("Name")}, {QStringLiteral("Zwei"), QString()}},
            kAlphabetical);
        game.show();
        game.f().NeuesSpiel1Click();
        // Alphabetical tiles: A A N N. Put the second A first and the second N third.
        game.placeTile(2, 1);
        // Slots 1 to 4 receive the tiles 2, 4, 3 and 1, which reads A N N A with both pairs of
        // equal letters exchanged. The check has to compare letters, not tiles.
        game.placeTile(4, 2);
        game.placeTile(3, 3);
        game.placeTile(1, 4);
        // WortPruefen is not called here: putting down the fourth tile must run the check by
        // itself.
        QCOMPARE(game.dialogs.informed.size(), 1);
    }

    void wrongRowStartsTheBlinkAndTheRoundGoesOn() {
        GameFixture game({{QStringLiteral("Haus"), QStringLiteral("h")}});
        game.f().NeuesSpiel1Click();
        game.cues.played.clear();
        fillSlots(game.f(), {0, 7, 18, 20});
        QCOMPARE(game.state().StatusMessage, QByteArray("Das ist nicht das gesuchte Wort!"));
        QVERIFY(game.f().TextBlinkTimer->Enabled());
        // The blink count has to start at 0 for a new message.
        QCOMPARE(game.state().statusBlinks, 0);
        // A wrong row costs no round, so the countdown keeps running.
        QVERIFY(game.f().ZeitTimer->Enabled());
        QCOMPARE(game.cues.played, QVector<Cue>{Cue::WrongWord});
    }

    void rightWordScoresTheCountdownAndSetsUpTheNextRound() {
        GameFixture game({{QStringLiteral("Haus"), QStringLiteral("h")},
                          {QStringLiteral("Baum"), QStringLiteral("h")}});
        game.f().NeuesSpiel1Click();
        const int first = game.state().CurrentWord;
        // Calling Verinnen directly runs the countdown down five steps without waiting for the
        // timer. Both words have four letters, so the 19 points hold whichever is dealt first.
        for (int i = 0; i < 5; ++i)
            game.f().Verinnen();
        // The blinking is switched on by hand, so that the later check shows the solved word
        // stopping it.
        game.f().TextBlinkTimer->setEnabled(true);
        game.cues.played.clear();
        game.solveWordOnBoard();
        QCOMPARE(game.dialogs.informed,
                 QStringList{QStringLiteral("Du hast das Wort erraten\nDu erhältst 19 Punkte")});
        QCOMPARE(game.state().Score, 19);
        QCOMPARE(game.f().Panel1->Caption(), QStringLiteral("19"));
        QVERIFY(!game.f().TextBlinkTimer->Enabled());
        QCOMPARE(game.cues.played, QVector<Cue>({Cue::Solved, Cue::NewWord}));
        QVERIFY(game.state().CurrentWord != first);
        QCOMPARE(game.f().Panel3->Caption(), QStringLiteral("Runde 2 von 10"));
    }

    // The status line is maroon; its praise of a solved word is green while the box with the
    // points is open, and the next round's line is maroon again.
    void statusLineColours() {
        GameFixture game({{QStringLiteral("Haus"), QStringLiteral("h")},
                          {QStringLiteral("Baum"), QStringLiteral("h")}});
        game.f().NeuesSpiel1Click();
        const TPanel* status = game.f().Panel3;
        QCOMPARE(status->FontColor, QColor(128, 0, 0));
        QString praise;
        QColor praiseColour;
        // The praise can only be read while the box is open: when solveWordOnBoard returns, the
        // next round has already replaced both caption and colour.
        game.dialogs.onInform = [&] {
            praise = status->Caption();
            praiseColour = status->FontColor;
        };
        game.solveWordOnBoard();
        QCOMPARE(praise, QStringLiteral("Sehr gut!!"));
        QCOMPARE(praiseColour, QColor(0, 128, 0));
        QCOMPARE(status->Caption(), QStringLiteral("Runde 2 von 10"));
        QCOMPARE(status->FontColor, QColor(128, 0, 0));
    }

    void solvingAfterTheCountdownRanOutEarnsNothing() {
        GameFixture game({{QStringLiteral("Ei"), QStringLiteral("h")},
                          {QStringLiteral("Baum"), QStringLiteral("h")}});
        game.f().NeuesSpiel1Click();
        for (int i = 0; i < 12; ++i)
            game.f().Verinnen();
        // The stopped timer confirms that twelve steps used up the countdown for "Ei" before the
        // word is solved.
        QVERIFY(!game.f().ZeitTimer->Enabled());
        game.state().Score = -30; // paid help made it negative
        game.solveWordOnBoard();
        QCOMPARE(game.dialogs.informed.last(),
                 QStringLiteral("Du hast das Wort erraten\nDu erhältst 0 Punkte"));
        // Nothing is added and nothing is taken away; a negative score is not lifted to 0 either.
        QCOMPARE(game.state().Score, -30);
        QCOMPARE(game.f().Panel1->Caption(), QStringLiteral("-30"));
    }

    void tenthWordEndsTheGame() {
        QVector<std::pair<QString, QString>> words;
        // Eleven words for ten rounds: the game has to end because of the round count, not because
        // the words ran out.
        for (const char* w : {"Eins", "Zwei", "Drei", "Vier", "Fuenf", "Sechs", "Sieben", "Acht",
                              "Neun", "Zehn", "Elf"})
            words.append({QString::fromLatin1(w), QStringLiteral("h")});
        GameFixture game(words);
        game.f().NeuesSpiel1Click();
        for (int round = 1; round <= 10; ++round)
            game.solveWordOnBoard();
        QCOMPARE(game.dialogs.informed.size(), 10);
        // The counter moves one past the last round when the tenth word is solved.
        QCOMPARE(game.state().Round, 11);
        QVERIFY(game.f().IntroTimer->Enabled()); // back on the welcome screen
        QCOMPARE(game.f().Panel3->Caption(), QStringLiteral("Willkommen!"));
    }
};

// The Q_OBJECT class is declared in a .cpp file, so moc's output has to be included behind it;
// without that the program does not link.
QTEST_MAIN(WordCheckTest)
#include "tst_word_check.moc"
