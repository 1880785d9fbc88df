// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole game without a window: a new game, its rounds, the word check and its points,
// the game's end, the paid help, the countdown, the tile moves and the menu, with the
// events the model sends for each.
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

#include "Fixtures.h"
#include "Game.h"
#include "RandomSource.h"
#include "Windows1252.h"

namespace {

// A game over a word list written to a folder of its own, as the program reads it.
struct GameOnDisk {
    TempExeDir dir;
    RandomSource random{5};
    std::unique_ptr<Game> game = std::make_unique<Game>(random);

    explicit GameOnDisk(const QVector<std::pair<QString, QString>>& words,
                        std::uint8_t letterOrder = kLettersScrambled) {
        state().ExeDir = dir.path();
        state().UsedWords.fill(false);
        state().GameSettings.LetterOrder = letterOrder;
        const auto table = std::make_unique<WordTable>(makeWordTable(words));
        if (!WriteWordFile(*table, dir.path()))
            qFatal("cannot write the word list");
    }
    GameState& state() { return game->state(); }
    Board& board() { return state().board; }

    // A new game and its first round.
    void start() {
        game->showWelcome();
        game->startGame();
        QVERIFY(game->drawWord());
        game->startRound();
    }

    // Puts the round's word into the slots.
    void spellRoundWord() { spellWordOnBoard(board(), state().roundWord); }

    // Carries the tile of column into slot j and puts it down, as a click does.
    void place(int column, int j) {
        game->pickUp(column);
        QVERIFY(board().snapInto(j));
        game->putDown();
    }
};

QVector<std::pair<QString, QString>> elevenWords() {
    QVector<std::pair<QString, QString>> words;
    for (const char* w : {"Eins", "Zwei", "Drei", "Vier", "Tisch", "Sechs", "Sieben", "Acht",
                          "Neun", "Zehn", "Elf"})
        words.append({QString::fromLatin1(w), QStringLiteral("Zahl")});
    return words;
}

// The menu as a line: which half shows, and what can be chosen of the game's half.
QString menuLine(const Game::Menu& menu) {
    if (menu.betweenGames)
        return QStringLiteral("between games");
    return QStringLiteral("game: hint %1, letter %2, abort %3")
        .arg(int(menu.hint))
        .arg(int(menu.letter))
        .arg(int(menu.abort));
}

} // namespace

class GameTest : public QObject {
    Q_OBJECT
  private slots:
    void roundSetupLaysOutTheDrawnWord() {
        GameOnDisk play({{QStringLiteral("gürtel"), QStringLiteral("Hält die Hose")}});
        QSignalSpy rounds(play.game.get(), &Game::roundStarted);
        play.start();
        const GameState& state = play.state();
        QCOMPARE(state.CurrentWord, 1);
        QVERIFY(state.UsedWords.testBit(1));
        QCOMPARE(state.roundWord, QByteArray("G\xFCRTEL"));
        QCOMPARE(state.Round, 2);
        QCOMPARE(state.LetterPrice, 2);  // the first letter costs 2
        QCOMPARE(state.RoundPoints, 36); // six seconds a letter
        QVERIFY(state.countdownShown);
        QVERIFY(state.scoreShown);
        QCOMPARE(state.Score, 0);
        QCOMPARE(state.statusLine, QStringLiteral("Runde 1 von 10"));
        QCOMPARE(state.phase, GameState::Phase::Playing);
        QCOMPARE(rounds.size(), 1);
        QCOMPARE(rounds.first(), (QList<QVariant>{1, 6}));
        QCOMPARE(menuLine(play.game->menu()), QStringLiteral("game: hint 1, letter 1, abort 1"));
        QVector<int> tiles;
        for (int c = 1; c <= 6; ++c)
            tiles << play.board().tile(c).letter;
        std::sort(tiles.begin(), tiles.end());
        QCOMPARE(tiles, QVector<int>({4, 6, 11, 17, 19, kLetterUe}));
        QVERIFY(!play.board().columnShown(7));
    }

