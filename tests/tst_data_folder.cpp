// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <memory>
#include <unistd.h>

#include "DataFile.h"
#include "DataFolder.h"
#include "Fixtures.h"
#include "RandomSource.h"
#include "TForm1.h"

namespace {

// Folder permissions do not hold for root: while one of these lives, a test run as root
// acts as an ordinary player (nobody), as the game does on a player's desktop.
class AsPlayer {
  public:
    AsPlayer() : wasRoot_(geteuid() == 0) {
        if (wasRoot_ && seteuid(65534) != 0)
            qFatal("cannot act as an ordinary user");
    }
    ~AsPlayer() {
        if (wasRoot_ && seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

  private:
    bool wasRoot_;
};

constexpr QFile::Permissions kOpen = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions kReadOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

// What a folder holds, hidden files included, and when each entry and the folder itself last
// changed: a file made and removed again still changes the folder's time.
QStringList folderState(const QString& dir) {
    QStringList state{QFileInfo(dir).lastModified().toString(Qt::ISODateWithMs)};
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries)
        state << entry.fileName() + QLatin1Char(' ') + QString::number(entry.size()) +
                     QLatin1Char(' ') + entry.lastModified().toString(Qt::ISODateWithMs) +
                     QLatin1Char(' ') + QString::number(int(entry.permissions()), 16);
    return state;
}

} // namespace

class DataFolderTest : public QObject {
    Q_OBJECT

    // A folder like the one a package unpacks: the program's folder with the shipped word
    // list and options (read-only files), and a home folder the player may or may not write.
    std::unique_ptr<QTemporaryDir> root_;
    QString exe_;
    QString home_;
    QString player_;

  private slots:
    void init() {
        root_ = std::make_unique<QTemporaryDir>();
        QVERIFY(root_->isValid());
        QVERIFY(QFile::setPermissions(root_->path(), kOpen));
        exe_ = root_->path() + QStringLiteral("/usr/lib/mirelo/");
        home_ = root_->path() + QStringLiteral("/home/");
        player_ = home_ + QStringLiteral(".local/share/Mirelo/");
        QVERIFY(QDir().mkpath(exe_));
        QVERIFY(QDir().mkpath(home_));
        for (QString dir = exe_; dir.startsWith(root_->path() + QLatin1Char('/'));
             dir = QFileInfo(QDir::cleanPath(dir)).path())
            QVERIFY(QFile::setPermissions(dir, kOpen));
        QVERIFY(QFile::setPermissions(home_, kOpen));
        for (const auto& [name, bytes] :
             {std::pair{"WordData.dat", "shipped words"}, std::pair{"Settings.dat", "\x01\x00"},
              std::pair{"Song1.mid", "MThd"}})
            writeFile(exe_ + QLatin1String(name), bytes, kOpen);
    }
    void cleanup() {
        // Open every folder again so that the temporary folder can be removed.
        QFile::setPermissions(exe_, kOpen);
        QFile::setPermissions(home_, kOpen);
        root_.reset();
    }

