// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game flow: welcome screen, new game, abort, game end and quitting.
#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Board.h"
#include "Controls.h"
#include "GameFixture.h"
#include "LetterIndex.h"
#include "TForm2.h"
#include "TForm3.h"
#include "TForm4.h"
#include "VclTimer.h"

namespace {

// Eleven words fill entries 1 to 11, so the next word added goes to entry 12, which the saving
// test below relies on.
QVector<std::pair<QString, QString>> elevenWords() {
    QVector<std::pair<QString, QString>> words;
    for (const char* w : {"Eins", "Zwei", "Drei", "Vier", "Tisch", "Sechs", "Sieben", "Acht",
                          "Neun", "Zehn", "Elf"})
        words.append({QString::fromLatin1(w), QStringLiteral("Zahl")});
    return words;
}

// Collects the captions in the fixed order of this list, so the result can be compared directly
// with the two menu lists below.
QStringList visibleItems(TForm1& form) {
    QStringList items;
    for (QAction* item :
         {form.NeuesSpiel1, form.Hinweisanzeigen1, form.Buchstabezeigen1, form.Einstellungen1,
          form.Bestenlisteanzeigen1, form.Spielabbrechen1, form.Beenden1})
        if (item->isVisible())
            items << item->text();
    return items;
}

const QStringList kWelcomeMenu{"Neues Spiel", "Einstellungen", "Bestenliste zeigen", "Beenden"};
const QStringList kPlayingMenu{"Hinweis anzeigen", "Buchstabe zeigen", "Spiel abbrechen"};

// Builds a score file whose ranks lie ten points apart, with the given points at rank ten. For 5,
// rank ten has 5 and rank one 5 + 9 * 10 = 95; for -100, rank one has -10. The names stay empty. A
// test picks the value to decide whether the score it ends with is a record.
QByteArray scoreFileWithRankTenAt(std::int32_t points) {
    ScoreTable table{};
    for (int r = 1; r <= 10; ++r)
        table[r].Points = points + (10 - r) * 10;
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
}

} // namespace

// The tests call the form's handlers or send mouse events through the fixture, then read the
// outcome from the captions, the timers and the fixture's recordings of cues, music and dialogs.
// Game ends are reached by setting Round to 11 and solving one word, instead of playing through
// all ten.
class GameFlowTest : public QObject {
    Q_OBJECT
  private slots:
    void welcomeAndPlayingMenus() {
        GameFixture game(elevenWords());
        QCOMPARE(visibleItems(game.f()), kWelcomeMenu);
        game.f().NeuesSpiel1Click();
        QCOMPARE(visibleItems(game.f()), kPlayingMenu);
        QVERIFY(!game.f().IntroTimer->Enabled());
        // Starting a game must stop the welcome music as well as the welcome animation.
        QCOMPARE(game.music.calls.last(), QStringLiteral("pause"));
        QCOMPARE(game.state().Score, 0);
        QCOMPARE(game.f().Panel1->Caption(), QStringLiteral("0"));
    }

    // Runs the animation by hand, tick by tick, and collects the pictures it shows. Unmodified
    // copies of a picture share one cacheKey, so the key tells which letter picture a tile
    // carries.
    void welcomeAnimationNeverShowsUe() {
        GameFixture game;
        QSet<qint64> shown;
        for (int i = 0; i < 2000; ++i) {
            game.f().IntroTimer->tick();
            for (int c = 1; c <= Board::kColumns; ++c) {
                // The animation only changes pictures: no tile may get a letter on the board,
                // where -1 stands for none.
                QCOMPARE(game.board().tile(c).letter, -1);
                // A hidden tile may hold a picture that nobody sees, so it does not count as
                // shown.
                if (!game.f().TilePanels[c]->isHidden())
                    shown.insert(game.f().TileImages[c]->Picture().cacheKey());
            }
        }
        const QSet<qint64> ue{game.f().ImageList[kLetterUe].cacheKey()};
        QVERIFY(!shown.intersects(ue));
        // Every picture except the Ü must have turned up, which also keeps the check above from
        // passing on an animation that shows hardly anything. The number of ticks has to be large
        // enough for that.
        QCOMPARE(shown.size(), kLetterPictureCount - 1);
    }