    void alphabeticalOptionLaysOutInOrder() {
        GameOnDisk play({{QStringLiteral("Bär"), QStringLiteral("Tier")}}, kLettersAlphabetical);
        play.start();
        QCOMPARE(play.board().tile(1).letter, kLetterAe);
        QCOMPARE(play.board().tile(2).letter, 1);
        QCOMPARE(play.board().tile(3).letter, 17);
    }

    void aWordWithoutHintSellsNoHint() {
        GameOnDisk play({{QStringLiteral("Haus"), QString()}});
        play.start();
        QVERIFY(!play.game->menu().hint);
        QVERIFY(play.game->menu().letter);
    }

    void emptyListDrawsNoWord() {
        GameOnDisk play({});
        play.game->startGame();
        QSignalSpy rounds(play.game.get(), &Game::roundStarted);
        QVERIFY(!play.game->drawWord());
        QCOMPARE(play.state().CurrentWord, 0);
        QCOMPARE(rounds.size(), 0);
    }

    // A list whose last save failed is played as it is in memory, not read again.
    void unsavedListIsNotReadAgain() {
        GameOnDisk play({{QStringLiteral("Haus"), QStringLiteral("h")}});
        play.state().WordTable = makeWordTable({{QStringLiteral("Zelt"), QStringLiteral("h")}});
        play.state().WordTableUnsaved = true;
        play.start();
        QCOMPARE(play.state().roundWord, QByteArray("ZELT"));
    }

    // Ten rounds from a new game to its end, each word solved with its points.
    void wholeGameToTheEnd() {
        GameOnDisk play(elevenWords());
        QSignalSpy rounds(play.game.get(), &Game::roundStarted);
        QSignalSpy solved(play.game.get(), &Game::wordSolved);
        QSignalSpy added(play.game.get(), &Game::pointsAdded);
        QSignalSpy over(play.game.get(), &Game::gameOver);
        play.start();
        int expectedScore = 0;
        for (int round = 1; round <= Game::kRounds; ++round) {
            QCOMPARE(play.state().statusLine, QStringLiteral("Runde %1 von 10").arg(round));
            play.state().RoundPoints -= round; // some seconds ran out
            const int points = play.state().RoundPoints;
            play.spellRoundWord();
            QCOMPARE(play.game->checkWord(), Game::Check::Right);
            QCOMPARE(play.state().statusLine, QStringLiteral("Sehr gut!!"));
            QVERIFY(play.state().praising);
            QCOMPARE(solved.last(), QList<QVariant>{points});
            play.game->bankPoints();
            expectedScore += points;
            QCOMPARE(play.state().Score, expectedScore);
            QCOMPARE(added.last(), QList<QVariant>{expectedScore});
            QVERIFY(!play.state().praising);
            QCOMPARE(play.game->lastRoundPlayed(), round == Game::kRounds);
            if (round < Game::kRounds) {
                QCOMPARE(play.state().phase, GameState::Phase::Playing);
                QVERIFY(play.game->drawWord());
                play.game->startRound();
            }
        }
        QCOMPARE(rounds.size(), Game::kRounds);
        // From the tenth word on the game is ending: no more checks, no abort.
        QCOMPARE(play.state().phase, GameState::Phase::GameEnding);
        QCOMPARE(play.game->checkWord(), Game::Check::NotChecked);
        QVERIFY(!play.game->canAbort());
        QVERIFY(!play.game->canBuyHelp());
        QCOMPARE(over.size(), 0);

        QVERIFY(play.game->endGame()); // an empty table takes any score
        QCOMPARE(over.size(), 1);
        QCOMPARE(over.first(), (QList<QVariant>{expectedScore, true}));
        QCOMPARE(play.state().statusLine, QStringLiteral("Spielende"));
        QCOMPARE(menuLine(play.game->menu()), QStringLiteral("game: hint 0, letter 0, abort 0"));

        play.game->showWelcome();
        QCOMPARE(play.state().phase, GameState::Phase::Welcome);
        QCOMPARE(play.state().statusLine, QStringLiteral("Willkommen!"));
        QCOMPARE(menuLine(play.game->menu()), QStringLiteral("between games"));
        QCOMPARE(play.state().Score, expectedScore); // shown until a new game
    }