    void choosesFolder_data() {
        QTest::addColumn<bool>("exeWritable");
        QTest::addColumn<bool>("homeWritable");
        QTest::addColumn<QByteArray>("ownWords");    // the player's before the start, or empty
        QTest::addColumn<QByteArray>("ownSettings"); // the same
        QTest::addColumn<QString>("expectedFolder"); // "exe" or "player"
        QTest::addColumn<bool>("problem");
        QTest::addColumn<QByteArray>("expectedWords");    // in the chosen folder afterwards
        QTest::addColumn<QByteArray>("expectedSettings"); // the same

        QTest::newRow("writable program folder stays the data folder")
            << true << true << QByteArray() << QByteArray() << "exe" << false
            << QByteArray("shipped words") << QByteArray("\x01\x00");
        QTest::newRow("read-only program folder: the player's folder, filled")
            << false << true << QByteArray() << QByteArray() << "player" << false
            << QByteArray("shipped words") << QByteArray("\x01\x00");
        QTest::newRow("the player's files are never overwritten")
            << false << true << QByteArray("my own words") << QByteArray("\x02\x01") << "player"
            << false << QByteArray("my own words") << QByteArray("\x02\x01");
        QTest::newRow("only what is missing is copied")
            << false << true << QByteArray("my own words") << QByteArray() << "player" << false
            << QByteArray("my own words") << QByteArray("\x01\x00");
        QTest::newRow("player's folder cannot be made: the shipped files")
            << false << false << QByteArray() << QByteArray() << "exe" << true
            << QByteArray("shipped words") << QByteArray("\x01\x00");
    }
    void choosesFolder() {
        QFETCH(bool, exeWritable);
        QFETCH(bool, homeWritable);
        QFETCH(QByteArray, ownWords);
        QFETCH(QByteArray, ownSettings);
        QFETCH(QString, expectedFolder);
        QFETCH(bool, problem);
        QFETCH(QByteArray, expectedWords);
        QFETCH(QByteArray, expectedSettings);

        if (!ownWords.isEmpty() || !ownSettings.isEmpty()) {
            QVERIFY(QDir().mkpath(player_));
            QVERIFY(QFile::setPermissions(home_ + QStringLiteral(".local"), kOpen));
            QVERIFY(QFile::setPermissions(home_ + QStringLiteral(".local/share"), kOpen));
            QVERIFY(QFile::setPermissions(player_, kOpen));
            if (!ownWords.isEmpty())
                writeFile(player_ + QStringLiteral("WordData.dat"), ownWords, kOpen);
            if (!ownSettings.isEmpty())
                writeFile(player_ + QStringLiteral("Settings.dat"), ownSettings, kOpen);
        }
        if (!exeWritable) { // as a package unpacks it: nothing in it can be written
            for (const QString& name : QDir(exe_).entryList(QDir::Files))
                QVERIFY(QFile::setPermissions(exe_ + name, kReadOnlyFile));
            QVERIFY(QFile::setPermissions(exe_, kReadOnly));
        }
        if (!homeWritable)
            QVERIFY(QFile::setPermissions(home_, kReadOnly));
        const QStringList exeBefore = QDir(exe_).entryList(QDir::Files | QDir::Hidden);

        DataFolder chosen;
        {
            AsPlayer player;
            chosen = chooseDataFolder(exe_, player_);
        }

        QCOMPARE(chosen.dir, expectedFolder == QLatin1String("exe") ? exe_ : player_);
        QCOMPARE(chosen.besideProgram, expectedFolder == QLatin1String("exe"));
        QCOMPARE(!chosen.problem.isEmpty(), problem);
        QCOMPARE(readAll(chosen.dir + QStringLiteral("WordData.dat")), expectedWords);
        QCOMPARE(readAll(chosen.dir + QStringLiteral("Settings.dat")), expectedSettings);
        // Nothing is left behind in the program's folder, and the records start empty.
        QCOMPARE(QDir(exe_).entryList(QDir::Files | QDir::Hidden), exeBefore);
        QVERIFY(!QFileInfo::exists(chosen.dir + QStringLiteral("Rekorde.dat")));
        if (problem) {
            QVERIFY(chosen.problem.contains(QDir::toNativeSeparators(player_)));
            QVERIFY(chosen.problem.contains(QStringLiteral("nicht gespeichert")));
            QVERIFY(!QFileInfo::exists(home_ + QStringLiteral(".local")));
        }
        if (expectedFolder == QLatin1String("exe"))
            QVERIFY(!QFileInfo::exists(player_));

        // The game can save the player's words and options there, also when the shipped
        // files were read-only; with the shipped files only, nothing can be saved. (The
        // game's save refuses a file without write permission, which root's test of the
        // permission would not notice.)
        if (!problem)
            for (const QString& name :
                 {QStringLiteral("WordData.dat"), QStringLiteral("Settings.dat")})
                QVERIFY2(QFile::permissions(chosen.dir + name) & QFile::WriteOwner,
                         qPrintable(name));
        AsPlayer player;
        QCOMPARE(writeFileImage(chosen.dir + QStringLiteral("WordData.dat"), "new", 3), !problem);
        QCOMPARE(writeFileImage(chosen.dir + QStringLiteral("Settings.dat"), "\x02\x01", 2),
                 !problem);
    }