    void abort_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void abort() {
        QFETCH(bool, yes);
        GameFixture game(elevenWords());
        game.f().NeuesSpiel1Click();
        game.f().Buchstabezeigen1Click(); // a revealed letter, gone after a Yes
        game.dialogs.answers = {yes};
        // Drops the cues of the start and the bought letter, so that the first one recorded
        // belongs to the abort.
        game.cues.played.clear();
        game.f().Spielabbrechen1Click();
        QCOMPARE(game.dialogs.asked.last(), QStringLiteral("Laufendes Spiel abbrechen?"));
        QCOMPARE(game.cues.played.first(), Cue::MenuItem);
        // The two timers exclude each other: after Yes only the welcome animation runs, after No
        // only the round's clock.
        QCOMPARE(game.f().IntroTimer->Enabled(), yes);
        QCOMPARE(game.f().ZeitTimer->Enabled(), !yes);
        QCOMPARE(visibleItems(game.f()), yes ? kWelcomeMenu : kPlayingMenu);
        if (yes) {
            QCOMPARE(game.f().Panel3->Caption(), QStringLiteral("Willkommen!"));
            QCOMPARE(game.f().Panel1->Caption(), QString());
            QCOMPARE(game.f().Panel2->Caption(), QString());
            // A letter bought before the abort would otherwise stay visible in its slot on the
            // welcome screen.
            for (int c = 1; c <= Board::kColumns; ++c)
                QCOMPARE(game.f().SlotPanels[c]->Caption(), QString());
            QCOMPARE(game.music.calls.last(), QStringLiteral("play"));
        }
    }

    // Aborting does not put down a tile that is being carried. It goes on following the mouse on
    // the welcome screen until a right click sends it home.
    void abortWhileCarryingKeepsTheCarryUntilSentHome() {
        GameFixture game(elevenWords());
        game.show();
        game.f().NeuesSpiel1Click();
        game.click(game.tileCentre(1));
        QCOMPARE(game.board().PickedTile(), 1);
        game.f().Spielabbrechen1Click();
        QCOMPARE(game.board().PickedTile(), 1);
        game.moveTo(QPoint(300, 208));
        // For an even width or height, QRect::center() lies one pixel before the middle: 40 pixels
        // from 0 give 19, not 20. The added point makes up for that.
        QCOMPARE(game.f().TilePanels[1]->geometry().center() + QPoint(1, 1), QPoint(300, 208));
        game.release(QPoint(300, 208), Qt::RightButton);
        QCOMPARE(game.board().PickedTile(), 0);
        QCOMPARE(game.cues.played.last(), Cue::SendHome);
    }

    void gameEndWithRecordOpensDialogAndWelcomesAtOnce() {
        GameFixture game(elevenWords());
        // Rank ten has 5 points and the game also ends with 5, so this checks that drawing level
        // with the last rank is enough for a record.
        game.exeDir.write(QStringLiteral("Rekorde.dat"), scoreFileWithRankTenAt(5));
        game.f().NeuesSpiel1Click();
        game.state().Score = 0;
        // Round is already one ahead of the word on the board: at 11 the tenth and last word is
        // being solved, and solving it ends the game.
        game.state().Round = 11;
        game.cues.played.clear();
        game.state().RoundPoints = 5; // the tenth word, solved with 5 points to spare
        game.solveWordOnBoard();
        QCOMPARE(game.state().Score, 5);
        QVERIFY(game.cues.played.contains(Cue::NewRecord));
        QVERIFY(game.f().IntroTimer->Enabled());
        // The final score stays on show although the welcome animation is running again; an abort
        // empties this panel instead.
        QCOMPARE(game.f().Panel1->Caption(), QStringLiteral("5"));
    }

