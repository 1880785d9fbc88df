// Round setup: which word is drawn and how its tiles are laid out.
#include <QAction>
#include <QSet>
#include <QTest>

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
    for (int c = 1; c <= 10; ++c)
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

    void rowGeometry_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("firstHomeLeft");
        QTest::newRow("one letter") << QStringLiteral("A") << 254;
        QTest::newRow("five letters") << QStringLiteral("Tisch") << 154;
        QTest::newRow("ten letters") << QStringLiteral("Wanderlust") << 29;
    }
    void rowGeometry() {
        QFETCH(QString, word);
        QFETCH(int, firstHomeLeft);
        GameFixture game({{word, QStringLiteral("h")}});
        game.f().NeuesSpiel1Click();
        const int n = game.state().WordTable[1].Word.size();
        for (int c = 1; c <= 10; ++c) {
            const int left = firstHomeLeft + 50 * (c - 1);
            QCOMPARE(game.f().HomePanels[c]->pos(), QPoint(left, 120));
            QCOMPARE(game.f().SlotPanels[c]->pos(), QPoint(left, 230));
            QCOMPARE(game.f().TilePanels[c]->pos(), QPoint(left + 1, 121));
            QCOMPARE(game.f().HomePanels[c]->isHidden(), c > n);
            QCOMPARE(game.f().SlotPanels[c]->isHidden(), c > n);
            QCOMPARE(game.f().TilePanels[c]->isHidden(), c > n);
        }
        QCOMPARE(game.f().Label3->x(), firstHomeLeft);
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
