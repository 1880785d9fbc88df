// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The round's rules without a window: the word draw, the tiles' layouts, the status
// line's blink, the countdown and the prices of the paid help.
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <memory>

#include "Fixtures.h"
#include "GameState.h"
#include "LetterLayout.h"
#include "RandomSource.h"
#include "Windows1252.h"
#include "WordDraw.h"

// Calls the rules of a round directly and compares their results with values worked out by hand.
// The draw tests pass a word table, a bit per played entry and a random source to drawWord, which
// returns an entry number or 0. The layout tests turn Windows-1252 words into tile indices, and
// the rest drive a GameState through its blink, countdown and sales. Qt Test runs a slot once for
// each row of the slot with the same name and _data. Each test builds its own state, so none
// depends on another having run.
class RoundRulesTest : public QObject {
    Q_OBJECT
  private slots:
    void drawNeverRepeatsAndStopsAtFirstGap() {
        WordTable table = makeWordTable(numberedWords(5));
        table[7].Word.assign("BEHIND"); // after the gap at entry 6
        // The bits are indexed by entry number, which starts at 1, so the array needs one more bit
        // than there are entries.
        QBitArray used(kWordCount + 1);
        RandomSource random(7);
        QSet<int> drawn;
        for (int i = 0; i < 5; ++i)
            drawn.insert(drawWord(table, used, random));
        // Five draws fill a set of five only if no entry came twice. Entry 7 must be missing,
        // because the empty entry 6 ends the list before it.
        QCOMPARE(drawn, QSet<int>({1, 2, 3, 4, 5}));
    }

    void drawIsUniform() {
        WordTable table = makeWordTable(numberedWords(4));
        RandomSource random(3);
        QVector<int> firstDraws(5, 0);
        for (int i = 0; i < 4000; ++i) {
            // Fresh bits for each pass make each draw a first draw. With shared bits the rule
            // against repeats would even out the counts by itself, and a lopsided choice would go
            // unnoticed.
            QBitArray used(kWordCount + 1);
            ++firstDraws[drawWord(table, used, random)];
        }
        // Four words in 4000 draws should come about 1000 times each. The standard deviation is
        // about 27, so a margin of 150 is wide enough for chance and still shows a real bias.
        for (int k = 1; k <= 4; ++k)
            QVERIFY2(firstDraws[k] > 850 && firstDraws[k] < 1150,
                     qPrintable(QString::number(firstDraws[k])));
    }

    void drawStartsOverWhenAllArePlayed() {
        WordTable table = makeWordTable(numberedWords(2));
        QBitArray used(kWordCount + 1);
        RandomSource random(1);
        const int a = drawWord(table, used, random);
        const int b = drawWord(table, used, random);
        QCOMPARE(QSet<int>({a, b}), QSet<int>({1, 2}));
        // Both words are played by now, so this draw has to start the list over. Either word may
        // come, and it must be marked as played again.
        const int c = drawWord(table, used, random);
        QVERIFY(c == 1 || c == 2);
        QVERIFY(used.testBit(c));
    }

    void drawFromAFullTableUsesEveryEntry() {
        auto table = std::make_unique<WordTable>();
        for (int k = 1; k <= kWordCount; ++k)
            (*table)[k].Word.assign("WORT");
        QBitArray used(kWordCount + 1);
        // Leaves only the last entry unplayed, so the draw has a single possible result. With no
        // gap in the table, this tests the upper end of the list, where an index off by one would
        // show.
        for (int k = 1; k < kWordCount; ++k)
            used.setBit(k);
        RandomSource random(1);
        QCOMPARE(drawWord(*table, used, random), kWordCount);
    }