    void gameEndWithoutRecordPausesOneSecond() {
        GameFixture game(elevenWords());
        game.show();
        // With 500 points at rank ten, the single word solved here cannot reach the table.
        game.exeDir.write(QStringLiteral("Rekorde.dat"), scoreFileWithRankTenAt(500));
        game.f().NeuesSpiel1Click();
        game.state().Round = 11;
        game.solveWordOnBoard();
        // The pause runs in the window's own event loop: "Spielende" shows for a second.
        QCOMPARE(game.f().Panel3->Caption(), QStringLiteral("Spielende"));
        // Solving the word returns while the pause is still running, so these checks see the state
        // in between, before the timer brings the welcome screen.
        QVERIFY(game.f().Wait->Enabled());
        QCOMPARE(game.f().Wait->Interval(), 1000);
        QVERIFY(!game.f().IntroTimer->Enabled());
        // Handles events until the pause is over. The limit is ten times the pause, so a slow
        // machine does not fail the test.
        QTRY_VERIFY_WITH_TIMEOUT(game.f().IntroTimer->Enabled(), 10000);
        QVERIFY(!game.cues.played.contains(Cue::NewRecord));
        QVERIFY(!game.f().Wait->Enabled());
        QCOMPARE(game.f().Panel3->Caption(), QStringLiteral("Willkommen!"));
        QCOMPARE(visibleItems(game.f()), kWelcomeMenu);
    }

