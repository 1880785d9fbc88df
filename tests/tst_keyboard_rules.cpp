// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's rules without a window: which tile a typed letter takes and where it goes,
// what Backspace and Escape send home, which keys are refused, and the sequence a typed right
// word sets off, with the cues and the events the screen follows.
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "Fixtures.h"
#include "Game.h"
#include "GameCues.h"
#include "LetterIndex.h"
#include "PlayableWord.h"
#include "RandomSource.h"

namespace {

// A game in its first round over a word list of its own, the tiles in alphabetical order and
// bought letters in order, so that columns are known; with the game's cues, and the boxes the
// player is shown.
struct TypedRound {
    TempExeDir dir;
    RandomSource random{1};
    Game game{random};
    RecordingCues cues;
    GameCues sound{game, cues};
    QStringList informed;

    explicit TypedRound(const QVector<std::pair<QString, QString>>& words) {
        GameState& s = game.state();
        s.ExeDir = dir.path();
        s.UsedWords.fill(false);
        s.GameSettings.HelpMode = kHelpInOrder;
        s.GameSettings.LetterOrder = kLettersAlphabetical;
        const auto table = std::make_unique<WordTable>(makeWordTable(words));
        if (!WriteWordFile(*table, dir.path()))
            qFatal("cannot write the word list");
        QObject::connect(&game, &Game::messageForPlayer,
                         [this](const QString& text) { informed << text; });
        game.showWelcome();
        game.newGame();
        cues.played.clear();
    }
    explicit TypedRound(const QString& word) : TypedRound({{word, QStringLiteral("Hinweis")}}) {}

    const Board& board() const { return game.state().board; }

    // Letters as typed, '\b' Backspace, '\x1b' Escape; '~' lets every pending slot release
    // run out, '$' buys a letter.
    void type(const QString& script) {
        for (const QChar c : script) {
            if (c == u'\b') {
                game.takeBackLastTile();
            } else if (c == u'\x1b') {
                game.sendCarriedTileHome();
            } else if (c == u'~') {
                for (int j = 1; j <= Board::kColumns; ++j)
                    if (board().slot(j).releasePending)
                        game.releaseSlot(j);
            } else if (c == u'$') {
                game.sellLetter();
            } else {
                game.typeLetter(letterOfTypedCharacter(c));
            }
        }
    }

    // For each slot of the word: the column of the tile lying in it, or '-'.
    QString slotContents() const {
        QString contents;
        for (int slot = 1; slot <= Board::kColumns; ++slot) {
            if (!board().columnShown(slot))
                continue;
            const int column = board().tileInSlot(slot);
            contents += column > 0 ? QChar(u'0' + column % 10) : QChar(u'-');
        }
        return contents;
    }
};

using Events = QList<QList<QVariant>>;

// A spy's events so far, each with its arguments.
Events events(const QSignalSpy& spy) {
    return spy;
}

} // namespace

class KeyboardRulesTest : public QObject {
    Q_OBJECT
  private slots:
    // Which letter a typed character is, the ends of the alphabet and the umlauts included.
    void typedCharacterLetters_data() {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<int>("letter");
        QTest::newRow("A") << QChar(u'A') << 0;
        QTest::newRow("small a") << QChar(u'a') << 0;
        QTest::newRow("Z") << QChar(u'Z') << 25;
        QTest::newRow("small z") << QChar(u'z') << 25;
        QTest::newRow("Ä") << QChar(u'\u00C4') << kLetterAe;
        QTest::newRow("small ö") << QChar(u'\u00F6') << kLetterOe;
        QTest::newRow("small ü") << QChar(u'\u00FC') << kLetterUe;
        QTest::newRow("ß") << QChar(u'\u00DF') << kNoLetter;
        QTest::newRow("é") << QChar(u'\u00E9') << kNoLetter;
        QTest::newRow("digit") << QChar(u'1') << kNoLetter;
        QTest::newRow("before A") << QChar(u'@') << kNoLetter;
        QTest::newRow("after Z") << QChar(u'[') << kNoLetter;
        QTest::newRow("µ, whose capital is Greek") << QChar(u'\u00B5') << kNoLetter;
    }
    void typedCharacterLetters() {
        QFETCH(QChar, typed);
        QFETCH(int, letter);
        QCOMPARE(letterOfTypedCharacter(typed), letter);
    }

