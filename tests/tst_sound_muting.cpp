// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound switch: Ctrl+M in any of the game's windows, the main window's title, and the
// choice kept across starts in a settings file of its own.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Controls.h"
#include "GameFixture.h"
#include "MessageBoxes.h"
#include "SoundMuting.h"
#include "TForm3.h"
#include "TForm4.h"
#include "VclTimer.h"

namespace {

const QString kTitle = QStringLiteral("Mirelo V1.0");
const QString kMutedTitle = QStringLiteral("Mirelo V1.0 (Ton aus)");

// Remembers what the sound was told.
struct RecordingSwitch : SoundSwitch {
    QVector<bool> calls;
    void setMuted(bool muted) override { calls.append(muted); }
};

// A main window with the switch, as the program starts them, keeping the choice in the
// given file.
struct MutableGame {
    explicit MutableGame(const QString& preferencesFile)
        : game({{QStringLiteral("Mo"), QStringLiteral("Hinweis")}}, QByteArray("\x02\x01", 2)),
          muting(sound, preferencesFile) {
        muting.setMainWindow(&game.f());
    }
    GameFixture game;
    RecordingSwitch sound;
    SoundMuting muting;
    TForm1& f() { return game.f(); }
};

void pressCtrlM(QWindow* window) {
    QTest::sendKeyEvent(QTest::Press, window, Qt::Key_M, QStringLiteral("\r"), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, window, Qt::Key_M, QStringLiteral("\r"),
                        Qt::ControlModifier);
}

} // namespace

class SoundMutingTest : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QString preferencesFile() const { return home_.filePath(QStringLiteral("config/Mirelo.ini")); }

  private slots:
    void init() { QFile::remove(preferencesFile()); }

    // Ctrl+M switches the sound off and on again from whichever window of the game has
    // the keyboard, and the main window's title follows.
    void ctrlMInEveryWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main";
        QTest::newRow("popup menu") << "menu";
        QTest::newRow("high-score window") << "scores";
        QTest::newRow("settings window") << "settings";
        QTest::newRow("message box") << "box";
    }
    void ctrlMInEveryWindow() {
        QFETCH(QString, window);
        MutableGame g(preferencesFile());
        g.game.show();
        TForm3 form3(g.game.state(), g.game.cues, &g.f());
        TForm4 form4(g.game.state(), g.game.cues, g.game.dialogs, &g.f());
        QCOMPARE(g.f().windowTitle(), kTitle);
        QCOMPARE(g.sound.calls, QVector<bool>{false});

        QVector<QString> titles;
        auto pressTwice = [&](QWidget* target) {
            QVERIFY(target->windowHandle());
            pressCtrlM(target->windowHandle());
            titles << g.f().windowTitle();
            pressCtrlM(target->windowHandle());
            titles << g.f().windowTitle();
        };
        if (window == u"main") {
            pressTwice(&g.f());
        } else if (window == u"menu") {
            g.f().Button1Click();
            QVERIFY(g.f().PopupMenu1->isVisible());
            pressTwice(g.f().PopupMenu1);
            QVERIFY(g.f().PopupMenu1->isVisible()); // the menu did not take the key
            g.f().PopupMenu1->close();
        } else if (window == u"scores") {
            form3.HS_Anzeigen();
            QVERIFY(!g.f().isEnabled());
            pressTwice(&form3);
        } else if (window == u"settings") {
            form4.openWindow();
            QVERIFY(!g.f().isEnabled());
            pressTwice(&form4);
        } else {
            MessageBoxes boxes(&g.f());
            QTimer::singleShot(100, &g.f(), [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                pressTwice(box);
                box->accept();
            });
            boxes.inform(QStringLiteral("Du hast das Wort erraten"));
        }
        QCOMPARE(titles, (QVector<QString>{kMutedTitle, kTitle}));
        QCOMPARE(g.sound.calls, (QVector<bool>{false, true, false}));
        QVERIFY(!g.muting.muted());
    }

    // The choice outlives the program, in its own file: Settings.dat keeps its bytes and
    // the data folder gets no new file.
    void choiceSurvivesRestart() {
        QByteArray settingsBefore;
        QStringList dataFilesBefore;
        {
            MutableGame first(preferencesFile());
            settingsBefore = first.game.exeDir.read(QStringLiteral("Settings.dat"));
            first.game.show();
            pressCtrlM(first.f().windowHandle());
            QVERIFY(first.muting.muted());
            QVERIFY(QFile::exists(preferencesFile()));
        }
        {
            MutableGame second(preferencesFile());
            QVERIFY(second.muting.muted());
            QCOMPARE(second.f().windowTitle(), kMutedTitle);
            QCOMPARE(second.sound.calls, QVector<bool>{true});
            QCOMPARE(second.game.exeDir.read(QStringLiteral("Settings.dat")), settingsBefore);
            QCOMPARE(QDir(second.game.exeDir.path()).entryList(QDir::Files),
                     (QStringList{"Settings.dat", "WordData.dat"}));
            second.game.show();
            pressCtrlM(second.f().windowHandle());
        }
        MutableGame third(preferencesFile());
        QVERIFY(!third.muting.muted());
        QCOMPARE(third.f().windowTitle(), kTitle);
        QCOMPARE(third.sound.calls, QVector<bool>{false});
    }

    // A held Ctrl+M repeats its key: the sound switches once, at the first press.
    void heldCtrlMSwitchesOnce() {
        MutableGame g(preferencesFile());
        g.game.show();
        g.f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g.f()));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &g.f();
        for (int press = 0; press < 5; ++press) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier, QStringLiteral("\r"),
                          press > 0);
            QApplication::sendEvent(focus, &key);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_M, Qt::ControlModifier, QStringLiteral("\r"));
        QApplication::sendEvent(focus, &release);
        QVERIFY(g.muting.muted());
        QCOMPARE(g.sound.calls, (QVector<bool>{false, true})); // told at the start, then once
        QCOMPARE(g.f().windowTitle(), kMutedTitle);
    }

    // Muting stops nothing: the countdown runs on, cues are still played (unheard), the
    // music is neither paused nor restarted, and Ctrl+M types no "M".
    void mutingPausesNothing() {
        MutableGame g(preferencesFile());
        g.game.show();
        g.f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g.f()));
        g.f().NeuesSpiel1Click();
        const QStringList musicCalls = g.game.music.calls;
        g.game.cues.played.clear();
        const QString slotTags = QStringLiteral("%1 %2")
                                     .arg(g.game.board().slot(1).letter)
                                     .arg(g.game.board().slot(2).letter);

        pressCtrlM(g.f().windowHandle());
        QVERIFY(g.muting.muted());
        QCOMPARE(QStringLiteral("%1 %2")
                     .arg(g.game.board().slot(1).letter)
                     .arg(g.game.board().slot(2).letter),
                 slotTags);
        QCOMPARE(g.game.cues.played, QVector<Cue>{});
        QVERIFY(g.f().ZeitTimer->Enabled());
        QCOMPARE(g.game.music.calls, musicCalls);

        QTest::sendKeyEvent(QTest::Click, g.f().windowHandle(), Qt::Key_M, QStringLiteral("m"),
                            Qt::NoModifier);
        QCOMPARE(g.game.cues.played,
                 (QVector<Cue>{Cue::PickUp, Cue::PutDown})); // played as ever, only unheard
    }
};

QTEST_MAIN(SoundMutingTest)
#include "tst_sound_muting.moc"
