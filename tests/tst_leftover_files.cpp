// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A start removes what interrupted saves left behind: the save's temporary files, older than
// the start, and a lock whose game is gone; nothing else, however alike its name.
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "LeftoverFiles.h"

namespace {

void makeFile(const QString& path, const QDateTime& modified) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("left");
    QVERIFY(file.flush()); // before the time is set: a later write would set it anew
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

class LeftoverFilesTest : public QObject {
    Q_OBJECT

    const QDateTime start = QDateTime::currentDateTime();
    const QStringList files{QStringLiteral("WordData.dat"), QStringLiteral("Rekorde.dat")};

  private slots:
    void removesOnlyTheSavesOwnOldTemporaryFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ageSeconds"); // before the start; negative: after it
        QTest::addColumn<bool>("removed");
        QTest::newRow("a save's temporary file") << "WordData.dat.aB3xYz" << 60 << true;
        QTest::newRow("another file's") << "Rekorde.dat.Q7r2Kp" << 3600 << true;
        QTest::newRow("made after the start (a save now)") << "WordData.dat.aB3xYz" << -5 << false;
        QTest::newRow("the file itself") << "WordData.dat" << 60 << false;
        QTest::newRow("a file not the game's") << "Notes.txt.aB3xYz" << 60 << false;
        QTest::newRow("five letters") << "WordData.dat.aB3xY" << 60 << false;
        QTest::newRow("seven letters") << "WordData.dat.aB3xYzz" << 60 << false;
        QTest::newRow("not letters") << "WordData.dat.a-3x.z" << 60 << false;
        QTest::newRow("a name with the file's in it") << "MyWordData.dat.aB3xYz" << 60 << false;
        QTest::newRow("a dot standing for any letter") << "WordDataXdat.aB3xYz" << 60 << false;
    }
    void removesOnlyTheSavesOwnOldTemporaryFiles() {
        QFETCH(QString, name);
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        makeFile(dir.filePath(name), start.addSecs(-ageSeconds));

        const QStringList gone = removeLeftoverFiles(dir.path(), files, start);
        QCOMPARE(!QFileInfo::exists(dir.filePath(name)), removed);
        QCOMPARE(gone, removed ? QStringList{name} : QStringList());
    }

    void aFolderOfTheNameStays() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("WordData.dat.aB3xYz")));
        removeLeftoverFiles(dir.path(), files, start.addSecs(60));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("WordData.dat.aB3xYz"))).isDir());
    }

    // The preferences' save takes a lock beside its file; a crash leaves it.
    void aLockOfAGameThatIsGoneIsRemoved() {
        QTemporaryDir dir;
        const QString lockPath = dir.filePath(QStringLiteral("Mirelo.conf.lock"));
        const pid_t child = ::fork();
        if (child == 0) {
            QLockFile lock(lockPath);
            lock.tryLock(0);
            ::kill(::getpid(), SIGKILL); // a crash in the middle of the save
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(QFileInfo::exists(lockPath));

        const QStringList gone =
            removeLeftoverFiles(dir.path(), {QStringLiteral("Mirelo.conf")}, start);
        QCOMPARE(gone, QStringList{QStringLiteral("Mirelo.conf.lock")});
        QVERIFY(!QFileInfo::exists(lockPath));
    }

    void aLockHeldNowStays() {
        QTemporaryDir dir;
        const QString lockPath = dir.filePath(QStringLiteral("Mirelo.conf.lock"));
        QLockFile held(lockPath);
        QVERIFY(held.tryLock(0));
        QFile file(lockPath); // held for an hour: still its game's
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.setFileTime(start.addSecs(-3600), QFileDevice::FileModificationTime));
        QVERIFY(removeLeftoverFiles(dir.path(), {QStringLiteral("Mirelo.conf")}, start).isEmpty());
        QVERIFY(QFileInfo::exists(lockPath));
    }
};

QTEST_GUILESS_MAIN(LeftoverFilesTest)
#include "tst_leftover_files.moc"
