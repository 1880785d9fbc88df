// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A FIFO, a folder or a device in the place of a file the game reads is read as a file that
// cannot be read: the read ends at once and leaves what it would have filled as it was, as a
// missing file does. Each read runs on a thread of its own with a deadline, so that a read
// that blocks is a failure here, not a hung test.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "DataFolder.h"
#include "DeferredSound.h"
#include "GameSettings.h"
#include "MidiFile.h"
#include "MidiMusic.h"
#include "ScoreTable.h"
#include "WordTable.h"

namespace {

constexpr auto kDeadline = std::chrono::seconds(5);

// Runs read on a thread of its own; false when it has not ended by the deadline. A read
// blocked in opening the FIFO at fifoPath is then let go (a writer comes and goes, so the
// read sees an empty file), so that the test ends either way.
bool endsInTime(const std::function<void()>& read, const QString& fifoPath) {
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(kDeadline) == std::future_status::ready)
        return true;
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        const int writer = ::open(QFile::encodeName(fifoPath).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    return false;
}

// Fills the image with a pattern, reads the file into it and tells whether the pattern is
// still whole, as a missing file leaves it.
template <typename Image>
std::function<bool()> untouchedBy(void (*readFile)(Image&, const QString&), const QString& dir) {
    return [readFile, dir] {
        auto image = std::make_unique<Image>();
        std::memset(static_cast<void*>(image.get()), 0x5a, sizeof(Image));
        readFile(*image, dir);
        const auto* bytes = reinterpret_cast<const unsigned char*>(image.get());
        return std::all_of(bytes, bytes + sizeof(Image), [](unsigned char b) { return b == 0x5a; });
    };
}

} // namespace

class SpecialFilesTest : public QObject {
    Q_OBJECT

    const QString song = QFINDTESTDATA("../assets/music/Song1.mid");

