// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player hears unasked during a game, made from the game's events without a window:
// the sentences, once each, the pace of the countdown's, and the state key's sentence.
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "Announcements.h"
#include "Fixtures.h"
#include "Game.h"
#include "RandomSource.h"
#include "SpeechPace.h"

namespace {

// A game over a word list in a folder of its own, what it says, and a clock the test turns.
struct Heard {
    TempExeDir dir;
    RandomSource random{3};
    std::unique_ptr<Game> game = std::make_unique<Game>(random);
    qint64 now = 0;
    Announcements announcements{*game, [this] { return now; }};
    QStringList said;

    explicit Heard(const QVector<std::pair<QString, QString>>& words) {
        state().ExeDir = dir.path();
        state().UsedWords.fill(false);
        state().GameSettings.LetterOrder = kLettersAlphabetical;
        state().GameSettings.HelpMode = kHelpInOrder;
        const auto table = std::make_unique<WordTable>(makeWordTable(words));
        if (!WriteWordFile(*table, dir.path()))
            qFatal("cannot write the word list");
        QObject::connect(&announcements, &Announcements::spoken,
                         [this](const QString& text) { said << text; });
    }
    GameState& state() { return game->state(); }
    Board& board() { return state().board; }

    void startRound() {
        QVERIFY(game->drawWord());
        game->startRound();
    }
    void start() {
        game->startGame();
        startRound();
    }
    void place(int column, int j) {
        game->pickUp(column);
        QVERIFY(board().snapInto(j));
        game->putDown();
    }
    // Every second of the countdown to 0, at once.
    void runOut() {
        while (!game->countDown()) {
        }
    }
};

} // namespace

