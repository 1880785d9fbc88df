// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Round setup: which word is drawn and how its tiles are laid out.
#include <QAction>
#include <QSet>
#include <QTest>

#include "BoardGeometry.h"
#include "Controls.h"
#include "GameFixture.h"
#include "LetterLayout.h"
#include "VclTimer.h"
#include "WordDraw.h"

namespace {

QVector<std::pair<QString, QString>> numberedWords(int count) {
    QVector<std::pair<QString, QString>> words;
    for (int i = 0; i < count; ++i)
        words.append({QStringLiteral("W%1").arg(i + 1), QStringLiteral("Hinweis")});
    return words;
}

// The letter indices the shown tiles carry, left to right.
QVector<int> shownTiles(TForm1& form) {
    QVector<int> tags;
    for (int c = 1; c <= Board::kColumns; ++c)
        if (!form.TilePanels[c]->isHidden())
            tags.append(form.TilePanels[c]->Tag);
    return tags;
}

} // namespace

class RoundSetupTest : public QObject {
    Q_OBJECT
  private slots:
    void drawNeverRepeatsAndStopsAtFirstGap() {
        WordTable table = makeWordTable(numberedWords(5));
        table[7].Word.assign("BEHIND"); // after the gap at entry 6
        QBitArray used(kWordCount + 1);
        RandomSource random(7);
        QSet<int> drawn;
        for (int i = 0; i < 5; ++i)
            drawn.insert(drawWord(table, used, random));
        QCOMPARE(drawn, QSet<int>({1, 2, 3, 4, 5}));
    }

    void drawIsUniform() {
        WordTable table = makeWordTable(numberedWords(4));
        RandomSource random(3);
        QVector<int> firstDraws(5, 0);
        for (int i = 0; i < 4000; ++i) {
            QBitArray used(kWordCount + 1);
            ++firstDraws[drawWord(table, used, random)];
        }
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
        const int c = drawWord(table, used, random);
        QVERIFY(c == 1 || c == 2);
        QVERIFY(used.testBit(c));
    }

    void drawFromAFullTableUsesEveryEntry() {
        auto table = std::make_unique<WordTable>();
        for (int k = 1; k <= kWordCount; ++k)
            (*table)[k].Word.assign("WORT");
        QBitArray used(kWordCount + 1);
        for (int k = 1; k < kWordCount; ++k)
            used.setBit(k);
        RandomSource random(1);
        QCOMPARE(drawWord(*table, used, random), kWordCount);
    }

    void emptyListDrawsNothing() {
        WordTable table{};
        QBitArray used(kWordCount + 1);
        RandomSource random(1);
        QCOMPARE(drawWord(table, used, random), 0);
    }

    void alphabeticalLayout_data() {
        QTest::addColumn<QByteArray>("word");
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
        QCOMPARE(::alphabeticalLayout(word), tiles);
    }

