// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One game per data folder: a later start on the same folder hands over to the running game
// and ends, a lock left by a crashed game is taken over, and games on different folders run
// side by side. Two starts are two SingleInstance objects here; the lock file holds a process
// id, so a game of another process is a child process.
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "SingleInstance.h"

namespace {

using Outcome = SingleInstance::Outcome;

QString folderOf(const QTemporaryDir& dir) {
    return dir.path() + QLatin1Char('/');
}

// Runs `game` in a child process, which then ends as a crash does (its lock and socket left
// behind), or, with keepRunning, stays until killed. Returns the child's process id.
pid_t inChildProcess(const std::function<void()>& game, bool keepRunning) {
    const pid_t child = ::fork();
    if (child == 0) {
        game();
        if (keepRunning)
            for (;;)
                ::pause();
        ::kill(::getpid(), SIGKILL);
    }
    return child;
}

bool endedByKill(pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status);
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

  private slots:
    void secondStartBringsTheFirstToTheFront() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SingleInstance first(folderOf(dir));
        QCOMPARE(first.outcome(), Outcome::First);
        int broughtToFront = 0;
        first.onStartedAgain([&] { ++broughtToFront; });

        for (int start = 1; start <= 2; ++start) {
            const SingleInstance later(folderOf(dir));
            QCOMPARE(later.outcome(), Outcome::HandedOver);
            QTRY_COMPARE(broughtToFront, start);
        }
    }

    // A launcher's xdg-activation token reaches the running game with the request, so that a
    // Wayland compositor lets it come forward; what is no token stays behind.
    void theLaunchersTokenComesAlong_data() {
        QTest::addColumn<QByteArray>("launchedWith");
        QTest::addColumn<QByteArray>("handedOn");
        QTest::newRow("no token") << QByteArray() << QByteArray();
        QTest::newRow("a token") << QByteArray("mutter-42_TIME1234")
                                 << QByteArray("mutter-42_TIME1234");
        QTest::newRow("a space") << QByteArray("front token") << QByteArray();
        QTest::newRow("a line break") << QByteArray("a\nfront") << QByteArray();
        QTest::newRow("too long") << QByteArray(300, 'x') << QByteArray();
    }
    void theLaunchersTokenComesAlong() {
        QFETCH(QByteArray, launchedWith);
        QFETCH(QByteArray, handedOn);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SingleInstance first(folderOf(dir));
        int broughtToFront = 0;
        QByteArray token("not called");
        first.onStartedAgain([&] {
            ++broughtToFront;
            token = first.activationToken();
        });
        const QByteArray saved = qgetenv("XDG_ACTIVATION_TOKEN");
        qputenv("XDG_ACTIVATION_TOKEN", launchedWith);
        const SingleInstance later(folderOf(dir));
        if (saved.isNull())
            qunsetenv("XDG_ACTIVATION_TOKEN");
        else
            qputenv("XDG_ACTIVATION_TOKEN", saved);
        QCOMPARE(later.outcome(), Outcome::HandedOver);
        QTRY_COMPARE(broughtToFront, 1);
        QCOMPARE(token, handedOn);
        QVERIFY(first.activationToken().isEmpty()); // only while the call runs
    }

    void gamesOnDifferentFoldersRunSideBySide() {
        QTemporaryDir one;
        QTemporaryDir other;
        const SingleInstance first(folderOf(one));
        const SingleInstance second(folderOf(other));
        QCOMPARE(first.outcome(), Outcome::First);
        QCOMPARE(second.outcome(), Outcome::First);
    }

    // The folder is the same whichever way it is named.
    void aLinkToTheFolderIsTheSameFolder() {
        QTemporaryDir dir;
        QTemporaryDir links;
        const QString link = links.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(dir.path(), link));
        SingleInstance first(folderOf(dir));
        bool broughtToFront = false;
        first.onStartedAgain([&] { broughtToFront = true; });
        const SingleInstance later(link + QStringLiteral("/"));
        QCOMPARE(later.outcome(), Outcome::HandedOver);
        QTRY_VERIFY(broughtToFront);
    }

    void theFolderIsFreeAgainWhenTheGameEnds() {
        QTemporaryDir dir;
        { const SingleInstance first(folderOf(dir)); }
        const SingleInstance next(folderOf(dir));
        QCOMPARE(next.outcome(), Outcome::First);
        QVERIFY(QFileInfo::exists(dir.filePath(QLatin1String(SingleInstance::kLockFileName))));
    }

    void aCrashedGamesLockIsTakenOver() {
        QTemporaryDir dir;
        const pid_t crashed =
            inChildProcess([&] { new SingleInstance(folderOf(dir)); }, false); // never ends
        QVERIFY(endedByKill(crashed));
        QVERIFY(QFileInfo::exists(dir.filePath(QLatin1String(SingleInstance::kLockFileName))));

        SingleInstance next(folderOf(dir));
        QCOMPARE(next.outcome(), Outcome::First);
        // It listens where the crashed game's socket was left.
        bool broughtToFront = false;
        next.onStartedAgain([&] { broughtToFront = true; });
        QCOMPARE(SingleInstance(folderOf(dir)).outcome(), Outcome::HandedOver);
        QTRY_VERIFY(broughtToFront);
    }

    void aGameThatEndsGivesTheFolderUp() {
        QTemporaryDir dir;
        SingleInstance first(folderOf(dir));
        first.release();
        QCOMPARE(SingleInstance(folderOf(dir)).outcome(), Outcome::First);
    }

    // A start while the running game ends waits for it, and is the next game.
    void aStartWhileTheGameEndsIsTheNextGame() {
        QTemporaryDir dir;
        const pid_t ending = inChildProcess(
            [&] {
                static QLockFile lock(dir.filePath(QLatin1String(SingleInstance::kLockFileName)));
                lock.tryLock(0);
                QThread::msleep(300);
                lock.unlock();
            },
            false);
        QTRY_VERIFY(QFileInfo::exists(dir.filePath(QLatin1String(SingleInstance::kLockFileName))));
        const SingleInstance next(folderOf(dir));
        QVERIFY(endedByKill(ending));
        QCOMPARE(next.outcome(), Outcome::First);
    }

    // Held by a game that cannot be reached (another player's on a shared folder): the
    // later start does not run a second game on the files.
    void aGameThatDoesNotAnswerStillHoldsTheFolder() {
        QTemporaryDir dir;
        const pid_t holder = inChildProcess(
            [&] {
                static QLockFile lock(dir.filePath(QLatin1String(SingleInstance::kLockFileName)));
                lock.tryLock(0);
            },
            true);
        QTRY_VERIFY(QFileInfo::exists(dir.filePath(QLatin1String(SingleInstance::kLockFileName))));
        const SingleInstance later(folderOf(dir), 300);
        ::kill(holder, SIGKILL);
        QVERIFY(endedByKill(holder));
        QCOMPARE(later.outcome(), Outcome::Unreachable);
    }

    // No lock can be made where nothing can be saved either: the game runs as before.
    void aFolderWithoutRoomForTheLockIsUnguarded() {
        QTemporaryDir dir;
        const SingleInstance game(dir.filePath(QStringLiteral("missing/")));
        QCOMPARE(game.outcome(), Outcome::Unguarded);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
