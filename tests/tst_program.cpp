// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as app/main.cpp runs it: everything is made and connected before
// the main window starts, so the message that the song is missing belongs to that window.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "Controls.h"
#include "Fixtures.h"
#include "GameFixture.h"
#include "Program.h"
#include "TForm1.h"
#include "TForm4.h"

namespace {

// Answers every message box the program shows, from the event loop the box runs, with the
// given key, and notes its text.
class BoxAnswers : public QObject {
  public:
    explicit BoxAnswers(Qt::Key key) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this, key] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            QTest::keyClick(box, key);
        });
        timer_.start();
    }
    QStringList texts;

  private:
    QTimer timer_;
};

// A program folder with the song, so that no box greets the start, and a short word list.
struct GameFolder : TempExeDir {
    GameFolder() {
        QFile song(QFINDTESTDATA("../assets/music/Song1.mid"));
        QVERIFY(song.open(QIODevice::ReadOnly));
        write(QStringLiteral("Song1.mid"), song.readAll());
        const WordTable table = makeWordTable({{QStringLiteral("Haus"), QStringLiteral("Wohnen")},
                                               {QStringLiteral("Baum"), QStringLiteral("Wald")}});
        words = QByteArray(reinterpret_cast<const char*>(&table), 2 * sizeof(WordEntry));
        write(QStringLiteral("WordData.dat"), words);
    }
    QByteArray words;
};