    // Entries the tiles cannot lay are passed over like played ones, again after the list
    // starts over, and are left as they were.
    void drawPassesOverWordsWithoutTiles_data() {
        QTest::addColumn<QStringList>("words");
        // The expected entry numbers, counted from 1. In the first row Haus, Igel and Öl are
        // entries 2, 5 and 7.
        QTest::addColumn<QSet<int>>("dealt");
        QTest::newRow("sharp s, digit, accent, space")
            << QStringList{"Straße", "Haus", "Tor1", "Café", "Igel", "zu spät", "Öl"}
            << QSet<int>{2, 5, 7};
        QTest::newRow("first and last") << QStringList{"Fuß", "Hund", "Maß"} << QSet<int>{2};
        QTest::newRow("a question mark stored by the editor")
            << QStringList{"?", "Baum"} << QSet<int>{2};
        QTest::newRow("none can be laid") << QStringList{"Fuß", "Maß", "2"} << QSet<int>{};
    }
    void drawPassesOverWordsWithoutTiles() {
        QFETCH(QStringList, words);
        QFETCH(QSet<int>, dealt);
        WordTable table{};
        for (int k = 1; k <= words.size(); ++k)
            table[k].Word.setText(words[k - 1]);
        const WordTable before = table;
        QBitArray used(kWordCount + 1);
        RandomSource random(5);
        QSet<int> drawn;
        // Draws far more often than there are words, so the list starts over many times. The first
        // row makes 70 draws from three playable words, more than 23 passes.
        for (int round = 0; round < 10 * static_cast<int>(words.size()); ++round) {
            const int k = drawWord(table, used, random);
            if (dealt.isEmpty())
                QCOMPARE(k, 0); // as with an empty list
            else
                QVERIFY2(dealt.contains(k), qPrintable(QString::number(k)));
            drawn.insert(k);
        }
        // With nothing to deal, drawn holds the returned 0 and not the empty set, so only the
        // check inside the loop applies to that row.
        if (!dealt.isEmpty())
            QCOMPARE(drawn, dealt);
        // Compares the whole table byte for byte, so a skipped entry that was blanked or altered
        // fails here.
        QVERIFY(std::memcmp(&table, &before, sizeof table) == 0);
    }

    void emptyListDrawsNothing() {
        WordTable table{};
        QBitArray used(kWordCount + 1);
        RandomSource random(1);
        QCOMPARE(drawWord(table, used, random), 0);
    }

    void alphabeticalLayout_data() {
        QTest::addColumn<QByteArray>("word");
        // Tiles 0 to 25 are A to Z, 26 is Ä, 28 is Ü, and -1 stands for a character without a
        // tile. The order follows the alphabet and not the index: the umlaut row puts 26 between A
        // (0) and B (1).
        QTest::addColumn<QVector<int>>("tiles");
        QTest::newRow("plain") << QByteArray("HAUS") << QVector<int>{0, 7, 18, 20};
        QTest::newRow("umlaut after its vowel") << QByteArray("B\xC4R"
                                                              "AD")
                                                << QVector<int>{0, 26, 1, 3, 17};
        QTest::newRow("small umlaut sorts with capital") << QByteArray("T\xFC"
                                                                       "UV")
                                                         << QVector<int>{19, 20, 28, 21};
        QTest::newRow("no-letter character last") << QByteArray("A-B") << QVector<int>{0, 1, -1};
    }
    void alphabeticalLayout() {
        QFETCH(QByteArray, word);
        QFETCH(QVector<int>, tiles);
        // The leading :: is needed because this slot has the same name as the function under test
        // and would hide it.
        QCOMPARE(::alphabeticalLayout(word), tiles);
    }