class AnnouncementsTest : public QObject {
    Q_OBJECT
  private slots:
    void roundStart_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("heard");
        QTest::newRow("seven letters")
            << QStringLiteral("Gürtels") << QStringLiteral("Runde 1 von 10, 7 Buchstaben");
        QTest::newRow("one letter")
            << QStringLiteral("A") << QStringLiteral("Runde 1 von 10, 1 Buchstabe");
    }
    void roundStart() {
        QFETCH(QString, word);
        QFETCH(QString, heard);
        Heard h({{word, QStringLiteral("h")}});
        h.start();
        QCOMPARE(h.said, QStringList{heard});
    }

    void aRoundIsHeardStepByStep() {
        Heard h({{QStringLiteral("Uhr"), QStringLiteral("zeigt die Zeit")}});
        h.start(); // alphabetical: H, R, U
        h.said.clear();
        h.place(3, 1);      // U
        h.game->pickUp(3);  // lifted again
        h.game->sendHome(); // and home
        h.board().releaseSlot(1);
        h.game->sellLetter(); // in order: U into slot 1
        h.game->sellHint();
        h.place(2, 1); // R
        h.place(1, 2); // H
        h.place(3, 3); // U
        QCOMPARE(h.game->checkWord(), Game::Check::Wrong);
        QCOMPARE(h.said, (QStringList{QStringLiteral("Feld 1: U"), QStringLiteral("Feld 1: leer"),
                                      QStringLiteral("Feld 1: gekaufter Buchstabe U"),
                                      QStringLiteral("Hinweis: zeigt die Zeit"),
                                      QStringLiteral("Feld 1: R"), QStringLiteral("Feld 2: H"),
                                      QStringLiteral("Feld 3: U"),
                                      QStringLiteral("Das ist nicht das gesuchte Wort!")}));
    }

    // A tile lifted off a bought letter and sent home uncovers the letter.
    void aTileSentHomeFromABoughtLetterUncoversIt() {
        Heard h({{QStringLiteral("Uhr"), QStringLiteral("h")}});
        h.start();            // H, R, U
        h.game->sellLetter(); // in order: U into slot 1
        h.place(3, 1);        // the U tile onto it
        h.said.clear();
        h.game->pickUp(3);
        h.game->sendHome();
        QCOMPARE(h.said, QStringList{QStringLiteral("Feld 1: gekaufter Buchstabe U")});
    }

    void solvedWordTellsTheNewScore() {
        Heard h({{QStringLiteral("Ei"), QStringLiteral("h")},
                 {QStringLiteral("Uhr"), QStringLiteral("h")}});
        h.start();
        h.state().Score = 6;
        h.state().RoundPoints = 9;
        spellWordOnBoard(h.board(), h.state().roundWord);
        h.said.clear();
        QCOMPARE(h.game->checkWord(), Game::Check::Right);
        QVERIFY(h.said.isEmpty()); // the box tells the points; the score follows its close
        h.game->bankPoints();
        h.startRound();
        QCOMPARE(
            h.said,
            (QStringList{
                QStringLiteral("Punkte: 15"),
                QStringLiteral("Runde 2 von 10, %1 Buchstaben").arg(h.state().roundWord.size())}));
    }

    void countdownTellsItsLastSeconds_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("heard");
        const QString up = QStringLiteral("Die Zeit ist um");
        QTest::newRow("from 12") << QStringLiteral("Ei")
                                 << QStringList{QStringLiteral("Noch 10 Sekunden"),
                                                QStringLiteral("Noch 5 Sekunden"), up};
        QTest::newRow("from 6: no tenth second")
            << QStringLiteral("A") << QStringList{QStringLiteral("Noch 5 Sekunden"), up};
    }
    void countdownTellsItsLastSeconds() {
        QFETCH(QString, word);
        QFETCH(QStringList, heard);
        Heard h({{word, QStringLiteral("h")}});
        h.start();
        h.said.clear();
        h.runOut();
        QCOMPARE(h.said, heard);
    }

    // Rounds whose time runs out one after the other: no more than four unasked sentences
    // in any ten seconds, however quick the rounds; the player's own moves are not held back.
    void unaskedSentencesKeepThePace() {
        Heard h({{QStringLiteral("A"), QStringLiteral("h")},
                 {QStringLiteral("E"), QStringLiteral("h")},
                 {QStringLiteral("I"), QStringLiteral("h")}});
        h.start();
        h.runOut(); // "Noch 5 Sekunden", "Die Zeit ist um" at 0 s
        h.now = 1000;
        h.startRound();
        h.runOut(); // the same at 1 s: four unasked
        h.now = 2000;
        h.said.clear();
        h.startRound(); // asked: the player closed a box
        h.runOut();     // nothing more unasked until 10 s after the first
        QCOMPARE(h.said, QStringList{QStringLiteral("Runde 3 von 10, 1 Buchstabe")});
        h.place(1, 1); // the player's own move is heard
        QCOMPARE(h.said.last(), QStringLiteral("Feld 1: %1").arg(QChar(h.state().roundWord[0])));
        h.now = SpeechPace::kWindowMs;
        h.state().RoundPoints = 1;
        h.runOut();
        QCOMPARE(h.said.last(), QStringLiteral("Die Zeit ist um"));
        QCOMPARE(h.said.size(), 3);
    }

    void pace() {
        SpeechPace pace;
        for (int i = 0; i < SpeechPace::kMost; ++i)
            QVERIFY(pace.allow(1000 * i));
        QVERIFY(!pace.allow(9999));  // the first was at 0
        QVERIFY(pace.allow(10000));  // ten seconds after the first
        QVERIFY(!pace.allow(10500)); // the second was at 1000
        QVERIFY(pace.allow(11000));
        QVERIFY(pace.allow(40000));
    }

    void gameOver_data() {
        QTest::addColumn<bool>("record");
        QTest::addColumn<QString>("heard");
        QTest::newRow("record") << true << QStringLiteral("Spielende: 123 Punkte, neuer Rekord");
        QTest::newRow("no record") << false << QStringLiteral("Spielende: 123 Punkte");
    }
    void gameOver() {
        QFETCH(bool, record);
        QFETCH(QString, heard);
        Heard h({{QStringLiteral("Ei"), QStringLiteral("h")}});
        if (!record) {
            ScoreTable table{};
            for (int r = 1; r <= 10; ++r)
                table[r].Points = 500;
            QVERIFY(WriteScoreFile(table, h.dir.path()));
        }
        h.start();
        h.state().Score = 123;
        h.said.clear();
        h.game->endGame();
        QCOMPARE(h.said, QStringList{heard});
    }

    void welcomeScreenIsQuiet() {
        Heard h({{QStringLiteral("Ei"), QStringLiteral("h")}});
        h.game->showWelcome();
        QVERIFY(!h.announcements.tellRoundState());
        QVERIFY(h.said.isEmpty());
    }

    void stateKeyTellsTheRound() {
        Heard h({{QStringLiteral("Uhr"), QStringLiteral("h")},
                 {QStringLiteral("Ei"), QStringLiteral("h")}});
        QVERIFY(!h.announcements.tellRoundState()); // before the first round
        h.start();
        // Played on to round 2 for 24 points, then 17 seconds left of its countdown.
        spellWordOnBoard(h.board(), h.state().roundWord);
        h.state().RoundPoints = 24;
        h.game->checkWord();
        h.game->bankPoints();
        h.startRound();
        h.state().RoundPoints = 17;
        h.said.clear();
        QVERIFY(h.announcements.tellRoundState());
        QCOMPARE(h.said.size(), 1);
        QVERIFY2(h.said.first().startsWith(QStringLiteral("Runde 2 von 10. Buchstaben oben: ")),
                 qPrintable(h.said.first()));
        QVERIFY2(h.said.first().endsWith(QStringLiteral(": leer. Zeit: 17. Punkte: 24")),
                 qPrintable(h.said.first()));
    }

    void stateKeySentence() {
        Heard h({{QStringLiteral("Uhr"), QStringLiteral("h")}});
        h.start();                      // H, R, U
        h.place(3, 1);                  // U in slot 1
        h.game->sellLetter();           // in order: U in slot 1, under the tile
        h.game->sellLetter();           // H in slot 2
        h.game->pickUp(1);              // H carried ...
        QVERIFY(h.board().snapInto(3)); // ... over slot 3, which holds nothing yet
        h.state().RoundPoints = 17;
        QCOMPARE(spokenRoundState(h.state()),
                 QStringLiteral("Runde 1 von 10. Buchstaben oben: R. Buchstabe H, aufgenommen. "
                                "Feld 1: U, Feld 2: gekaufter Buchstabe H, Feld 3: leer. "
                                "Zeit: 17. Punkte: -6"));
        h.game->sendHome();
        h.place(1, 2);
        h.place(2, 3);
        QCOMPARE(spokenRoundState(h.state()),
                 QStringLiteral("Runde 1 von 10. Keine Buchstaben oben. "
                                "Feld 1: U, Feld 2: H, Feld 3: R. Zeit: 17. Punkte: -6"));
    }
};

QTEST_GUILESS_MAIN(AnnouncementsTest)
#include "tst_announcements.moc"