    void scrambledLayoutIsAPermutationAndEveryOrderComes() {
        RandomSource random(11);
        QSet<QVector<int>> seen;
        for (int i = 0; i < 300; ++i) {
            QVector<int> layout = scrambledLayout("ABC", random);
            QVector<int> sorted = layout;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, QVector<int>({0, 1, 2}));
            seen.insert(layout);
        }
        QCOMPARE(seen.size(), 6); // the word's own order included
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
        const Board::Column at = Board::ColumnAt(column, Board::ShiftFor(letters));
        QCOMPARE(at.home, home);
        QCOMPARE(at.slot, slot);
        QCOMPARE(at.tile, tile);
        QCOMPARE(Board::ArrowLeft(at.slot.x()), arrow);
    }

    void rowGeometry_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("one letter") << QStringLiteral("A");
        QTest::newRow("five letters") << QStringLiteral("Tisch");
        QTest::newRow("ten letters") << QStringLiteral("Wanderlust");
    }
    void rowGeometry() {
        QFETCH(QString, word);
        GameFixture game({{word, QStringLiteral("h")}});
        game.f().NeuesSpiel1Click();
        const int n = game.state().WordTable[1].Word.size();
        const int shift = Board::ShiftFor(n);
        for (int c = 1; c <= Board::kColumns; ++c) {
            const Board::Column at = Board::ColumnAt(c, shift);
            QCOMPARE(game.f().HomePanels[c]->pos(), at.home);
            QCOMPARE(game.f().SlotPanels[c]->pos(), at.slot);
            QCOMPARE(game.f().TilePanels[c]->pos(), at.tile);
            QCOMPARE(game.f().HomePanels[c]->isHidden(), c > n);
            QCOMPARE(game.f().SlotPanels[c]->isHidden(), c > n);
            QCOMPARE(game.f().TilePanels[c]->isHidden(), c > n);
        }
        QCOMPARE(game.f().Label3->x(), Board::ColumnAt(1, shift).home.x());
    }

    // After a game of short words, the welcome screen puts every column back where a word
    // that fills the board would have it.
    void welcomeScreenPutsTheColumnsBack() {
        GameFixture game({{QStringLiteral("Ei"), QStringLiteral("h")}});
        game.f().NeuesSpiel1Click();
        QCOMPARE(game.f().HomePanels[1]->pos(), Board::ColumnAt(1, Board::ShiftFor(2)).home);
        game.dialogs.answers = {true};
        game.f().Spielabbrechen1Click();
        QVERIFY(game.f().IntroTimer->Enabled());
        for (int c = 1; c <= Board::kColumns; ++c) {
            const Board::Column at = Board::ColumnAt(c);
            QCOMPARE(game.f().HomePanels[c]->pos(), at.home);
            QCOMPARE(game.f().SlotPanels[c]->pos(), at.slot);
            QCOMPARE(game.f().TilePanels[c]->pos(), at.tile);
        }
    }

    void roundStateAfterSetup() {
        GameFixture game({{QStringLiteral("gürtel"), QStringLiteral("Hält die Hose")}});
        game.f().NeuesSpiel1Click();
        QCOMPARE(game.state().CurrentWord, 1);
        QVERIFY(game.state().UsedWords.testBit(1));
        QCOMPARE(game.state().WordTable[1].Word.bytes(), QByteArray("G\xFCRTEL"));
        QCOMPARE(game.state().Round, 2);
        QCOMPARE(game.state().LetterPrice, 2);
        QCOMPARE(game.state().RoundPoints, 36);
        QCOMPARE(game.f().Panel2->Caption(), QStringLiteral("36"));
        QCOMPARE(game.f().Panel3->Caption(), QStringLiteral("Runde 1 von 10"));
        QVERIFY(game.f().ZeitTimer->Enabled());
        QVERIFY(game.f().Hinweisanzeigen1->isEnabled());
        QVERIFY(game.f().Buchstabezeigen1->isEnabled());
        QCOMPARE(game.cues.played, QVector<Cue>{Cue::NewWord});
        QVector<int> tiles = shownTiles(game.f());
        std::sort(tiles.begin(), tiles.end());
        QCOMPARE(tiles, QVector<int>({4, 6, 11, 17, 19, 28}));
        // The file keeps the word as it was stored.
        QCOMPARE(game.exeDir.read(QStringLiteral("WordData.dat")).mid(1, 6),
                 QByteArray("g\xFCrtel"));
    }

    void emptyHintDisablesHintItem() {
        GameFixture game({{QStringLiteral("Haus"), QString()}});
        game.f().NeuesSpiel1Click();
        QVERIFY(!game.f().Hinweisanzeigen1->isEnabled());
    }

    void alphabeticalOptionLaysOutInOrder() {
        GameFixture game({{QStringLiteral("Bär"), QStringLiteral("Tier")}},
                         QByteArray("\x01\x01", 2));
        game.f().NeuesSpiel1Click();
        QCOMPARE(shownTiles(game.f()), QVector<int>({26, 1, 17}));
    }

    void unknownLetterOrderLaysOutScrambledTiles() {
        GameFixture game({{QStringLiteral("Haus"), QStringLiteral("h")}},
                         QByteArray("\x01\x07", 2));
        game.f().NeuesSpiel1Click();
        QCOMPARE(shownTiles(game.f()).size(), 4);
    }

    void emptyWordListTellsThePlayerAndStaysOnWelcome() {
        GameFixture game;
        game.f().NeuesSpiel1Click();
        QCOMPARE(game.dialogs.informed.size(), 1);
        QVERIFY(game.dialogs.informed.first().contains(QStringLiteral("Einstellungen")));
        QVERIFY(game.f().IntroTimer->Enabled());
        QVERIFY(!game.f().ZeitTimer->Enabled());
        QVERIFY(game.f().NeuesSpiel1->isVisible());
        QCOMPARE(game.f().Panel3->Caption(), QStringLiteral("Willkommen!"));
    }

    void noWordTwiceInOneRun() {
        GameFixture game(numberedWords(12));
        QSet<int> played;
        game.f().NeuesSpiel1Click();
        played.insert(game.state().CurrentWord);
        for (int round = 2; round <= 10; ++round) {
            game.f().NeuesWort();
            played.insert(game.state().CurrentWord);
        }
        game.f().Intro();
        game.f().NeuesSpiel1Click(); // a second game of the same run
        game.f().NeuesWort();
        played.insert(game.state().CurrentWord);
        QCOMPARE(played.size(), 11);
    }
};

QTEST_MAIN(RoundSetupTest)
#include "tst_round_setup.moc"