  private slots:
    void readsEndAndTakeNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        for (const char* file : {"Settings.dat", "WordData.dat", "Rekorde.dat", "Song1.mid",
                                 "sound module", "soundfont"})
            for (const char* kind : {"fifo", "folder", "device"})
                // Left out: /dev/zero as the song, which, were it not refused as a device, would be
                // read until memory runs out; its size limit has a test of its own.
                if (!(QByteArray(file) == "Song1.mid" && QByteArray(kind) == "device"))
                    QTest::addRow("%s as %s", file, kind) << file << kind;
    }
    void readsEndAndTakeNothing() {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/');
        const QString path = folder + file;
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

        // Each reader with what it gives when the file cannot be read.
        std::function<bool()> readsAsUnreadable;
        if (file == QLatin1String("Settings.dat"))
            readsAsUnreadable = untouchedBy(&ReadSettingsFile, folder);
        else if (file == QLatin1String("WordData.dat"))
            readsAsUnreadable = untouchedBy(&ReadWordFile, folder);
        else if (file == QLatin1String("Rekorde.dat"))
            readsAsUnreadable = untouchedBy(&ReadScoreFile, folder);
        else if (file == QLatin1String("Song1.mid"))
            readsAsUnreadable = [path] {
                // Before the sound module comes (the "cannot be opened" box) and after.
                DeferredSound early;
                MidiMusic music(44100, QString());
                return !early.Open(path) && !music.Open(path);
            };
        else if (file == QLatin1String("sound module"))
            readsAsUnreadable = [path, this] {
                // The game plays on silently: the song is still checked.
                DeferredSound sound;
                sound.load(path);
                return sound.Open(song);
            };
        else
            readsAsUnreadable = [path] {
                MidiMusic music(44100, QString());
                music.loadSoundFont(path);
                return !music.hasSoundFont();
            };

        bool result = false;
        QVERIFY2(endsInTime([&] { result = readsAsUnreadable(); }, path),
                 "the read blocked in opening the file");
        QVERIFY(result);
    }

    // A song is refused when it is larger than any real song needs, before it is held whole.
    void aSongTooLargeCannotBeOpened_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the song as it is") << qint64(0) << true;
        QTest::newRow("at the limit") << kMaxSongBytes << true;
        QTest::newRow("one byte more") << kMaxSongBytes + 1 << false;
        QTest::newRow("64 MiB") << (qint64(64) << 20) << false;
    }
    void aSongTooLargeCannotBeOpened() {
        QFETCH(qint64, size);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Song1.mid"));
        QVERIFY(QFile::copy(song, path));
        // The real song with zeros behind it, which a MIDI reader passes over.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (size > 0)
            QVERIFY(file.resize(size));
        file.close();

        DeferredSound early;
        MidiMusic music(44100, QString());
        QCOMPARE(early.Open(path), opens);
        QCOMPARE(music.Open(path), opens);
    }

    // The game goes on as with a missing file, but says why on standard error. A missing
    // file is not worth a word: there are no records until the first is made.
    void anUnreadableFileSaysWhy_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why"); // empty: nothing is logged
        QTest::newRow("folder") << "folder"
                                << "it is a folder";
        QTest::newRow("fifo") << "fifo"
                              << "it is a FIFO";
        QTest::newRow("device") << "device"
                                << "it is a device";
        QTest::newRow("no permission") << "no permission"
                                       << "Permission denied";
        QTest::newRow("under a file") << "under a file"
                                      << "Not a directory";
        QTest::newRow("missing") << "missing"
                                 << "";
    }
    void anUnreadableFileSaysWhy() {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        QString path = folder + QStringLiteral("WordData.dat");
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("no permission")) {
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setPermissions({}));
        } else if (kind == QLatin1String("under a file")) {
            QFile file(folder + QStringLiteral("data"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            path = folder + QStringLiteral("data/WordData.dat");
        }

        if (why.isEmpty())
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        else
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^cannot read %1 - %2")
                                                        .arg(QRegularExpression::escape(path),
                                                             QRegularExpression::escape(why))));
        auto table = std::make_unique<WordTable>();
        ReadWordFile(*table, QFileInfo(path).path() + QLatin1Char('/'));
    }

    void aSongTooLargeSaysWhy() {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("Song1.mid")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kMaxSongBytes + 1));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Song1.mid - a song larger than")));
        QVERIFY(!ReadSongFile(file.fileName()));
    }

    // An installed game's first start copies the shipped word list and options into the
    // player's folder; a FIFO in a shipped file's place is passed over like a missing file.
    void aShippedFifoIsNotCopied() {
        QTemporaryDir dir;
        const QString exe = dir.filePath(QStringLiteral("exe/"));
        const QString player = dir.filePath(QStringLiteral("player/"));
        QVERIFY(QDir().mkdir(exe));
        const QByteArray fifo = QFile::encodeName(exe + QStringLiteral("WordData.dat"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QCOMPARE(::chmod(fifo.constData(), 0666), 0); // so that the test can let a blocked copy go
        // Nothing in the program's folder can be written, by an ordinary player (nobody, when
        // the test runs as root, for whom permissions do not hold).
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        QVERIFY(::chmod(QFile::encodeName(exe).constData(), 0555) == 0);
        const bool root = ::geteuid() == 0;
        QVERIFY(!root || ::seteuid(65534) == 0);
        DataFolder chosen;
        const bool ended = endsInTime([&] { chosen = chooseDataFolder(exe, player); },
                                      exe + QStringLiteral("WordData.dat"));
        QVERIFY(!root || ::seteuid(0) == 0);
        QVERIFY2(ended, "the copy blocked in opening the FIFO");
        QCOMPARE(chosen.dir, player);
        QVERIFY(!QFileInfo::exists(player + QStringLiteral("WordData.dat")));
        QVERIFY(::chmod(QFile::encodeName(exe).constData(), 0755) == 0); // to be removed
    }

    // The same readers still read the real thing, also through a link.
    void regularFilesAndLinksAreRead() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QFile::link(song, dir.filePath(QStringLiteral("Song1.mid"))));
        DeferredSound sound;
        QVERIFY(sound.Open(dir.filePath(QStringLiteral("Song1.mid"))));

        QFile settings(dir.filePath(QStringLiteral("Settings.dat")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("\x02\x01", 2);
        settings.close();
        GameSettings read;
        ReadSettingsFile(read, dir.path() + QLatin1Char('/'));
        QCOMPARE(int(read.HelpMode), 2);
        QCOMPARE(int(read.LetterOrder), 1);
    }
};

QTEST_GUILESS_MAIN(SpecialFilesTest)
#include "tst_special_files.moc"