    // Tiles in alphabetical order: "ANNA" lies as A A N N in columns 1 to 4.
    void typingPlacesTiles_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<QString>("cues");
        QTest::newRow("repeated letter takes the leftmost tile at home") << "Anna"
                                                                         << "nn"
                                                                         << "34--"
                                                                         << "udud";
        QTest::newRow("either case") << "Anna"
                                     << "aN"
                                     << "13--"
                                     << "udud";
        QTest::newRow("small umlaut") << "Öl"
                                      << "ö"
                                      << "2-"
                                      << "ud";
        QTest::newRow("Ü for a small ü in the word") << "Tür"
                                                     << "Ü"
                                                     << "3--"
                                                     << "ud";
        QTest::newRow("letter not in the word") << "Anna"
                                                << "x"
                                                << "----"
                                                << "r";
        QTest::newRow("no letter at all") << "Anna"
                                          << "1"
                                          << "----"
                                          << "r";
        QTest::newRow("letter whose tiles are all placed") << "Anna"
                                                           << "aaa"
                                                           << "12--"
                                                           << "ududr";
        QTest::newRow("full wrong row, then a letter") << "Ab"
                                                       << "baa"
                                                       << "21"
                                                       << "ududxr";
        QTest::newRow("Backspace sends the rightmost tile home") << "Abc"
                                                                 << "cb\b"
                                                                 << "3--"
                                                                 << "ududuh";
        QTest::newRow("retyped letter takes the slot still being released") << "Abc"
                                                                            << "cb\bb"
                                                                            << "32-"
                                                                            << "ududuhud";
        QTest::newRow("retyped letter after the release") << "Abc"
                                                          << "cb\b~b"
                                                          << "32-"
                                                          << "ududuhud";
        QTest::newRow("Backspace twice, from the right") << "Abcd"
                                                         << "abc\b\b"
                                                         << "1---"
                                                         << "udududuhuh";
        QTest::newRow("Backspace with no tile placed") << "Abc"
                                                       << "\b"
                                                       << "---"
                                                       << "r";
        QTest::newRow("bought letter's slot is free for its tile") << "Abc"
                                                                   << "$a"
                                                                   << "1--"
                                                                   << "ud";
        QTest::newRow("bought letter is no tile for Backspace") << "Abc"
                                                                << "$\b"
                                                                << "---"
                                                                << "r";
        QTest::newRow("Escape without a carried tile") << "Abc"
                                                       << "a\x1b"
                                                       << "1--"
                                                       << "ud";
    }
    void typingPlacesTiles() {
        QFETCH(QString, word);
        QFETCH(QString, script);
        QFETCH(QString, placed);
        QFETCH(QString, cues);
        TypedRound r(word);
        r.type(script);
        QCOMPARE(r.slotContents(), placed);
        QCOMPARE(cueLetters(r.cues.played), cues);
        QCOMPARE(r.board().PickedTile(), 0);
        // Every filled slot's tag is the letter of the tile in it, as a put-down leaves it.
        for (int slot = 1; slot <= placed.size(); ++slot) {
            const QChar c = placed[slot - 1];
            if (c != u'-' && !r.board().slot(slot).releasePending)
                QCOMPARE(r.board().slot(slot).letter, r.board().tile(c.digitValue()).letter);
        }
    }

    // A typed letter tells the screen of its one tile and its one slot, and a key taken
    // back of the slot whose release is pending, as the mouse's moves do.
    void typedLetterTellsItsTileAndSlot() {
        TypedRound r(QStringLiteral("Abc")); // A B C in columns 1 to 3
        QSignalSpy picked(&r.game, &Game::tilePickedUp);
        QSignalSpy moved(&r.game, &Game::tileChanged);
        QSignalSpy putDown(&r.game, &Game::tilePutDown);
        QSignalSpy placed(&r.game, &Game::letterPlaced);
        QSignalSpy home(&r.game, &Game::tileSentHome);
        QSignalSpy emptied(&r.game, &Game::letterSentHome);
        QSignalSpy laidOut(&r.game, &Game::roundStarted);
        r.type(QStringLiteral("c"));
        QCOMPARE(events(picked), (Events{{3, 0}}));
        QCOMPARE(events(moved), (Events{{3}}));
        QCOMPARE(events(putDown), (Events{{3, 1}}));
        QCOMPARE(events(placed), (Events{{1, 2}}));
        r.type(QStringLiteral("\b"));
        QCOMPARE(picked.last(), (QList<QVariant>{3, 1})); // its slot's release is pending
        QCOMPARE(events(home), (Events{{3}}));
        QCOMPARE(events(emptied), (Events{{1}}));
        QVERIFY(r.board().slot(1).releasePending);
        QCOMPARE(laidOut.size(), 0);
    }

    // While a tile is carried letters and Backspace do nothing; Escape sends it home like
    // the right button, whether it hangs over the window or sits snapped in a slot.
    void keysWhileCarrying_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("overSlot");
        QTest::addColumn<bool>("sentHome");
        QTest::newRow("letter") << "b" << false << false;
        QTest::newRow("letter over a slot") << "b" << true << false;
        QTest::newRow("Backspace") << "\b" << false << false;
        QTest::newRow("Escape") << "\x1b" << false << true;
        QTest::newRow("Escape over a slot") << "\x1b" << true << true;
    }
    void keysWhileCarrying() {
        QFETCH(QString, script);
        QFETCH(bool, overSlot);
        QFETCH(bool, sentHome);
        TypedRound r(QStringLiteral("Abc"));
        r.type(QStringLiteral("c")); // C in slot 1, for Backspace to find
        r.game.click(1);
        r.game.carryTo(QPoint(300, 208));
        if (overSlot)
            r.game.snapInto(2);
        r.cues.played.clear();
        const QPoint carriedAt = r.board().tile(1).pos;
        const QString before = r.slotContents();

        r.type(script);
        if (!sentHome) {
            QCOMPARE(r.slotContents(), before);
            QCOMPARE(r.board().PickedTile(), 1);
            QCOMPARE(r.board().tile(1).pos, carriedAt);
            QCOMPARE(r.cues.played, QVector<Cue>{});
            return;
        }
        QCOMPARE(cueLetters(r.cues.played), QStringLiteral("h"));
        QCOMPARE(r.slotContents(), QStringLiteral("3--"));
        QCOMPARE(r.board().PickedTile(), 0);
        QCOMPARE(r.board().TargetSlot(), 0);
        QCOMPARE(r.board().tile(1).pos, r.board().homeOf(1));
        // The tile is at home again and can be typed.
        r.type(QStringLiteral("a"));
        QCOMPARE(r.slotContents(), QStringLiteral("31-"));
    }

    // Outside a round no key moves a tile or is refused: on the welcome screen (also with a
    // tile still carried from an aborted game) and in the game end's pause.
    void keysOutsideARound_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("welcome screen") << "welcome";
        QTest::newRow("welcome screen, tile still carried from an aborted game") << "aborted";
        QTest::newRow("game end's pause") << "game end";
    }
    void keysOutsideARound() {
        QFETCH(QString, when);
        TypedRound r(QStringLiteral("Ab"));
        if (when == u"welcome") {
            r.game.abortGame();
        } else if (when == u"aborted") {
            r.game.click(1);
            r.game.carryTo(QPoint(300, 208));
            r.game.abortGame();
            QCOMPARE(r.board().PickedTile(), 1);
        } else {
            // Ranks whose points the game cannot reach: the game end pauses.
            ScoreTable table{};
            for (int rank = 1; rank <= 10; ++rank)
                table[rank].Points = 1000;
            QVERIFY(WriteScoreFile(table, r.dir.path()));
            r.game.state().Round = 11; // the word on the board is the tenth
            r.type(QStringLiteral("ab"));
            QCOMPARE(r.game.state().phase, GameState::Phase::GameEnding);
        }
        r.cues.played.clear();
        const int picked = r.board().PickedTile();
        const QString before = r.slotContents();
        r.type(QStringLiteral("ab\b\x1b"));
        QCOMPARE(r.slotContents(), before);
        QCOMPARE(r.board().PickedTile(), picked);
        QCOMPARE(r.cues.played, QVector<Cue>{});
    }

    // A typed right word goes on as a clicked one: its box, whose closing adds the points,
    // then the next round.
    void typedRightWordGoesOn() {
        TypedRound r({{QStringLiteral("Ab"), QStringLiteral("h")},
                      {QStringLiteral("Cd"), QStringLiteral("h")}});
        const QByteArray first = r.game.state().roundWord;
        const int points = r.game.state().RoundPoints;
        QString statusInBox;
        int scoreInBox = -1;
        QObject::connect(&r.game, &Game::messageForPlayer, [&] {
            statusInBox = r.game.state().statusLine;
            scoreInBox = r.game.state().Score;
        });
        r.type(QString::fromLatin1(first));
        QCOMPARE(
            r.informed,
            QStringList{
                QStringLiteral("Du hast das Wort erraten\nDu erhältst %1 Punkte").arg(points)});
        QCOMPARE(statusInBox, QStringLiteral("Sehr gut!!"));
        QCOMPARE(scoreInBox, 0); // the points join the score once the box is closed
        QCOMPARE(r.game.state().Score, points);
        QCOMPARE(r.game.state().statusLine, QStringLiteral("Runde 2 von 10"));
        QVERIFY(r.game.state().roundWord != first);
        QCOMPARE(cueLetters(r.cues.played), QStringLiteral("ududsn"));
        QCOMPARE(r.slotContents(), QStringLiteral("--"));
    }

    // The tenth word typed ends the game: a record brings the welcome screen at once; any
    // other score pauses in the game end until the pause is over.
    void typedTenthWordEndsTheGame_data() {
        QTest::addColumn<bool>("record");
        QTest::newRow("record") << true;
        QTest::newRow("no record") << false;
    }
    void typedTenthWordEndsTheGame() {
        QFETCH(bool, record);
        TypedRound r(QStringLiteral("Ab"));
        if (!record) {
            ScoreTable table{};
            for (int rank = 1; rank <= 10; ++rank)
                table[rank].Points = 1000;
            QVERIFY(WriteScoreFile(table, r.dir.path()));
        }
        QSignalSpy over(&r.game, &Game::gameOver);
        QSignalSpy welcome(&r.game, &Game::welcomeShown);
        r.game.state().Round = 11;
        r.type(QStringLiteral("ab"));
        QCOMPARE(over.size(), 1);
        QCOMPARE(over.first().at(1).toBool(), record);
        QCOMPARE(r.cues.played.endsWith(Cue::NewRecord), record);
        QCOMPARE(welcome.size(), record ? 1 : 0);
        r.game.endPause();
        QCOMPARE(welcome.size(), 1);
        QCOMPARE(r.game.state().statusLine, QStringLiteral("Willkommen!"));
    }
};

QTEST_GUILESS_MAIN(KeyboardRulesTest)
#include "tst_keyboard_rules.moc"
