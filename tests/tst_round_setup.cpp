// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Round setup on the main window: the drawn word laid out on the board, the displays and
// the menu.
#include <QAction>
#include <QTest>

#include "Board.h"
#include "Controls.h"
#include "GameFixture.h"
#include "VclTimer.h"

namespace {

// The letter indices the shown tiles carry, left to right.
QVector<int> shownTiles(TForm1& form) {
    // Visibility comes from the panels and the letter from the shared board, so a result is right
    // only when both agree. isHidden is used because isVisible is also false for a child whose
    // window is not shown.
    QVector<int> letters;
    for (int c = 1; c <= Board::kColumns; ++c)
        if (!form.TilePanels[c]->isHidden())
            letters.append(form.sharedState().board.tile(c).letter);
    return letters;
}

} // namespace

// Starts games on the real form through its click handlers and compares the panels, captions,
// timers and menu items with the shared game state. Each test builds a GameFixture from a word
// list and, where needed, option bytes, which also records the cues and messages the form gives
// out. NeuesSpiel1Click sets up the first round and NeuesWort each later one. The options must be
// passed when the fixture is built, before the first click.
class RoundSetupTest : public QObject {
    Q_OBJECT
  private slots:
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
        // The row is shifted according to the word's length, and home, slot and tile of a column
        // all move by the same shift. Columns past the word's end are placed as well, but stay
        // hidden.
        const int shift = Board::shiftFor(n);
        for (int c = 1; c <= Board::kColumns; ++c) {
            const Board::Column at = Board::columnAt(c, shift);
            QCOMPARE(game.f().HomePanels[c]->pos(), at.home);
            QCOMPARE(game.f().SlotPanels[c]->pos(), at.slot);
            QCOMPARE(game.f().TilePanels[c]->pos(), at.tile);
            QCOMPARE(game.f().HomePanels[c]->isHidden(), c > n);
            QCOMPARE(game.f().SlotPanels[c]->isHidden(), c > n);
            QCOMPARE(game.f().TilePanels[c]->isHidden(), c > n);
        }
        QCOMPARE(game.f().Label3->x(), Board::columnAt(1, shift).home.x());
    }

    // After a game of short words, the welcome screen puts every column back where a word
    // that fills the board would have it.
    void welcomeScreenPutsTheColumnsBack() {
        GameFixture game({{QStringLiteral("Ei"), QStringLiteral("h")}});
        game.f().NeuesSpiel1Click();
        // Makes sure the short word did place the first column by its own shift, so the checks
        // after the abort have something to put back.
        QCOMPARE(game.f().HomePanels[1]->pos(), Board::columnAt(1, Board::shiftFor(2)).home);
        // Set before the click, so the answer is ready when the abort asks for it.
        game.dialogs.answers = {true};
        game.f().Spielabbrechen1Click();
        // The running intro timer marks the welcome screen.
        QVERIFY(game.f().IntroTimer->Enabled());
        for (int c = 1; c <= Board::kColumns; ++c) {
            const Board::Column at = Board::columnAt(c);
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
        // The round plays a copy in capitals, while the table keeps the stored spelling. The
        // umlaut keeps its small byte 0xFC, which the layout sorts to the same tile as the
        // capital.
        QCOMPARE(game.state().roundWord, QByteArray("G\xFCRTEL"));
        QCOMPARE(game.state().WordTable[1].Word.bytes(), QByteArray("g\xFCrtel"));
        // Round is already one ahead once a round is set up, while the caption still names round
        // 1.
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
        // The tiles lie in random order, so they are sorted before comparing. Sorted by index they
        // are E, G, L, R, T and Ü, with Ü last as 28.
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
        // The second option byte sets the letter order, and 1 means alphabetical. The length is
        // given because these are raw bytes and not text.
        GameFixture game({{QStringLiteral("Bär"), QStringLiteral("Tier")}},
                         QByteArray("\x01\x01", 2));
        game.f().NeuesSpiel1Click();
        // Compared without sorting, since the order is what is tested: Ä (26) comes before B (1)
        // and R (17).
        QCOMPARE(shownTiles(game.f()), QVector<int>({26, 1, 17}));
    }

    void unknownLetterOrderLaysOutScrambledTiles() {
        GameFixture game({{QStringLiteral("Haus"), QStringLiteral("h")}},
                         QByteArray("\x01\x07", 2));
        game.f().NeuesSpiel1Click();
        // The order is left to chance, so only the number of tiles is checked: a byte with no
        // known order must still lay out the whole word.
        QCOMPARE(shownTiles(game.f()).size(), 4);
    }

    // A word with a character no tile shows ("-", "ß") would lay a blank tile and could not
    // be solved: it is never dealt, round after round, and stays in the list.
    void wordsWithoutTilesAreNeverDealt() {
        GameFixture game({{QStringLiteral("A-"), QStringLiteral("Strich")},
                          {QStringLiteral("Fuß"), QStringLiteral("Am Bein")},
                          {QStringLiteral("Haus"), QStringLiteral("Wohnen")}});
        game.f().NeuesSpiel1Click();
        // The click dealt the first round and NeuesWort deals the other nine. Haus is the only
        // playable word, so each later draw has to start the list over and pass the other two
        // again.
        for (int round = 1; round <= 10; ++round) {
            QCOMPARE(game.state().CurrentWord, 3);
            QVector<int> tiles = shownTiles(game.f());
            std::sort(tiles.begin(), tiles.end());
            QCOMPARE(tiles, QVector<int>({0, 7, 18, 20}));
            if (round < 10)
                game.f().NeuesWort();
        }
        QVERIFY(game.dialogs.informed.isEmpty());
        // Passing over a word must not remove or change it in the table.
        QCOMPARE(game.state().WordTable[1].Word.text(), QStringLiteral("A-"));
        QCOMPARE(game.state().WordTable[2].Word.text(), QStringLiteral("Fuß"));
    }

    // With no word the tiles can lay, the game does as with an empty list.
    void listWithoutPlayableWordsIsLikeAnEmptyOne() {
        GameFixture game({{QStringLiteral("A-"), QStringLiteral("Strich")},
                          {QStringLiteral("Straße"), QStringLiteral("Fahrbahn")}});
        game.f().NeuesSpiel1Click();
        // The player is told once and sent to the settings, and no round begins: the intro timer
        // runs on and the round's timer stays off.
        QCOMPARE(game.dialogs.informed.size(), 1);
        QVERIFY(game.dialogs.informed.first().contains(QStringLiteral("Einstellungen")));
        QVERIFY(game.f().IntroTimer->Enabled());
        QVERIFY(!game.f().ZeitTimer->Enabled());
        QVERIFY(game.f().NeuesSpiel1->isVisible());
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
        // Twelve words are enough for the ten rounds of the first game and two more draws, so the
        // list never has to start over.
        GameFixture game(numberedWords(12));
        QSet<int> played;
        game.f().NeuesSpiel1Click();
        played.insert(game.state().CurrentWord);
        for (int round = 2; round <= 10; ++round) {
            game.f().NeuesWort();
            played.insert(game.state().CurrentWord);
        }
        game.f().Intro();
        // This click draws the eleventh word, which is not recorded. Only the twelfth, from
        // NeuesWort, goes into the set.
        game.f().NeuesSpiel1Click(); // a second game of the same run
        game.f().NeuesWort();
        played.insert(game.state().CurrentWord);
        // Ten words from the first game and one from the second. A smaller set would mean that the
        // new game had forgotten which words were played.
        QCOMPARE(played.size(), 11);
    }
};

// The form is made of widgets, so these tests need an application object with a GUI.
QTEST_MAIN(RoundSetupTest)
#include "tst_round_setup.moc"