    // The player's folder exists but takes no writes (a read-only mount, a backup put back
    // without write permission): the player's own files are read from it, and the box says
    // that nothing is saved; without a word list there, the shipped files are played.
    void readOnlyPlayerFolder_data() {
        QTest::addColumn<bool>("ownWordList");
        QTest::newRow("with the player's words") << true;
        QTest::newRow("without a word list") << false;
    }
    void readOnlyPlayerFolder() {
        QFETCH(bool, ownWordList);
        QVERIFY(QDir().mkpath(player_));
        for (const QString& dir :
             {home_ + QStringLiteral(".local"), home_ + QStringLiteral(".local/share"), player_})
            QVERIFY(QFile::setPermissions(dir, kOpen));
        if (ownWordList)
            writeFile(player_ + QStringLiteral("WordData.dat"), "my own words", kOpen);
        writeFile(player_ + QStringLiteral("Rekorde.dat"), "my records", kOpen);
        QVERIFY(QFile::setPermissions(exe_, kReadOnly));
        QVERIFY(QFile::setPermissions(player_, kReadOnly));

        DataFolder chosen;
        {
            AsPlayer player;
            chosen = chooseDataFolder(exe_, player_);
        }
        QFile::setPermissions(player_, kOpen); // for the cleanup

        QCOMPARE(chosen.dir, ownWordList ? player_ : exe_);
        QCOMPARE(chosen.besideProgram, !ownWordList);
        QVERIFY(chosen.problem.contains(QDir::toNativeSeparators(player_)));
        QVERIFY(chosen.problem.contains(QStringLiteral("nicht gespeichert")));
        QVERIFY2(chosen.problem.contains(QStringLiteral("schreibgeschützt")),
                 qPrintable(chosen.problem));
        QCOMPARE(chosen.problem.contains(QStringLiteral("liest deine Dateien")), ownWordList);
        QCOMPARE(readAll(chosen.dir + QStringLiteral("WordData.dat")),
                 QByteArray(ownWordList ? "my own words" : "shipped words"));
        // Nothing was added to the player's folder.
        QCOMPARE(QDir(player_).entryList(QDir::Files | QDir::Hidden),
                 ownWordList
                     ? QStringList({QStringLiteral("Rekorde.dat"), QStringLiteral("WordData.dat")})
                     : QStringList({QStringLiteral("Rekorde.dat")}));
    }

    // An installed copy, run by whoever may write its folders (root, a player who owns the
    // prefix): the shipped folder is neither written nor tried, whichever folder the game
    // ends up with.
    void installedCopyNeverWritesItsFolder_data() {
        QTest::addColumn<QString>("playerFolder"); // "player", "none" or "under a file"
        QTest::addColumn<QByteArray>("ownWords");  // the player's before the start, or empty
        QTest::addColumn<bool>("problem");
        QTest::addColumn<QByteArray>("expectedWords");
        QTest::newRow("a fresh player")
            << "player" << QByteArray() << false << QByteArray("shipped words");
        QTest::newRow("a player with words of their own")
            << "player" << QByteArray("my own words") << false << QByteArray("my own words");
        QTest::newRow("no folder named for the player")
            << "none" << QByteArray() << true << QByteArray("shipped words");
        QTest::newRow("the player's folder cannot be made")
            << "under a file" << QByteArray() << true << QByteArray("shipped words");
    }
    void installedCopyNeverWritesItsFolder() {
        QFETCH(QString, playerFolder);
        QFETCH(QByteArray, ownWords);
        QFETCH(bool, problem);
        QFETCH(QByteArray, expectedWords);
        // exe_ stands for /usr/share/games/mirelo here: open to everyone, as root finds /usr.
        QString player = player_;
        if (playerFolder == QLatin1String("none"))
            player.clear();
        if (playerFolder == QLatin1String("under a file")) {
            writeFile(home_ + QStringLiteral("file"), "a file", kOpen);
            player = home_ + QStringLiteral("file/Mirelo/");
        }
        if (!ownWords.isEmpty()) {
            QVERIFY(QDir().mkpath(player_));
            writeFile(player_ + QStringLiteral("WordData.dat"), ownWords, kOpen);
        }
        const QStringList shippedBefore = folderState(exe_);
        QTest::qWait(20); // a change would show in the times

        QString scratchDir;
        {
            const DataFolder chosen = chooseInstalledDataFolder(exe_, player);
            QVERIFY(!chosen.besideProgram);
            QVERIFY(chosen.dir != exe_);
            QCOMPARE(!chosen.problem.isEmpty(), problem);
            QCOMPARE(chosen.scratch != nullptr, problem);
            if (!problem)
                QCOMPARE(chosen.dir, player_);
            else
                QVERIFY2(chosen.problem.contains(QStringLiteral("nicht gespeichert")),
                         qPrintable(chosen.problem));
            QCOMPARE(readAll(chosen.dir + QStringLiteral("WordData.dat")), expectedWords);
            QCOMPARE(readAll(chosen.dir + QStringLiteral("Settings.dat")), QByteArray("\x01"));
            // The game's saves go to the chosen folder, not to the shipped one.
            QVERIFY(writeFileImage(chosen.dir + QStringLiteral("WordData.dat"), "new", 3));
            QVERIFY(writeFileImage(chosen.dir + QStringLiteral("Rekorde.dat"), "records", 7));
            scratchDir = chosen.scratch ? chosen.dir : QString();
        }
        QCOMPARE(folderState(exe_), shippedBefore);
        // A copy to play on goes with the program.
        if (!scratchDir.isEmpty())
            QVERIFY(!QFileInfo::exists(scratchDir));
        if (playerFolder != QLatin1String("player"))
            QVERIFY(!QFileInfo::exists(player_));
    }