template <typename T> T* openWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(window); found && found->isVisible())
            return found;
    return nullptr;
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

  private slots:
    void songMessageBelongsToTheMainWindow_data() {
        QTest::addColumn<bool>("songThere");
        QTest::newRow("song missing") << false;
        QTest::newRow("song there") << true;
    }
    void songMessageBelongsToTheMainWindow() {
        QFETCH(bool, songThere);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (songThere)
            QVERIFY(QFile::copy(QFINDTESTDATA("../assets/music/Song1.mid"),
                                dir.filePath(QStringLiteral("Song1.mid"))));

        // The box is modal: answer it from the event loop it runs, noting whose it is.
        int boxes = 0;
        QWidget* owner = nullptr;
        QString text;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++boxes;
            owner = box->parentWidget();
            text = box->text();
            box->buttons().first()->click();
        });
        answer.start();
        Program program(dir.path() + QLatin1Char('/'), soundModule());
        answer.stop();

        QWidget* mainWindow = &program.mainWindow();
        if (songThere) {
            QCOMPARE(boxes, 0);
        } else {
            QCOMPARE(boxes, 1);
            QCOMPARE(owner, mainWindow);
            QVERIFY2(text.startsWith(QStringLiteral("Die Musikdatei „Song1.mid“ konnte nicht")),
                     qPrintable(text));
        }
        // The start-up ran on to the welcome screen either way.
        QVERIFY(mainWindow->findChild<QWidget*>(QStringLiteral("HomePanel10")));
        QCOMPARE(program.mainWindow().Panel3->Caption(), QStringLiteral("Willkommen!"));
    }

    // A second start brings a minimized main window back, not only to the front.
    void broughtToFrontUnminimized() {
        GameFolder folder;
        Program program(folder.path(), soundModule());
        TForm1& main = program.mainWindow();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.showMinimized();
        QTRY_VERIFY(main.isMinimized());
        program.bringToFront();
        QTRY_VERIFY(!main.isMinimized());
        QVERIFY(main.isVisible());
    }

    // Return answers the question with its default button, "Ja": the game is aborted.
    void returnAbortsTheRunningGame() {
        GameFolder folder;
        Program program(folder.path(), soundModule());
        TForm1& main = program.mainWindow();
        main.show();
        main.NeuesSpiel1Click();
        QCOMPARE(main.sharedState().phase, GameState::Phase::Playing);
        BoxAnswers answers(Qt::Key_Return);
        main.Spielabbrechen1Click();
        QCOMPARE(answers.texts, QStringList{QStringLiteral("Laufendes Spiel abbrechen?")});
        QCOMPARE(main.sharedState().phase, GameState::Phase::Welcome);
    }

    // A save that reaches the file-size limit (ulimit -f) fails as on a full disk: the box
    // says so, the game goes on, and the old file stays whole. No root needed.
    void saveOverTheFileSizeLimitIsRefused() {
        GameFolder folder;
        Program program(folder.path(), soundModule());
        TForm1& main = program.mainWindow();
        main.show();
        main.Einstellungen1Click();
        TForm4* settings = openWindow<TForm4>();
        QVERIFY(settings);
        QTest::keyClicks(settings->Edit1, QStringLiteral("Zyklop"));
        QTest::keyClicks(settings->Edit2, QStringLiteral("Riese"));

        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit limit = before;
        limit.rlim_cur = 100000; // the old list fits, the whole new one does not
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        BoxAnswers answers(Qt::Key_Return);
        QTest::mouseClick(settings->Button2, Qt::LeftButton);
        ::setrlimit(RLIMIT_FSIZE, &before);

        QCOMPARE(answers.texts.size(), 1);
        QVERIFY2(answers.texts.first().startsWith(
                     QStringLiteral("Die Wortliste konnte nicht in „WordData.dat“ gespeichert")),
                 qPrintable(answers.texts.first()));
        QCOMPARE(folder.read(QStringLiteral("WordData.dat")), folder.words);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("Song1.mid"), QStringLiteral("WordData.dat")}));
        QVERIFY(main.sharedState().WordTable.find("Zyklop") > 0); // kept until the program ends
    }

    // A shutdown (SIGTERM) or a logout (SIGHUP) ends the program through its event loop, as
    // "Beenden" does, so that it gives its folder and socket up on the way; also while the
    // settings window holds the main window.
    void endSignalsEndTheProgram_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("settingsOpen");
        QTest::newRow("SIGTERM") << SIGTERM << false;
        QTest::newRow("SIGHUP") << SIGHUP << false;
        QTest::newRow("SIGTERM, settings open") << SIGTERM << true;
    }
    void endSignalsEndTheProgram() {
        QFETCH(int, signal);
        QFETCH(bool, settingsOpen);
        GameFolder folder;
        Program program(folder.path(), soundModule());
        program.mainWindow().show();
        if (settingsOpen)
            program.mainWindow().Einstellungen1Click();
        bool endedCleanly = false;
        const QMetaObject::Connection ending =
            connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { endedCleanly = true; });
        QTimer::singleShot(50, this, [signal] { ::raise(signal); });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, this, [] { QCoreApplication::exit(2); });
        giveUp.start(5000);
        const int code = QApplication::exec();
        disconnect(ending);
        QCOMPARE(code, 0);
        QVERIFY(endedCleanly);
    }

    // The same while start-up shows a box (here: the song is missing). The box's own loop
    // ends at the signal; the program must not then come up and run on.
    void endSignalsEndTheStartUp_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void endSignalsEndTheStartUp() {
        QFETCH(int, signal);
        TempExeDir folder; // no Song1.mid
        QString boxText;
        int ticksSinceSignal = 0;
        bool boxStayed = false;
        QTimer inTheBox;
        inTheBox.setInterval(10);
        connect(&inTheBox, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (boxText.isEmpty()) {
                boxText = box->text();
                ::raise(signal);
            } else if (++ticksSinceSignal == 300) {
                boxStayed = true; // three seconds: the signal did not reach the box
                box->buttons().first()->click();
            }
        });
        inTheBox.start();
        Program program(folder.path(), soundModule());
        inTheBox.stop();
        QVERIFY2(boxText.startsWith(QStringLiteral("Die Musikdatei „Song1.mid“")),
                 qPrintable(boxText));
        QVERIFY(!boxStayed);

        program.mainWindow().show(); // as main() goes on
        bool endedCleanly = false;
        const QMetaObject::Connection ending =
            connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { endedCleanly = true; });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, this, [] { QCoreApplication::exit(2); });
        giveUp.start(5000);
        const int code = QApplication::exec();
        disconnect(ending);
        QCOMPARE(code, 0);
        QVERIFY(endedCleanly);
    }
};

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