    void gameEnd_data() {
        QTest::addColumn<int>("tenth"); // the tenth rank's points in the file
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("record");
        QTest::newRow("above the tenth") << 50 << 51 << true;
        QTest::newRow("equal to the tenth") << 50 << 50 << true;
        QTest::newRow("below") << 50 << 49 << false;
    }
    void gameEnd() {
        QFETCH(int, tenth);
        QFETCH(int, score);
        QFETCH(bool, record);
        GameOnDisk play(elevenWords());
        ScoreTable table{};
        for (int r = 1; r <= 10; ++r)
            table[r].Points = tenth + (10 - r);
        QVERIFY(WriteScoreFile(table, play.dir.path()));
        play.start();
        play.state().Score = score;
        QSignalSpy over(play.game.get(), &Game::gameOver);
        QCOMPARE(play.game->endGame(), record);
        QCOMPARE(over.first(), (QList<QVariant>{score, record}));
        QCOMPARE(play.state().ScoreTable[10].Points, tenth); // the file was read
    }

    void wrongRowBlinksItsMessage() {
        GameOnDisk play({{QStringLiteral("Uhr"), QStringLiteral("Zeit")}}, kLettersAlphabetical);
        QSignalSpy wrong(play.game.get(), &Game::wordWrong);
        play.start(); // H, R, U
        play.place(1, 1);
        QCOMPARE(play.game->checkWord(), Game::Check::NotChecked); // the row is not full
        play.place(2, 2);
        play.place(3, 3);
        QCOMPARE(play.game->checkWord(), Game::Check::Wrong);
        QCOMPARE(wrong.size(), 1);
        QCOMPARE(fromWindows1252(play.state().StatusMessage),
                 QStringLiteral("Das ist nicht das gesuchte Wort!"));
        QCOMPARE(play.state().statusBlinks, 0);
        QCOMPARE(play.state().Score, 0);
        QCOMPARE(play.state().phase, GameState::Phase::Playing);
    }

