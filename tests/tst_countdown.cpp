// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The countdown and the status line's blink, tick by tick.
#include <QAction>
#include <QTest>
#include <QThread>

#include "Controls.h"
#include "GameFixture.h"
#include "VclTimer.h"

namespace {

const QString kWrong = QStringLiteral("Das ist nicht das gesuchte Wort!");

struct Playing : RoundOne {
    Playing() : RoundOne(QStringLiteral("Tisch"), QStringLiteral("Möbelstück")) {}
    void wrongRow() {
        if (!game.board().rowFull(5)) // later calls check the same row again
            putLettersInSlots(game.board(), {0, 0, 0, 0, 0});
        f().WortPruefen();
    }
    // The status line after each of six ticks, and the cues they played.
    QStringList blinkSix() {
        QStringList captions;
        for (int i = 0; i < 6; ++i) {
            f().TextBlinkTimer->tick();
            captions << f().Panel3->Caption();
        }
        return captions;
    }
};

} // namespace

class CountdownTest : public QObject {
    Q_OBJECT
  private slots:
    void countsDownToZeroAndStops() {
        Playing p;
        QCOMPARE(p.f().Panel2->Caption(), QStringLiteral("30"));
        p.f().ZeitTimer->tick();
        QCOMPARE(p.f().Panel2->Caption(), QStringLiteral("29"));
        for (int i = 0; i < 29; ++i)
            p.f().ZeitTimer->tick();
        QCOMPARE(p.game.state().RoundPoints, 0);
        QCOMPARE(p.f().Panel2->Caption(), QStringLiteral("0"));
        QVERIFY(!p.f().ZeitTimer->Enabled());
        QVERIFY(p.game.cues.played.isEmpty());
        QVERIFY(p.f().Buchstabezeigen1->isEnabled()); // nothing else happens at 0
    }

    void blinkFromAShownText() {
        Playing p;
        p.wrongRow();
        p.game.cues.played.clear();
        QCOMPARE(p.blinkSix(), QStringList({"", kWrong, "", kWrong, "", kWrong}));
        QCOMPARE(p.game.cues.played,
                 QVector<Cue>({Cue::StatusBlink, Cue::StatusBlink, Cue::StatusBlink}));
        QVERIFY(!p.f().TextBlinkTimer->Enabled());
    }

    void restartDuringHiddenPhaseEndsHidden() {
        Playing p;
        p.wrongRow();
        for (int i = 0; i < 3; ++i)
            p.f().TextBlinkTimer->tick();
        QCOMPARE(p.f().Panel3->Caption(), QString()); // hidden at 1.5 s
        p.wrongRow();
        QCOMPARE(p.game.state().statusBlinks, 0);
        QCOMPARE(p.blinkSix(), QStringList({kWrong, "", kWrong, "", kWrong, ""}));
        QVERIFY(!p.f().TextBlinkTimer->Enabled());
    }

    void wrongRowRestartsTheRhythmButHintOnlyTheCount() {
        Playing p;
        p.wrongRow();
        QVERIFY(p.f().TextBlinkTimer->Enabled());
        // The wrong row disables and enables the timer; a bought hint only enables it.
        p.f().TextBlinkTimer->tick();
        p.f().Hinweisanzeigen1Click();
        QCOMPARE(p.game.state().statusBlinks, 0);
        QCOMPARE(p.game.state().StatusMessage,
                 toWindows1252(QStringLiteral("Hinweis: Möbelstück")));
        QCOMPARE(p.f().Panel3->Caption(), QString());
        p.f().TextBlinkTimer->tick();
        QCOMPARE(p.f().Panel3->Caption(), QStringLiteral("Hinweis: Möbelstück"));
    }

    void realTimerKeepsRhythmWhenEnabledAgain() {
        // Enabling a running timer must not restart its period; disabling and enabling
        // does. A period of ten seconds never ends during the test.
        VclTimer timer(10000, [] {});
        timer.setEnabled(true);
        QThread::msleep(30);
        const int running = timer.remainingTime();
        QVERIFY(running <= 9970);
        timer.setEnabled(true);
        QVERIFY(timer.remainingTime() <= running); // a restart would be back near 10000
        timer.setEnabled(false);
        timer.setEnabled(true);
        QVERIFY(timer.remainingTime() > running);
    }
};

QTEST_MAIN(CountdownTest)
#include "tst_countdown.moc"
