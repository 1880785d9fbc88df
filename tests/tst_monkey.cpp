// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random mouse events, menu commands and timer ticks over several games, with
// the game's invariants checked after every step.
#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <random>

#include "Board.h"
#include "Controls.h"
#include "GameFixture.h"
#include "LetterIndex.h"
#include "VclTimer.h"

namespace {

// Made-up words of every length, umlauts in both cases included, a third without a hint.
QVector<std::pair<QString, QString>> manyWords() {
    // The fixed seed gives the same 800 words in every run. Some of the short texts may well
    // repeat, which does no harm: the test tells words apart by their number.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜabcdeäöü");
    std::mt19937 random(5);
    QVector<std::pair<QString, QString>> list;
    for (int i = 0; i < 800; ++i) {
        QString word;
        const int length = 1 + int(random() % 10);
        for (int k = 0; k < length; ++k)
            word += letters[int(random() % letters.size())];
        // i % 3 is 0 for words 0, 3, 6 and so on, so 267 of the 800 get a null string as hint.
        list.append({word, i % 3 ? QStringLiteral("Ein Hinweis") : QString()});
    }
    return list;
}

// A text that does not match gives 0, so dialogs that name no points can be added up like the
// others.
int pointsIn(const QString& text, const QRegularExpression& pattern) {
    const auto match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

// Keeps its own books beside the game: points won and paid are read from the dialog texts and
// compared with the score. A failed QVERIFY2 leaves only the helper it stands in, so randomPlay
// has to ask currentTestFailed() after each step.
class MonkeyTest : public QObject {
    Q_OBJECT

    GameFixture* game = nullptr;
    // Kept over all games of the run, so a word that comes again in a later game is caught too.
    QSet<int> playedWords;
    int lastWord = 0;
    int won = 0;    // points announced for solved words in the running game
    int bought = 0; // points paid for help in the running game
    // Index of the next dialog text to book, as askedSeen is for the questions. Each text counts
    // once, as long as the two lists only grow.
    int informedSeen = 0;
    int askedSeen = 0;

    // Books the texts that came since the last call. A gain may be negative; a price counts only
    // if the answer was yes, and a question without a recorded answer is taken as yes.
    void followTheBooks() {
        static const QRegularExpression gain(QStringLiteral("Du erhältst (-?\\d+) Punkte"));
        static const QRegularExpression price(QStringLiteral("Preis: (\\d+) Punkte"));
        for (; informedSeen < game->dialogs.informed.size(); ++informedSeen)
            won += pointsIn(game->dialogs.informed[informedSeen], gain);
        for (; askedSeen < game->dialogs.asked.size(); ++askedSeen)
            if (answers.value(askedSeen, true))
                bought += pointsIn(game->dialogs.asked[askedSeen], price);
    }
    // Entry i belongs to question i in dialogs.asked, so a command that records an answer has to
    // ask exactly one question, or later prices are booked under the wrong answer.
    QVector<bool> answers; // every answer given, in order

    // The window shows column c as the board holds it.
    void checkShown(int c) {
        TForm1& f = game->f();
        const Board& board = game->state().board;
        const Board::Tile& t = board.tile(c);
        const TPanel* tile = f.TilePanels[c];
        // Tile c and slot c are checked independently: tile 3 may lie in slot 7. A tile in a slot
        // is a child of that slot's panel, so its position counts from the panel's corner.
        const QWidget* holder = t.slot > 0 ? static_cast<QWidget*>(f.SlotPanels[t.slot]) : &f;
        const QString where = QStringLiteral("column %1: ").arg(c);
        QVERIFY2(tile->parentWidget() == holder,
                 qPrintable(where + QStringLiteral("tile's holder")));
        QVERIFY2(tile->pos() == t.pos, qPrintable(where + QStringLiteral("tile's place")));
        QVERIFY2(tile->isHidden() == !t.shown, qPrintable(where + QStringLiteral("tile shown")));
        // isEnabledTo leaves out the holder's own state. A tile in a disabled slot would fail a
        // plain isEnabled() although it is not carried.
        QVERIFY2(tile->isEnabledTo(holder) == !board.carried(c),
                 qPrintable(where + QStringLiteral("tile enabled")));
        // Equal cache keys mean that the tile shows the very pixmap from ImageList, without
        // comparing pixels.
        if (t.picture >= 0)
            QVERIFY2(f.TileImages[c]->Picture().cacheKey() ==
                         f.ImageList[static_cast<size_t>(t.picture)].cacheKey(),
                     qPrintable(where + QStringLiteral("tile's picture")));
        const TPanel* slot = f.SlotPanels[c];
        QVERIFY2(slot->isHidden() == !board.columnShown(c),
                 qPrintable(where + QStringLiteral("slot shown")));
        QVERIFY2(slot->pos() == Board::columnAt(c, board.shift()).slot,
                 qPrintable(where + QStringLiteral("slot's place")));
        QVERIFY2(slot->isEnabledTo(&f) == board.slot(c).takesTile,
                 qPrintable(where + QStringLiteral("slot enabled")));
        QVERIFY2(slot->Caption() == board.slot(c).revealed,
                 qPrintable(where + QStringLiteral("slot's caption")));
        QVERIFY2(f.HomePanels[c]->isEnabledTo(&f) == !t.homeLeft,
                 qPrintable(where + QStringLiteral("home box enabled")));
        QVERIFY2(f.Timer1[c]->Enabled() == board.slot(c).releasePending,
                 qPrintable(where + QStringLiteral("release timer")));
    }

    void checkInvariants() {
        TForm1& f = game->f();
        GameState& s = game->state();
        const Board& board = s.board;
        for (int c = 1; c <= Board::kColumns; ++c) {
            const Board::Tile& t = board.tile(c);
            const bool carried = board.PickedTile() == c;
            const bool atHome = t.slot == 0 && t.pos == board.homeOf(c);
            const bool inSlot = t.slot > 0 && t.pos == QPoint(1, 1);
            QVERIFY2(carried || atHome || inSlot,
                     qPrintable(QStringLiteral("tile %1 is lost").arg(c)));
            if (carried) {
                // The grip point is mapped from the tile to the form, whichever panel is the
                // tile's parent. The tile's edges may stick out of the window, this point may not.
                const QPoint centre = f.TilePanels[c]->mapTo(&f, Board::kTileGrip);
                QVERIFY2(f.rect().contains(centre), "the carried tile left the window");
            }
            checkShown(c);
        }
        for (int j = 1; j <= Board::kColumns; ++j) {
            const int letter = board.slot(j).letter;
            if (letter == kNoLetter || board.slot(j).releasePending)
                continue;
            // Columns count from 1, so a result of 0 means no tile and fails the check.
            const int c = board.tileInSlot(j);
            QVERIFY2(
                c > 0 && !board.carried(c) && board.tile(c).letter == letter,
                qPrintable(QStringLiteral("slot %1 records a letter no tile in it shows").arg(j)));
        }
        if (s.CurrentWord != lastWord && s.CurrentWord != 0) {
            QVERIFY2(!playedWords.contains(s.CurrentWord), "a word came twice in one run");
            playedWords.insert(s.CurrentWord);
            lastWord = s.CurrentWord;
        }
        // This step's texts have to be booked first, or the score would be compared with totals
        // that miss its gain or price.
        followTheBooks();
        QCOMPARE(s.Score, won - bought);
    }

  private slots:
    void randomPlay() {
        // The explicit length keeps the zero byte, at which the array would otherwise end.
        GameFixture fixture(manyWords(), QByteArray("\x01\x00", 2), 4242);
        // The helpers reach the fixture through this pointer, which is valid only while this
        // function runs.
        game = &fixture;
        game->show();
        std::mt19937 random(99);
        auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        int games = 0;
        int step = 0;
        // Stopping at 700 of the 800 words leaves some unplayed; once all were used, the next word
        // would have to be a repeat.
        for (; step < 20000 && playedWords.size() < 700; ++step) {
            TForm1& f = game->f();
            // A menu that a click on "Menü" opened is closed again: the monkey picks its
            // commands below, where it keeps the books of points won and paid.
            if (f.PopupMenu1->isVisible())
                f.PopupMenu1->close();
            const int action = chance(100);
            const QPoint at(chance(550), chance(450));
            if (action < 45) {
                game->moveTo(at);
            } else if (action < 62) {
                game->click(at);
            } else if (action < 66) {
                game->release(at, Qt::RightButton);
            } else if (action < 80) {
                QVector<VclTimer*> timers{f.ZeitTimer, f.TextBlinkTimer, f.BlinkTimer, f.IntroTimer,
                                          f.Wait};
                for (int j = 1; j <= Board::kColumns; ++j)
                    if (game->board().slot(j).releasePending)
                        timers.append(f.Timer1[j]);
                VclTimer* timer = timers[chance(int(timers.size()))];
                if (timer->Enabled())
                    timer->tick();
            } else if (action < 81 && game->board().PickedTile() == 0 && !f.IntroTimer->Enabled() &&
                       !f.Wait->Enabled()) {
                // Only action 80 leads here, with no tile picked up and both timers off. Otherwise
                // 80 falls through to the menu branch, together with 81 to 99.
                game->gatherTiles(); // a player who knows the word
                game->solveWord();
            } else {
                QVector<QAction*> items;
                for (QAction* item : f.PopupMenu1->actions())
                    if (item->isVisible() && item->isEnabled() && !item->isSeparator() &&
                        item != f.Beenden1 && item != f.Einstellungen1 &&
                        item != f.Bestenlisteanzeigen1)
                        items.append(item);
                if (items.isEmpty())
                    continue;
                QAction* item = items[chance(int(items.size()))];
                const bool yes = chance(3) != 0;
                if (item != f.NeuesSpiel1) {
                    // The answer is noted before the command runs, so that the books know it when
                    // they read the question.
                    game->dialogs.answers = {yes};
                    answers.append(yes);
                } else {
                    // Texts of the old game are booked before the totals go to zero; what the
                    // command itself brings up then counts for the new game.
                    followTheBooks();
                    won = bought = 0;
                    ++games;
                }
                item->trigger();
            }
            checkInvariants();
            if (QTest::currentTestFailed()) {
                qInfo("failed at step %d after action %d at (%d, %d), picked %d", step, action,
                      at.x(), at.y(), game->board().PickedTile());
                return;
            }
        }
        qInfo("%d steps, %d games, %d words played", step, games, int(playedWords.size()));
        // A run that hardly ever got into a game could pass the other checks without testing much.
        QVERIFY2(games >= 3, qPrintable(QStringLiteral("only %1 games were started").arg(games)));
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
