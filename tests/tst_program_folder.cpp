// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program finds its own folder whatever bytes its name holds, and never takes the
// current folder for it: the data files are read from and written to the program's folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DataFile.h"
#include "DataFolder.h"
#include "ProgramFolder.h"

namespace {

// The names in a folder, as raw bytes.
QList<QByteArray> namesIn(const QByteArray& folder) {
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Removes a folder of files by its raw name, which QDir cannot reach when it is not UTF-8.
struct RawFolderRemover {
    QByteArray folder;
    ~RawFolderRemover() {
        for (const QByteArray& name : namesIn(folder))
            ::unlink((folder + '/' + name).constData());
        ::rmdir(folder.constData());
    }
};

bool writeRaw(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

} // namespace

class ProgramFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    QTemporaryDir current_; // the folder the game is started from

  private slots:
    void init() {
        QVERIFY(root_.isValid());
        QVERIFY(current_.isValid());
        QVERIFY(QDir::setCurrent(current_.path()));
    }

    void findsItsFolderWhateverItsNameHolds_data() {
        QTest::addColumn<QByteArray>("folderName");
        QTest::newRow("plain") << QByteArray("Mirelo");
        QTest::newRow("UTF-8 umlaut") << QByteArray("M\xc3\xa4rchen");
        QTest::newRow("byte 0xC4 of an old archive") << QByteArray("M\xc4rchen");
        QTest::newRow("only 0xC4") << QByteArray("\xc4");
    }
    void findsItsFolderWhateverItsNameHolds() {
        QFETCH(QByteArray, folderName);
        const QByteArray folder = QFile::encodeName(root_.path()) + '/' + folderName;
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        const RawFolderRemover removeAfterwards{folder};
        QVERIFY(writeRaw(folder + "/WordData.dat", "shipped words"));

        const ProgramFolder own(folder + "/mirelo");
        QVERIFY(!own.path().isEmpty());
        QVERIFY(QDir::isAbsolutePath(own.path()));
        QVERIFY(own.path().endsWith(QLatin1Char('/')));

        // The game's start: its data folder is its own folder, which it reads and writes.
        const DataFolder data =
            chooseDataFolder(own.path(), root_.filePath(QStringLiteral("player")));
        QVERIFY(data.besideProgram);
        QVERIFY2(data.problem.isEmpty(), qPrintable(data.problem));
        char words[13] = {};
        QCOMPARE(readFileImage(data.dir + QStringLiteral("WordData.dat"), words, sizeof words), 13);
        QCOMPARE(QByteArray(words, 13), QByteArray("shipped words"));
        QVERIFY(writeFileImage(data.dir + QStringLiteral("Settings.dat"), "\x02\x01", 2));

        QCOMPARE(namesIn(folder), (QList<QByteArray>{"Settings.dat", "WordData.dat"}));
        QVERIFY(namesIn(QFile::encodeName(current_.path())).isEmpty());
    }

    // Without a path the system vouches for, there is no program folder: the data go to the
    // player's folder, never to the current one.
    void anUnknownFolderIsNeverTheCurrentOne_data() {
        QTest::addColumn<QByteArray>("executable");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("relative") << QByteArray("mirelo");
        QTest::newRow("relative in a folder") << QByteArray("./bin/mirelo");
    }
    void anUnknownFolderIsNeverTheCurrentOne() {
        QFETCH(QByteArray, executable);
        const ProgramFolder own(executable);
        QCOMPARE(own.path(), QString());
        const QString player = root_.filePath(QStringLiteral("player/"));
        const DataFolder data = chooseDataFolder(own.path(), player);
        QCOMPARE(data.dir, player);
        QVERIFY(namesIn(QFile::encodeName(current_.path())).isEmpty());
    }

    // An install lays the program out in the prefix's folders; a copy in a folder of its own
    // has everything beside the program. Only the install's own data folder marks an install.
    void findsWhatItShipsWith_data() {
        QTest::addColumn<QString>("programDir");  // below the root, with its separator
        QTest::addColumn<QStringList>("folders"); // made below the root besides
        QTest::addColumn<bool>("wordsBeside");    // a WordData.dat beside the program
        QTest::addColumn<bool>("installed");
        QTest::newRow("build folder") << QStringLiteral("build/") << QStringList() << true << false;
        QTest::newRow("copy in a bin folder of its own")
            << QStringLiteral("bin/") << QStringList{QStringLiteral("share/games")} << true
            << false;
        QTest::newRow("installed with the prefix /usr")
            << QStringLiteral("usr/games/") << QStringList{QStringLiteral("usr/share/games/mirelo")}
            << false << true;
        QTest::newRow("installed into another prefix")
            << QStringLiteral("local/bin/")
            << QStringList{QStringLiteral("local/share/games/mirelo")} << false << true;
        // Someone put a word list into /usr/games: the copy is still the install's.
        QTest::newRow("installed, with a word list beside the program")
            << QStringLiteral("usr/games/") << QStringList{QStringLiteral("usr/share/games/mirelo")}
            << true << true;
    }
    void findsWhatItShipsWith() {
        QFETCH(QString, programDir);
        QFETCH(QStringList, folders);
        QFETCH(bool, wordsBeside);
        QFETCH(bool, installed);
        const QTemporaryDir rowRoot;
        QVERIFY(rowRoot.isValid());
        const QString base = rowRoot.path() + QLatin1Char('/');
        QVERIFY(QDir().mkpath(base + programDir));
        for (const QString& folder : folders)
            QVERIFY(QDir().mkpath(base + folder));
        if (wordsBeside)
            QVERIFY(writeRaw(QFile::encodeName(base + programDir + QStringLiteral("WordData.dat")),
                             "words"));

        const ProgramFiles files = findProgramFiles(base + programDir);
        QCOMPARE(files.installed, installed);
        const QString prefix =
            QFileInfo(base + programDir + QStringLiteral("..")).canonicalFilePath();
        const QString shipped = installed ? prefix + QStringLiteral("/share/games/mirelo")
                                          : QDir::cleanPath(base + programDir);
        const QString module = installed ? prefix + QStringLiteral("/lib/games/mirelo")
                                         : QDir::cleanPath(base + programDir);
        QCOMPARE(QFileInfo(files.shippedDir).canonicalFilePath(), shipped);
        QVERIFY(files.shippedDir.endsWith(QLatin1Char('/')));
        QCOMPARE(QDir::cleanPath(files.soundModule),
                 module + QStringLiteral("/libmirelo-sound.so"));
    }

    // A program folder reached as /proc/self/fd/N/ (its name is not UTF-8) still leads to the
    // install's folders beside it.
    void findsTheInstallFromAFolderNameThatIsNotUtf8() {
        const QByteArray prefix = QFile::encodeName(root_.path()) + "/M\xc4rchen";
        QCOMPARE(::mkdir(prefix.constData(), 0755), 0);
        for (const char* folder : {"/games", "/share", "/share/games", "/share/games/mirelo"})
            QCOMPARE(::mkdir((prefix + folder).constData(), 0755), 0);
        QVERIFY(writeRaw(prefix + "/share/games/mirelo/WordData.dat", "shipped words"));
        const ProgramFolder own(prefix + "/games/mirelo");
        QVERIFY(own.path().startsWith(QStringLiteral("/proc/self/fd/")));

        const ProgramFiles files = findProgramFiles(own.path());
        QVERIFY(files.installed);
        char words[13] = {};
        QCOMPARE(
            readFileImage(files.shippedDir + QStringLiteral("WordData.dat"), words, sizeof words),
            13);
        QCOMPARE(QByteArray(words, 13), QByteArray("shipped words"));
        ::unlink((prefix + "/share/games/mirelo/WordData.dat").constData());
        for (const char* folder : {"/share/games/mirelo", "/share/games", "/share", "/games", ""})
            ::rmdir((prefix + folder).constData());
    }

    void theRunningProgramsFolder() {
        const ProgramFolder own(ProgramFolder::runningExecutable());
        QCOMPARE(own.path(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    }
};

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "tst_program_folder.moc"