    void scrambledLayoutIsAPermutationAndEveryOrderComes() {
        RandomSource random(11);
        QSet<QVector<int>> seen;
        // Three letters have six orders. If all are equally likely, the chance that a given one is
        // missing after 300 layouts is (5/6) to the power of 300, which is practically zero.
        for (int i = 0; i < 300; ++i) {
            QVector<int> layout = scrambledLayout("ABC", random);
            // Sorts a copy, because seen needs the layout in its dealt order. The sorted copy
            // shows that no tile was lost or doubled.
            QVector<int> sorted = layout;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, QVector<int>({0, 1, 2}));
            seen.insert(layout);
        }
        QCOMPARE(seen.size(), 6); // the word's own order included
    }

    void statusBlink_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("lines");
        const QString m = QStringLiteral("Hinweis: Möbelstück");
        // Each tick swaps between blank and message. A shown text is therefore blanked first and
        // the blink ends on the message, while a blank line begins with the message and ends
        // blank.
        QTest::newRow("from a shown text")
            << QStringLiteral("Runde 1 von 10") << QStringList{"", m, "", m, "", m};
        QTest::newRow("from a blank line") << QString() << QStringList{m, "", m, "", m, ""};
    }
    void statusBlink() {
        QFETCH(QString, before);
        QFETCH(QStringList, lines);
        GameState state;
        state.statusLine = before;
        state.startStatusBlink(toWindows1252(QStringLiteral("Hinweis: Möbelstück")));
        QStringList shownLines;
        int cues = 0;
        for (int i = 1; i <= 6; ++i) {
            const GameState::StatusBlink step = state.statusBlinkTick();
            QCOMPARE(step.last, i == 6);
            // Counts the steps that report a shown message. Six alternating steps hold three of
            // them, whichever way the blink starts.
            cues += step.shown ? 1 : 0;
            QCOMPARE(step.shown, !state.statusLine.isEmpty());
            shownLines << state.statusLine;
        }
        QCOMPARE(shownLines, lines);
        QCOMPARE(cues, 3);
    }

    void newBlinkStartsTheCountOver() {
        GameState state;
        state.startStatusBlink("A");
        state.statusBlinkTick();
        state.statusBlinkTick();
        state.startStatusBlink("B");
        QCOMPARE(state.statusBlinks, 0);
        // Two ticks were already spent on the first message. Without a new count the last step
        // would come at the fourth tick here, not at the sixth.
        for (int i = 1; i < 6; ++i)
            QVERIFY(!state.statusBlinkTick().last);
        QVERIFY(state.statusBlinkTick().last);
    }

    void statusMessageIsCut() {
        GameState state;
        state.startStatusBlink(QByteArray(300, 'x'));
        QCOMPARE(state.StatusMessage.size(), 255);
    }

    void countdownReachesZero() {
        GameState state;
        // The points go 3, 2, 1, 0, and only the call that reaches zero returns true.
        state.RoundPoints = 3;
        QVERIFY(!state.countDown());
        QVERIFY(!state.countDown());
        QVERIFY(state.countDown());
        QCOMPARE(state.RoundPoints, 0);
    }

    // Letters cost 2, 4, 8 ... points; the last letter a word allows takes the letters off
    // sale, and nothing more is sold once every letter is shown.
    void letterSales_data() {
        QTest::addColumn<QByteArray>("word");
        // A sale returns the position of the letter sold, counted from 0, or -1 when there is
        // nothing left to sell.
        QTest::addColumn<QVector<int>>("bought");  // what each sale returns
        QTest::addColumn<QVector<bool>>("onSale"); // letters for sale after each
        QTest::addColumn<int>("score");            // after them all, from 100
        QTest::newRow("three letters") << QByteArray("ABC") << QVector<int>{0, 1, 2}
                                       << QVector<bool>{true, true, false} << 100 - 2 - 4 - 8;
        // The second sale is refused and costs nothing, so the score stays at 98.
        QTest::newRow("one letter")
            << QByteArray("A") << QVector<int>{0, -1} << QVector<bool>{false, false} << 100 - 2;
        // The price doubles with each sale: 2 + 4 + 8 + 16 = 30 leaves 70 points, and six letters
        // are still for sale.
        QTest::newRow("ten letters, four sold")
            << QByteArray("ABCDEFGHIJ") << QVector<int>{0, 1, 2, 3}
            << QVector<bool>{true, true, true, true} << 100 - 2 - 4 - 8 - 16;
    }
    void letterSales() {
        QFETCH(QByteArray, word);
        QFETCH(QVector<int>, bought);
        QFETCH(QVector<bool>, onSale);
        QFETCH(int, score);
        GameState state;
        state.roundWord = word;
        state.Score = 100;
        state.LetterPrice = 2;
        state.lettersForSale = true;
        for (int i = 0; i < bought.size(); ++i) {
            // Read before the sale, so it equals the number of earlier sales. The word's length
            // caps it: a refused sale must not raise the count.
            QCOMPARE(state.lettersBought(), std::max(0, std::min(i, int(word.size()))));
            QCOMPARE(state.sellLetter(), bought[i]);
            QCOMPARE(state.lettersForSale, onSale[i]);
        }
        QCOMPARE(state.Score, score);
    }

    void hintSale_data() {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("message");
        QTest::newRow("short") << QStringLiteral("Tier") << QStringLiteral("Hinweis: Tier");
        QTest::newRow("longest a file holds")
            << QString(30, u'h') << QStringLiteral("Hinweis: ") + QString(30, u'h');
        QTest::newRow("empty") << QString() << QStringLiteral("Hinweis: ");
    }
    void hintSale() {
        QFETCH(QString, hint);
        QFETCH(QString, message);
        // Kept on the heap because a GameState holds the whole word table.
        auto state = std::make_unique<GameState>();
        state->WordTable = makeWordTable({{QStringLiteral("Haus"), hint}});
        state->CurrentWord = 1;
        state->Score = 5;
        state->hintForSale = true;
        state->sellHint();
        // A hint costs 20 points even when the player has fewer: 5 becomes -15, so the score may
        // go below zero.
        QCOMPARE(state->Score, 5 - 20);
        QVERIFY(!state->hintForSale);
        QCOMPARE(fromWindows1252(state->StatusMessage), message);
        // The sale starts the blink for its message, and no tick has run yet.
        QCOMPARE(state->statusBlinks, 0);
        // A hint longer than its field (a hand-made file) is cut to what a file holds.
        QCOMPARE(GameState::hintMessage(QByteArray(60, 'h')).size(), 39);
    }
};

// These tests make no widgets, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(RoundRulesTest)
#include "tst_round_rules.moc"