    // Whatever the player tries during the game end's second, the finished game keeps the
    // score it ended with and the welcome screen comes once.
    void finishedGameStaysFinishedDuringThePause_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("lift a tile of the solved row") << "lift";
        QTest::newRow("buy the hint") << "hint";
        QTest::newRow("buy a letter") << "letter";
        QTest::newRow("abort") << "abort";
    }
    void finishedGameStaysFinishedDuringThePause() {
        QFETCH(QString, action);
        GameFixture game(elevenWords());
        game.show();
        game.exeDir.write(QStringLiteral("Rekorde.dat"), scoreFileWithRankTenAt(500));
        game.f().NeuesSpiel1Click();
        game.state().Round = 11; // the word on the board is the tenth
        const QByteArray word = game.state().roundWord;
        const int n = static_cast<int>(word.size());
        // Fills every slot but the last; slots count from 1 and the word's bytes from 0. For a
        // word of four letters this places slots 1 to 3, and the click further down places the
        // fourth. The game must not end before onInform is set.
        for (int p = 1; p < n; ++p)
            game.placeTile(game.board().homeTileWithLetter(LetterIndex(word[p - 1])), p);
        const int last = game.board().homeTileWithLetter(LetterIndex(word[n - 1]));
        game.click(game.tileCentre(last));
        game.moveTo(QPoint(game.slotCentre(n).x(), 205));
        game.moveTo(game.slotCentre(n));
        // Counted before the last tile is placed, so that the difference at the end shows how
        // often the welcome music was started.
        const qsizetype playsBefore = game.music.calls.count(QStringLiteral("play"));

        bool acted = false;
        bool duringPause = false;
        bool lifted = false;
        // What the player does once the box that announces the tenth word's points closes.
        game.dialogs.onInform = [&] {
            // A timer of zero runs only when control is back in the event loop, after the box has
            // returned and the game end has begun its pause. Acting directly in onInform would
            // come too early.
            QTimer::singleShot(0, [&] {
                // Set first, so the wait below ends even if a later check in this lambda fails;
                // such a failure leaves only the lambda, not the test.
                acted = true;
                // Records whether the action really fell into the pause. Without this a late timer
                // would test the welcome screen and still pass.
                duringPause = game.f().Panel3->Caption() == QStringLiteral("Spielende") &&
                              !game.f().IntroTimer->Enabled();
                if (action == QLatin1String("lift")) {
                    game.click(game.tileCentre(1)); // the tile lying in slot 1
                    lifted = game.board().PickedTile() != 0;
                    // Should the tile come up after all, it is sent home, so that the rest of the
                    // test does not run with a carried tile.
                    if (lifted)
                        game.release(QPoint(300, 208), Qt::RightButton);
                    return;
                }
                QAction* item = action == QLatin1String("hint")     ? game.f().Hinweisanzeigen1
                                : action == QLatin1String("letter") ? game.f().Buchstabezeigen1
                                                                    : game.f().Spielabbrechen1;
                QVERIFY(item->isVisible()); // the menu still shows the playing items
                item->trigger();
            });
        };
        game.click(game.slotCentre(n)); // the tenth word is complete and right
        // Also keeps the local variables alive, which the two lambdas hold by reference, until the
        // action has run.
        QTRY_VERIFY(acted);
        QVERIFY(duringPause);
        QTRY_VERIFY_WITH_TIMEOUT(game.f().IntroTimer->Enabled(), 10000);

        // Only the box with the points may appear; neither the action nor the game end may open
        // another.
        QCOMPARE(game.dialogs.informed.size(), 1);
        static const QRegularExpression points(QStringLiteral("Du erhältst (\\d+) Punkte"));
        const auto match = points.match(game.dialogs.informed.first());
        QVERIFY(match.hasMatch());
        const int announced = match.captured(1).toInt();
        QVERIFY(!lifted);
        QVERIFY(game.dialogs.asked.isEmpty());
        // The game started at 0, so the score must equal the points announced. A hint or letter
        // still sold during the pause would have lowered it.
        QCOMPARE(game.state().Score, announced);
        QCOMPARE(game.f().Panel1->Caption(), QString::number(announced));
        // Exactly one more start of the music: an abort that got through would bring a second
        // welcome.
        QCOMPARE(game.music.calls.count(QStringLiteral("play")), playsBefore + 1);
        QCOMPARE(game.f().Panel3->Caption(), QStringLiteral("Willkommen!"));
    }

    void negativeScoreAgainstEmptyTableIsNoRecord() {
        GameFixture game(elevenWords());
        game.f().NeuesSpiel1Click();
        game.state().Round = 11;
        game.state().Score = -40;
        // With no points left for the round, the word adds nothing and the score stays at -40,
        // below the zeros of an empty table.
        game.state().RoundPoints = 0;
        game.solveWordOnBoard();
        QVERIFY(!game.cues.played.contains(Cue::NewRecord));
    }

    void quit_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    // The fixture's onQuit stands in for the end of the program, so the test can go on after a Yes
    // and see that a No does not reach it.
    void quit() {
        QFETCH(bool, yes);
        GameFixture game;
        game.dialogs.answers = {yes};
        bool quitRequested = false;
        game.onQuit = [&] { quitRequested = true; };
        game.f().Beenden1Click();
        QCOMPARE(game.dialogs.asked, QStringList{QStringLiteral("Programm verlassen?")});
        QCOMPARE(game.cues.played, QVector<Cue>{Cue::MenuItem});
        QCOMPARE(quitRequested, yes);
    }

    // While a window that locks the main window is open, the window manager's close of the
    // main window is refused: the program goes on and that window comes to the front.
    void closingTheLockedMainWindowIsRefused_data() {
        QTest::addColumn<QString>("open");
        QTest::newRow("new-record dialog") << "Form2";
        QTest::newRow("high-score window") << "Form3";
        QTest::newRow("settings window") << "Form4";
    }
    // Each row opens one window that locks the main window, leaves something unsaved in it where
    // possible, and then tries to close the main window. Nothing may be closed, quit or stored.
    void closingTheLockedMainWindowIsRefused() {
        QFETCH(QString, open);
        GameFixture game(elevenWords());
        game.withOtherWindows();
        game.show();
        bool quitRequested = false;
        game.onQuit = [&] { quitRequested = true; };
        QWidget* window = nullptr;
        if (open == QLatin1String("Form2")) {
            game.f().NeuesSpiel1Click();
            game.state().Round = 11;
            game.solveWordOnBoard(); // no table yet: any score is a record
            window = game.form2.get();
        } else if (open == QLatin1String("Form3")) {
            game.f().Bestenlisteanzeigen1Click();
            window = game.form3.get();
        } else {
            game.f().Einstellungen1Click();
            game.form4->RadioButton4->setChecked(true); // chosen, not yet stored
            window = game.form4.get();
        }
        QVERIFY(window->isVisible());
        QVERIFY(!game.f().isEnabled());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Taken after RadioButton4 was chosen, so a later difference could only come from the
        // attempt to close.
        const QByteArray settingsBefore = game.exeDir.read(QStringLiteral("Settings.dat"));
        // The player has clicked the locked main window, which hands the activation on.
        game.f().activateWindow();

        QCloseEvent close; // as the window manager's close box or Alt+F4 sends it
        // Goes to the native window's handle, the way a close from the window manager arrives,
        // instead of calling close() on the form.
        QCoreApplication::sendEvent(game.f().windowHandle(), &close);
        // A new event starts out accepted, so this holds only if the form has refused it
        // expressly.
        QVERIFY(!close.isAccepted());
        QVERIFY(!quitRequested);
        QVERIFY(game.f().isVisible());
        QVERIFY(!game.f().isEnabled());
        QVERIFY(window->isVisible());
        QCOMPARE(game.exeDir.read(QStringLiteral("Settings.dat")), settingsBefore);
        // The record waiting in the dialog must not have been written by the refused close either.
        QVERIFY(!QFile::exists(game.exeDir.file(QStringLiteral("Rekorde.dat"))));
        // The window system hands over the focus with a delay, so this has to wait for it.
        QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
    }

    // A word or a record that could not be saved is not thrown away by the next reading of
    // the older file (at a round's setup, at opening the high-score window).
    void changesThatCouldNotBeSavedAreNotReadOver_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("word") << "word";
        QTest::newRow("record") << "record";
    }
    // Pointing ExeDir at a folder that does not exist makes one save fail. Setting it back makes
    // the older file readable again, and the next reading must not replace what is in memory with
    // it.
    void changesThatCouldNotBeSavedAreNotReadOver() {
        QFETCH(QString, change);
        GameFixture game(elevenWords());
        game.withOtherWindows();
        // Rank one of this table has only -10 points, so the score reached below takes the first
        // place, where the name is looked for.
        game.exeDir.write(QStringLiteral("Rekorde.dat"), scoreFileWithRankTenAt(-100));
        const QString folder = game.state().ExeDir;
        if (change == QLatin1String("word")) {
            game.f().Einstellungen1Click();
            game.state().ExeDir = folder + QStringLiteral("gone/"); // no file can be written
            QTest::keyClicks(game.form4->Edit1, QStringLiteral("Zyklop"));
            game.form4->Button2Click();
            game.state().ExeDir = folder; // the older file can be read again
            game.form4->Button3Click();
            game.f().NeuesSpiel1Click();
            // The eleven words take entries 1 to 11, so the new one must still be in entry 12
            // after the round's setup.
            QCOMPARE(game.state().WordTable.find("Zyklop"), 12);
        } else {
            game.f().NeuesSpiel1Click();
            game.state().Round = 11;
            game.solveWordOnBoard();
            QVERIFY(game.form2->isVisible());
            QTest::keyClicks(game.form2->Edit1, QStringLiteral("Zoe"));
            // Changed only now, after the dialog has opened normally, so that just the save
            // started by the button fails.
            game.state().ExeDir = folder + QStringLiteral("gone/");
            game.form2->Button1Click();
            game.state().ExeDir = folder;
            game.f().Bestenlisteanzeigen1Click();
            QCOMPARE(game.state().ScoreTable[1].Name.text(), QStringLiteral("Zoe"));
        }
        // The failed save is reported once; reading and opening windows afterwards must not report
        // it again.
        QCOMPARE(game.dialogs.informed.filter(QStringLiteral("gespeichert")).size(), 1);
    }

    // Unlike the menu's Beenden, closing the window asks nothing, even with a game running.
    void closingTheWindowDuringAGameQuitsWithoutAQuestion() {
        GameFixture game(elevenWords());
        game.show();
        game.f().NeuesSpiel1Click();
        bool quitRequested = false;
        game.onQuit = [&] { quitRequested = true; };
        game.f().close();
        QVERIFY(quitRequested);
        QVERIFY(game.dialogs.asked.isEmpty());
    }
};

// The tests use real widgets, so they need the full application object that this macro creates.
QTEST_MAIN(GameFlowTest)
#include "tst_game_flow.moc"