    void tileMovesTellTheSlots() {
        GameOnDisk play({{QStringLiteral("Uhr"), QStringLiteral("Zeit")}}, kLettersAlphabetical);
        play.start(); // H, R, U
        QSignalSpy placed(play.game.get(), &Game::letterPlaced);
        QSignalSpy home(play.game.get(), &Game::letterSentHome);
        play.place(3, 1); // U into slot 1
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first(), (QList<QVariant>{1, 20}));
        // Picked up from home and sent back: no slot changed.
        play.game->pickUp(2);
        play.game->sendHome();
        QCOMPARE(home.size(), 0);
        // Lifted from slot 1 and sent home: slot 1 is told empty.
        play.game->pickUp(3);
        play.game->sendHome();
        QCOMPARE(home.size(), 1);
        QCOMPARE(home.first(), QList<QVariant>{1});
        // Lifted from slot 1 and put down in slot 2: only the put-down is told.
        play.board().releaseSlot(1);
        play.place(3, 1);
        play.place(3, 2);
        QCOMPARE(placed.last(), (QList<QVariant>{2, 20}));
        QCOMPARE(home.size(), 1);
        // Without a carried tile the moves do nothing.
        play.game->putDown();
        play.game->sendHome();
        QCOMPARE(placed.size(), 3);
        QCOMPARE(home.size(), 1);
    }

    void lettersAreSoldInOrder() {
        GameOnDisk play({{QStringLiteral("Abc"), QStringLiteral("h")}});
        play.state().GameSettings.HelpMode = kHelpInOrder;
        play.start();
        QSignalSpy bought(play.game.get(), &Game::letterBought);
        QCOMPARE(play.game->sellLetter(), 1);
        QCOMPARE(play.game->sellLetter(), 2);
        QCOMPARE(play.game->sellLetter(), 3);
        QCOMPARE(play.game->sellLetter(), 0); // every letter is shown
        QCOMPARE(play.state().Score, -2 - 4 - 8);
        QCOMPARE(bought.size(), 3);
        QCOMPARE(bought.at(1), (QList<QVariant>{2, QStringLiteral("B")}));
        QCOMPARE(play.board().slot(3).revealed, QStringLiteral("C"));
        QVERIFY(!play.game->menu().letter);
    }

    void lettersAtRandomPlacesFillEverySlotOnce() {
        GameOnDisk play({{QStringLiteral("Wanderlust"), QStringLiteral("h")}});
        play.state().GameSettings.HelpMode = kHelpAtRandomPlaces;
        play.start();
        QSet<int> revealed;
        for (int i = 0; i < 9; ++i)
            revealed.insert(play.game->sellLetter());
        QVERIFY(play.game->menu().letter);
        revealed.insert(play.game->sellLetter());
        QCOMPARE(revealed.size(), 10);
        QVERIFY(!revealed.contains(0));
        QVERIFY(!play.game->menu().letter); // the word's last letter was sold
        QCOMPARE(play.game->sellLetter(), 0);
    }

    void hintIsSoldOnce() {
        GameOnDisk play({{QStringLiteral("Uhr"), QStringLiteral("zeigt die Zeit")}});
        play.start();
        QSignalSpy hint(play.game.get(), &Game::hintBought);
        play.game->sellHint();
        QCOMPARE(hint.size(), 1);
        QCOMPARE(hint.first(), QList<QVariant>{QStringLiteral("Hinweis: zeigt die Zeit")});
        QCOMPARE(play.state().Score, -20);
        QCOMPARE(menuLine(play.game->menu()), QStringLiteral("game: hint 0, letter 1, abort 1"));
    }

    void countdownTicksToTimeUp() {
        GameOnDisk play({{QStringLiteral("Ei"), QStringLiteral("h")}});
        play.start();
        QSignalSpy ticks(play.game.get(), &Game::countdownTicked);
        QSignalSpy up(play.game.get(), &Game::timeUp);
        for (int s = 11; s >= 1; --s)
            QVERIFY(!play.game->countDown());
        QCOMPARE(up.size(), 0);
        QVERIFY(play.game->countDown());
        QCOMPARE(up.size(), 1);
        QCOMPARE(ticks.size(), 12);
        QCOMPARE(ticks.first(), QList<QVariant>{11});
        QCOMPARE(ticks.last(), QList<QVariant>{0});
        // The round goes on: a word solved at 0 scores nothing.
        play.spellRoundWord();
        QCOMPARE(play.game->checkWord(), Game::Check::Right);
        play.game->bankPoints();
        QCOMPARE(play.state().Score, 0);
    }

    void abortedGameLeavesTheDisplaysEmpty() {
        GameOnDisk play(elevenWords());
        play.start();
        QVERIFY(play.game->canAbort());
        play.game->showWelcome();
        play.game->hideDisplays();
        QVERIFY(!play.state().scoreShown);
        QVERIFY(!play.state().countdownShown);
        QCOMPARE(menuLine(play.game->menu()), QStringLiteral("between games"));
        // A second game of the same run draws none of the words played.
        const int first = play.state().CurrentWord;
        play.game->startGame();
        QCOMPARE(play.state().Round, 1);
        QVERIFY(play.game->drawWord());
        QVERIFY(play.state().CurrentWord != first);
    }

    // A tile carried when a game is aborted is put back, so its column plays again.
    void newGameEndsACarry() {
        GameOnDisk play({{QStringLiteral("Uhr"), QStringLiteral("h")}});
        play.start();
        play.game->pickUp(1);
        play.game->showWelcome();
        play.game->startGame();
        QCOMPARE(play.board().PickedTile(), 0);
    }
};

QTEST_GUILESS_MAIN(GameTest)
#include "tst_game.moc"
