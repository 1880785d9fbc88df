// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome animation rests while the main window is minimized, whatever the game does
// meanwhile, and takes up its rhythm again when the window is shown.
#include <QTest>
#include <QVector>

#include "Board.h"
#include "Dialogs.h"
#include "GameFixture.h"
#include "VclTimer.h"

namespace {

QVector<std::pair<QString, QString>> someWords() {
    QVector<std::pair<QString, QString>> words;
    for (const char* w : {"Eins", "Zwei", "Drei", "Vier", "Tisch", "Sechs", "Sieben", "Acht",
                          "Neun", "Zehn", "Elf"})
        words.append({QString::fromLatin1(w), QStringLiteral("Zahl")});
    return words;
}

// Which tiles show a picture, and which: what the animation changes at each tick.
QVector<int> welcomeBoard(GameFixture& game) {
    QVector<int> shown;
    for (int c = 1; c <= Board::kColumns; ++c)
        shown << (game.board().tile(c).shown ? game.board().tile(c).picture : -1);
    return shown;
}

} // namespace

class MinimizedWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void animationRestsWhileMinimized_data() {
        QTest::addColumn<bool>("gameMeanwhile"); // a game started and aborted while minimized
        QTest::newRow("left on the welcome screen") << false;
        QTest::newRow("a game started and aborted meanwhile") << true;
    }
    void animationRestsWhileMinimized() {
        QFETCH(bool, gameMeanwhile);
        GameFixture game(someWords());
        game.show();
        VclTimer& intro = *game.f().IntroTimer;
        QVERIFY(intro.Enabled());
        QVERIFY(intro.remainingTime() >= 0);

        game.f().showMinimized();
        QVERIFY(game.f().isMinimized());
        if (gameMeanwhile) {
            game.f().NeuesSpiel1Click();
            QVERIFY(!intro.Enabled());
            game.dialogs.answers = {true};
            game.f().Spielabbrechen1Click();
        }
        // The game's steps see the animation on; it just does not tick.
        QVERIFY(intro.Enabled());
        QCOMPARE(intro.remainingTime(), -1);
        const QVector<int> before = welcomeBoard(game);
        QTest::qWait(3 * intro.Interval());
        QCOMPARE(welcomeBoard(game), before);

        game.f().showNormal();
        QVERIFY(!game.f().isMinimized());
        QVERIFY(intro.Enabled());
        QVERIFY(intro.remainingTime() > 0 && intro.remainingTime() <= intro.Interval());
        QTRY_VERIFY_WITH_TIMEOUT(welcomeBoard(game) != before, 10 * intro.Interval());
    }

    // A round's timers are the game's own: they run on while the window is minimized.
    void roundTimersRunOn() {
        GameFixture game(someWords());
        game.show();
        game.f().NeuesSpiel1Click();
        game.f().showMinimized();
        QVERIFY(game.f().ZeitTimer->Enabled());
        QVERIFY(game.f().ZeitTimer->remainingTime() >= 0);
    }
};

QTEST_MAIN(MinimizedWindowTest)
#include "tst_minimized_window.moc"