    void noFolderNamedForThePlayer() {
        QVERIFY(QFile::setPermissions(exe_, kReadOnly));
        DataFolder chosen;
        {
            AsPlayer player;
            chosen = chooseDataFolder(exe_, QString());
        }
        QCOMPARE(chosen.dir, exe_);
        QVERIFY(!chosen.problem.isEmpty());
    }

    // The XDG rules: a relative XDG_DATA_HOME is invalid and ignored, so the player's words do
    // not follow the folder the game happens to be started from.
    void playerFolderFollowsOnlyAnAbsoluteXdgDataHome_data() {
        QTest::addColumn<QByteArray>("xdgDataHome"); // "-": unset
        QTest::addColumn<QString>("expected");       // "~": the home folder
        const QString name = QCoreApplication::applicationName();
        QTest::newRow("unset") << QByteArray("-") << QStringLiteral("~/.local/share/") + name;
        QTest::newRow("empty") << QByteArray("") << QStringLiteral("~/.local/share/") + name;
        QTest::newRow("absolute") << QByteArray("/srv/games/data")
                                  << QStringLiteral("/srv/games/data/") + name;
        QTest::newRow("relative") << QByteArray("games/data")
                                  << QStringLiteral("~/.local/share/") + name;
        QTest::newRow("dot") << QByteArray(".") << QStringLiteral("~/.local/share/") + name;
        QTest::newRow("tilde, which no shell expanded")
            << QByteArray("~/data") << QStringLiteral("~/.local/share/") + name;
    }
    void playerFolderFollowsOnlyAnAbsoluteXdgDataHome() {
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QString, expected);
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        const QByteArray homeBefore = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home_));
        if (xdgDataHome == "-")
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdgDataHome);
        const QString folder = playerDataFolder();
        qputenv("HOME", homeBefore);
        if (wasSet)
            qputenv("XDG_DATA_HOME", before);
        else
            qunsetenv("XDG_DATA_HOME");
        QCOMPARE(folder, expected.replace(QLatin1Char('~'), QDir::cleanPath(home_)));
    }

    // The main window reads its data from the data folder and its music from beside the
    // program.
    void mainWindowUsesBothFolders() {
        TempExeDir data;
        data.write(QStringLiteral("Settings.dat"), QByteArray("\x02\x01", 2));
        RecordingCues cues;
        RecordingMusic music;
        ScriptedDialogs dialogs;
        RandomSource random(1);
        TForm1 form({cues, music, dialogs, random, exe_, data.path(), nullptr, {}});
        form.FormCreate();
        QCOMPARE(music.calls.value(0),
                 QStringLiteral("open ") + exe_ + QStringLiteral("Song1.mid"));
        QCOMPARE(form.sharedState().ExeDir, data.path());
        QCOMPARE(int(form.sharedState().GameSettings.HelpMode), 2);
        QCOMPARE(int(form.sharedState().GameSettings.LetterOrder), 1);
    }
};

QTEST_MAIN(DataFolderTest)
#include "tst_data_folder.moc"
