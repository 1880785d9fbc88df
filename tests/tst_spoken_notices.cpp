// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's notification: what the game says unasked reaches the screen reader as an
// object of the notification role shown again with its text, once per turn of the event loop,
// while nothing of it shows or takes input; and the state key (F2).
#include <QAccessible>
#include <QPointer>
#include <QtTest>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include "Accessibility.h"
#include "Announcer.h"
#include "GameFixture.h"
#include "VclTimer.h"

namespace {

// The notification's showings, each with the text it had when the screen reader was told.
QStringList& shown() {
    static QStringList texts;
    return texts;
}

void record(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ObjectShow || !qobject_cast<Notice*>(event->object()))
        return;
    QAccessibleInterface* readable = event->accessibleInterface();
    QCOMPARE(readable->role(), QAccessible::Notification);
    shown() << readable->text(QAccessible::Name);
}

// Round 1 of "Uhr" with the tiles in alphabetical order (H, R, U), the window shown.
struct UhrRound : RoundOne {
    UhrRound()
        : RoundOne(QStringLiteral("Uhr"), QStringLiteral("zeigt die Zeit"),
                   QByteArray("\x02\x01", 2), 1, true) {}
    Announcer* notices() { return f().findChild<Announcer*>(); }
    // What the screen reader was told once the current turn of the event loop is over.
    QStringList heard() {
        QCoreApplication::processEvents();
        const QStringList texts = shown();
        shown().clear();
        return texts;
    }
};

} // namespace

class SpokenNoticesTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        installAccessibility();
        // The offscreen platform has no screen reader to switch accessibility on.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(record);
    }

    void init() { shown().clear(); }

    void roundStartIsHeardAndNothingShows() {
        UhrRound round;
        Announcer* notices = round.notices();
        QVERIFY(notices);
        QCOMPARE(round.heard(), QStringList{QStringLiteral("Runde 1 von 10, 3 Buchstaben")});
        const QList<Notice*> voices = round.f().findChildren<Notice*>();
        QCOMPARE(voices.size(), Announcer::kVoices);
        for (const Notice* voice : voices) {
            QVERIFY(voice->isHidden()); // shown to the screen reader and hidden again
            QVERIFY(voice->testAttribute(Qt::WA_TransparentForMouseEvents));
            QCOMPARE(voice->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(notices->spoken(), QStringLiteral("Runde 1 von 10, 3 Buchstaben"));
    }

    // The screen reader reads a notification's text a second or two after it was shown: a
    // text said after it must not take its place before it is read.
    void aLaterTextLeavesTheEarlierOnesTheirNotice() {
        UhrRound round;
        round.heard();
        QStringList said;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(&round.f(), i % 2 == 0 ? Qt::Key_H : Qt::Key_Backspace);
            said += round.heard();
        }
        QCOMPARE(said.size(), 4);
        QStringList stillReadable;
        for (const Notice* voice : round.f().findChildren<Notice*>())
            stillReadable << voice->accessibleName();
        for (const QString& text : said)
            QVERIFY2(stillReadable.contains(text), qPrintable(text));
    }

    void typedLettersAndBackspaceAreHeard() {
        UhrRound round;
        round.heard();
        QTest::keyClick(&round.f(), Qt::Key_U);
        QCOMPARE(round.heard(), QStringList{QStringLiteral("Feld 1: U")});
        QTest::keyClick(&round.f(), Qt::Key_Backspace);
        QCOMPARE(round.heard(), QStringList{QStringLiteral("Feld 1: leer")});
        QTest::keyClick(&round.f(), Qt::Key_H);
        QCOMPARE(round.heard(), QStringList{QStringLiteral("Feld 1: H")});
        QTest::keyClick(&round.f(), Qt::Key_R);
        QCOMPARE(round.heard(), QStringList{QStringLiteral("Feld 2: R")});
        QTest::keyClick(&round.f(), Qt::Key_U);
        // The third letter fills the row, which is wrong: both in one notification, so that
        // the second does not cut the first off. The blink's steps add nothing.
        QCOMPARE(round.heard(),
                 QStringList{QStringLiteral("Feld 3: U. Das ist nicht das gesuchte Wort!")});
        for (int i = 0; i < 6; ++i)
            round.f().TextBlinkTimer->tick();
        QCOMPARE(round.heard(), QStringList());
    }

    void solvedWordTellsScoreAndNextRound() {
        RoundOne round(QStringLiteral("Uhr"), QStringLiteral("h"), QByteArray("\x02\x01", 2), 1,
                       true);
        round.game.dialogs.onInform = [] { shown() << QStringLiteral("(box)"); };
        QCoreApplication::processEvents();
        shown().clear();
        round.game.solveWord();
        QCoreApplication::processEvents();
        // The word list has one word: the next round draws it again. The score and the next
        // round come in one notification once the box is closed.
        QVERIFY2(shown().size() >= 2, qPrintable(shown().join(QLatin1Char('|'))));
        QCOMPARE(shown().value(shown().size() - 2), QStringLiteral("(box)"));
        QVERIFY2(
            shown().last().endsWith(QStringLiteral("Punkte: 18. Runde 2 von 10, 3 Buchstaben")),
            qPrintable(shown().last()));
    }

    void boughtHelpIsHeard() {
        UhrRound round;
        round.heard();
        round.f().Hinweisanzeigen1Click(); // the scripted box answers Ja
        QCOMPARE(round.heard(), QStringList{QStringLiteral("Hinweis: zeigt die Zeit")});
        round.f().Buchstabezeigen1Click(); // in order: slot 1
        QCOMPARE(round.heard(), QStringList{QStringLiteral("Feld 1: gekaufter Buchstabe U")});
    }

    void countdownsLastSecondsAreHeard() {
        UhrRound round;
        round.heard();
        QStringList heard;
        while (round.f().ZeitTimer->Enabled()) {
            round.f().ZeitTimer->tick();
            heard += round.heard();
        }
        QCOMPARE(heard,
                 (QStringList{QStringLiteral("Noch 10 Sekunden"), QStringLiteral("Noch 5 Sekunden"),
                              QStringLiteral("Die Zeit ist um")}));
    }

    void stateKeyTellsTheRound() {
        UhrRound round;
        round.heard();
        QTest::keyClick(&round.f(), Qt::Key_R);
        round.heard();
        round.f().ZeitTimer->tick();
        QTest::keyClick(&round.f(), Qt::Key_F2);
        QCOMPARE(round.heard(),
                 QStringList{QStringLiteral("Runde 1 von 10. Buchstaben oben: H, U. Feld 1: R, "
                                            "Feld 2: leer, Feld 3: leer. Zeit: 17. Punkte: 0")});
        QVERIFY(!round.game.cues.played.contains(Cue::KeyRefused));
    }

    // Right after a box closes no window of the game is active, and the screen reader would
    // cut a text off as it tells the focus anew: a text waits for an active window, a second
    // at most, and a text said after such a wait waits as long again.
    void aTextWaitsForAnActiveWindow() {
        QVERIFY(!QApplication::activeWindow());
        QWidget window; // not shown yet: no window is active
        Announcer notices(&window);
        QSignalSpy aloud(&notices, &Announcer::saidAloud);
        const auto afterThisTurn = [] {
            bool turned = false;
            QTimer::singleShot(0, [&turned] { turned = true; });
            while (!turned)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        };
        notices.say(QStringLiteral("eins"));
        afterThisTurn();
        QCOMPARE(aloud.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(aloud.size(), 1, 5000); // no window came: said all the same
        notices.say(QStringLiteral("zwei"));
        afterThisTurn();
        QCOMPARE(aloud.size(), 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(aloud.size(), 2);
        QCOMPARE(aloud.at(1).value(0).toString(), QStringLiteral("zwei"));
    }

    void welcomeScreenIsQuiet() {
        GameFixture game;
        game.show();
        for (int i = 0; i < 40; ++i)
            game.f().IntroTimer->tick();
        QCoreApplication::processEvents();
        QCOMPARE(shown(), QStringList());
        // The state key has no round to tell of: only the tick of a refused key.
        QTest::keyClick(&game.f(), Qt::Key_F2);
        QCoreApplication::processEvents();
        QCOMPARE(shown(), QStringList());
        QCOMPARE(game.cues.played.value(game.cues.played.size() - 1), Cue::KeyRefused);
    }
};

QTEST_MAIN(SpokenNoticesTest)
#include "tst_spoken_notices.moc"
