// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One game per data folder: a later start on the same folder hands over to the running game
// and ends, a lock left by a crashed game is taken over, and games on different folders run
// side by side. Two starts are two SingleInstance objects here; a later start runs on a thread
// of its own while the first game's event loop answers it, and a game of another process is
// a child process.
#include <QDirIterator>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <optional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SingleInstance.h"

namespace {

using Outcome = SingleInstance::Outcome;

// A later start, as another process makes it: it waits for the running game's answer, which
// this thread's event loop gives meanwhile.
Outcome laterStart(const QString& folder, int answerWaitMs = 5000) {
    auto later = std::async(std::launch::async,
                            [=] { return SingleInstance(folder, answerWaitMs).outcome(); });
    while (later.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return later.get();
}

// The sockets below folder, found by walking it.
QStringList socketsBelow(const QString& folder) {
    QStringList sockets;
    QDirIterator it(folder, QDir::System | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode))
            sockets << path;
    }
    return sockets;
}

// A connection to the socket at path, as any program of the player's can make it; -1 when
// none can be made.
int connectTo(const QString& path) {
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    if (client >= 0 &&
        ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return client;
    if (client >= 0)
        ::close(client);
    return -1;
}

// Sets an environment variable for the life of the object ("-": unsets it).
class Environment {
  public:
    Environment(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name)) {
        if (value == "-")
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Environment() {
        if (wasSet_)
            qputenv(name_, before_);
        else
            qunsetenv(name_);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

  private:
    const char* name_;
    bool wasSet_;
    QByteArray before_;
};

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

    // A runtime folder of each test's own, so that its sockets can be found.
    std::optional<QTemporaryDir> runtime_;
    std::unique_ptr<Environment> runtimeVariable_;

  private slots:
    void init() {
        runtime_.emplace();
        QVERIFY(runtime_->isValid());
        runtimeVariable_ =
            std::make_unique<Environment>("XDG_RUNTIME_DIR", QFile::encodeName(runtime_->path()));
    }
    void cleanup() {
        runtimeVariable_.reset();
        runtime_.reset();
    }

    void secondStartBringsTheFirstToTheFront() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SingleInstance first(folderOf(dir));
        QCOMPARE(first.outcome(), Outcome::First);
        int broughtToFront = 0;
        first.onStartedAgain([&] { ++broughtToFront; });

        for (int start = 1; start <= 2; ++start) {
            QCOMPARE(laterStart(folderOf(dir)), Outcome::HandedOver);
            QCOMPARE(broughtToFront, start); // before it answered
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
        const Outcome later = laterStart(folderOf(dir));
        if (saved.isNull())
            qunsetenv("XDG_ACTIVATION_TOKEN");
        else
            qputenv("XDG_ACTIVATION_TOKEN", saved);
        QCOMPARE(later, Outcome::HandedOver);
        QCOMPARE(broughtToFront, 1); // before it answered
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
        QCOMPARE(laterStart(link + QStringLiteral("/")), Outcome::HandedOver);
        QVERIFY(broughtToFront);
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
        QCOMPARE(laterStart(folderOf(dir)), Outcome::HandedOver);
        QVERIFY(broughtToFront);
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

    // What stands in the lock's place without a game holding it never keeps a player out:
    // a lock file a power cut left empty, one with other text, one of a game on another
    // machine sharing the folder, a link, an empty folder, a FIFO (which no start may wait on).
    void aLockNoGameHoldsIsTakenOver_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty (a power cut)") << "empty";
        QTest::newRow("other text") << "text";
        QTest::newRow("another machine's game") << "machine";
        QTest::newRow("a link to nowhere") << "dangling";
        QTest::newRow("a link to a file") << "link";
        QTest::newRow("an empty folder") << "folder";
        QTest::newRow("a FIFO") << "fifo";
    }
    void aLockNoGameHoldsIsTakenOver() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString lock = dir.filePath(QLatin1String(SingleInstance::kLockFileName));
        const QString target = elsewhere.filePath(QStringLiteral("notes.txt"));
        const auto write = [](const QString& path, const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        if (kind == QLatin1String("empty"))
            write(lock, {});
        else if (kind == QLatin1String("text"))
            write(lock, "Einkaufsliste\n");
        else if (kind == QLatin1String("machine"))
            write(lock, "4242\nmirelo\nanother-machine\n");
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("gone")), lock));
        else if (kind == QLatin1String("link")) {
            write(target, "the player's notes");
            QVERIFY(QFile::link(target, lock));
        } else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(lock));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);

        SingleInstance first(folderOf(dir), 300);
        QCOMPARE(first.outcome(), Outcome::First);
        QVERIFY(QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink());
        QCOMPARE(laterStart(folderOf(dir)), Outcome::HandedOver);
        // A link's target is the player's and stays as it was.
        if (kind == QLatin1String("link")) {
            QFile notes(target);
            QVERIFY(notes.open(QIODevice::ReadOnly));
            QCOMPARE(notes.readAll(), QByteArray("the player's notes"));
        }
    }

    // A folder with things in it is never removed: the game runs without the lock.
    void aFolderWithThingsInItInTheLocksPlaceStays() {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QLatin1String(SingleInstance::kLockFileName));
        QVERIFY(QDir().mkdir(lock));
        QFile kept(lock + QStringLiteral("/kept.txt"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("cannot make the lock")));
        const SingleInstance game(folderOf(dir), 300);
        QCOMPARE(game.outcome(), Outcome::Unguarded);
        QVERIFY(kept.exists());
    }

    // A stopped or hung game takes the connection in the system's queue, but never answers:
    // the later start does not end as if the game had come to the front.
    void aGameThatDoesNotAnswerIsNotHandedOver() {
        QTemporaryDir dir;
        const SingleInstance stopped(folderOf(dir)); // its event loop does not run
        QCOMPARE(stopped.outcome(), Outcome::First);
        QCOMPARE(SingleInstance(folderOf(dir), 300).outcome(), Outcome::Unreachable);
    }

    // A message without an end is not held whole: its connection is dropped after a short
    // line, and the game goes on answering.
    void aLongMessageIsDropped() {
        QTemporaryDir dir;
        SingleInstance first(folderOf(dir));
        QCOMPARE(first.outcome(), Outcome::First);
        const QStringList sockets = socketsBelow(runtime_->path());
        QCOMPARE(sockets.size(), 1);
        const int flood = connectTo(sockets.first());
        QVERIFY(flood >= 0);
        QCOMPARE(::fcntl(flood, F_SETFL, O_NONBLOCK), 0);
        const QByteArray chunk(64 * 1024, 'x');
        qint64 sent = 0;
        bool dropped = false;
        const QDeadlineTimer giveUp(5000);
        while (!dropped && !giveUp.hasExpired() && sent < (qint64(1) << 30)) {
            const ssize_t written =
                ::send(flood, chunk.constData(), size_t(chunk.size()), MSG_NOSIGNAL);
            if (written > 0)
                sent += written;
            else if (written < 0 && errno != EAGAIN)
                dropped = true; // the game closed the connection
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        ::close(flood);
        QVERIFY2(dropped, qPrintable(QStringLiteral("%1 bytes taken").arg(sent)));
        QCOMPARE(laterStart(folderOf(dir)), Outcome::HandedOver);
    }

    // A later start killed during the hand-over closes its connection before its line: the
    // game ends that connection (it would otherwise wake the program at once, for ever) and
    // goes on answering.
    void aConnectionClosedBeforeItsLineIsEnded() {
        QTemporaryDir dir;
        SingleInstance first(folderOf(dir));
        QCOMPARE(first.outcome(), Outcome::First);
        const QStringList sockets = socketsBelow(runtime_->path());
        QCOMPARE(sockets.size(), 1);
        // Counted by the names the system gives them, not by asking each descriptor, which
        // other threads own.
        const auto openConnections = [] {
            int open = 0;
            for (const QString& fd :
                 QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System)) {
                char target[64] = {};
                const QByteArray link = QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd);
                if (::readlink(link.constData(), target, sizeof target - 1) > 0 &&
                    std::strncmp(target, "socket:", 7) == 0)
                    ++open;
            }
            return open;
        };
        const int before = openConnections();
        const int client = connectTo(sockets.first());
        QVERIFY(client >= 0);
        QTRY_COMPARE(openConnections(), before + 2); // taken by the game
        ::close(client);
        QTRY_COMPARE(openConnections(), before); // and ended by it
        QCOMPARE(laterStart(folderOf(dir)), Outcome::HandedOver);
    }

    // With no file descriptor left for a moment, a connection cannot be taken; the game
    // listens on and takes it later.
    void listeningGoesOnAfterAFailedAccept() {
        QTemporaryDir dir;
        SingleInstance first(folderOf(dir));
        QCOMPARE(first.outcome(), Outcome::First);
        const QStringList sockets = socketsBelow(runtime_->path());
        QCOMPARE(sockets.size(), 1);
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(client >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(sockets.first());
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));

        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
        const int lowestFree = ::dup(0);
        QVERIFY(lowestFree >= 0);
        ::close(lowestFree);
        rlimit none = before;
        none.rlim_cur = rlim_t(lowestFree); // every descriptor below is in use
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
        const int connected =
            ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        QTest::qWait(200); // the game tries to take it, and fails
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &before), 0);
        QCOMPARE(connected, 0);
        ::close(client);

        QCOMPARE(laterStart(folderOf(dir)), Outcome::HandedOver);
    }

    // Without a runtime folder of the session's, the socket goes into one only the player
    // owns, never straight into the temporary folder, where anyone can make a file of its
    // name first.
    void theSocketLiesInAFolderOnlyThePlayerOwns() {
        QTemporaryDir temp;
        QCOMPARE(::chmod(QFile::encodeName(temp.path()).constData(), 01777), 0);
        const Environment noRuntime("XDG_RUNTIME_DIR", "-");
        const Environment tmp("TMPDIR", QFile::encodeName(temp.path()));
        QTemporaryDir dir;
        SingleInstance first(folderOf(dir));
        QCOMPARE(first.outcome(), Outcome::First);

        const QStringList sockets = socketsBelow(temp.path());
        QCOMPARE(sockets.size(), 1);
        const QString folder = QFileInfo(sockets.first()).path();
        QVERIFY2(folder != temp.path(), qPrintable(sockets.first()));
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
        QVERIFY(S_ISDIR(status.st_mode));
        QCOMPARE(status.st_uid, ::geteuid());
        QCOMPARE(status.st_mode & 0777, 0700u);
        QCOMPARE(laterStart(folderOf(dir)), Outcome::HandedOver);
    }

    // A runtime folder of the player's that others may enter (a session's made carelessly, or
    // one left in the temporary folder) is made private before the socket goes in, and the
    // socket itself is the player's alone, whatever the file mode mask.
    void theRuntimeFolderAndSocketArePrivate_data() {
        QTest::addColumn<bool>("session");
        QTest::newRow("the session's runtime folder") << true;
        QTest::newRow("one in the temporary folder") << false;
    }
    void theRuntimeFolderAndSocketArePrivate() {
        QFETCH(bool, session);
        QTemporaryDir temp;
        const passwd* user = ::getpwuid(::geteuid());
        QVERIFY(user);
        const QString runtime =
            session ? temp.filePath(QStringLiteral("session"))
                    : temp.filePath(QStringLiteral("runtime-") + QFile::decodeName(user->pw_name));
        QVERIFY(QDir().mkdir(runtime));
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0777), 0);
        const Environment runtimeVariable("XDG_RUNTIME_DIR",
                                          session ? QFile::encodeName(runtime) : "-");
        const Environment tmp("TMPDIR", QFile::encodeName(temp.path()));
        const mode_t maskBefore = ::umask(0);
        QTemporaryDir dir;
        SingleInstance first(folderOf(dir));
        ::umask(maskBefore);
        QCOMPARE(first.outcome(), Outcome::First);

        struct stat folder {};
        QCOMPARE(::lstat(QFile::encodeName(runtime).constData(), &folder), 0);
        QCOMPARE(folder.st_mode & 0777, 0700u);
        const QStringList sockets = socketsBelow(runtime);
        QCOMPARE(sockets.size(), 1);
        struct stat socket {};
        QCOMPARE(::lstat(QFile::encodeName(sockets.first()).constData(), &socket), 0);
        QCOMPARE(socket.st_mode & 0777, 0700u);
        QCOMPARE(laterStart(folderOf(dir)), Outcome::HandedOver);
    }

    // A runtime folder of that name made first by another user is not used: the game cannot
    // listen and says so, and a later start says that the game runs instead of handing over.
    void aRuntimeFolderOfAnotherUserIsNotUsed() {
        if (::geteuid() != 0)
            QSKIP("making a folder of another user needs root");
        QTemporaryDir temp;
        const Environment noRuntime("XDG_RUNTIME_DIR", "-");
        const Environment tmp("TMPDIR", QFile::encodeName(temp.path()));
        const QString taken = temp.filePath(QStringLiteral("runtime-root"));
        QVERIFY(QDir().mkdir(taken));
        QCOMPARE(::chmod(QFile::encodeName(taken).constData(), 0777), 0);
        QCOMPARE(::chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);

        QTemporaryDir dir;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot listen")));
        SingleInstance first(folderOf(dir));
        QCOMPARE(first.outcome(), Outcome::First);
        QVERIFY(socketsBelow(temp.path()).isEmpty());
        QCOMPARE(laterStart(folderOf(dir), 300), Outcome::Unreachable);
    }

    // The lock holds no bytes: a disk that takes none (full, or a file-size limit of 0) keeps
    // two games apart all the same.
    void theLockNeedsNoRoomOnTheDisk() {
        QTemporaryDir dir;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        struct sigaction signalBefore {};
        QCOMPARE(::sigaction(SIGXFSZ, &ignore, &signalBefore), 0);
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit full = before;
        full.rlim_cur = 0;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
        SingleInstance first(folderOf(dir));
        const Outcome later = laterStart(folderOf(dir));
        ::setrlimit(RLIMIT_FSIZE, &before);
        ::sigaction(SIGXFSZ, &signalBefore, nullptr);
        QCOMPARE(first.outcome(), Outcome::First);
        QCOMPARE(later, Outcome::HandedOver);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
