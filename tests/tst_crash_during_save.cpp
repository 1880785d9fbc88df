// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A program killed while it saves must leave every data file whole: the old image or the
// new one, never a cut or mixed file, and never a temporary file in the data file's place.
//
// The test runs itself a second time as a writer that saves WordData.dat, Rekorde.dat and
// Settings.dat over and over through the program's own writers, alternating two images of
// each, and kills it with SIGKILL at random moments.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <random>

#include "Fixtures.h"
#include "GameSettings.h"
#include "ScoreTable.h"
#include "WordTable.h"

namespace {

constexpr char kWriterArgument[] = "--keep-saving";

// The files in the order the writer saves them; the letters tag the writer's progress lines.
enum DataFile { Words, Scores, Settings, FileCount };
const char kTags[FileCount] = {'W', 'S', 'O'};
const QString kNames[FileCount] = {QStringLiteral("WordData.dat"), QStringLiteral("Rekorde.dat"),
                                   QStringLiteral("Settings.dat")};

// Two images of each file, different from end to end, so that a file made of the start of
// one and the rest of the other cannot pass for either.
struct Images {
    std::unique_ptr<WordTable> words[2] = {std::make_unique<WordTable>(),
                                           std::make_unique<WordTable>()};
    ScoreTable scores[2]{};
    GameSettings settings[2] = {{1, 0}, {2, 1}};

    Images() {
        for (int k = 1; k <= kWordCount; ++k) {
            (*words[0])[k].Word.assign(QByteArray("Haus"));
            (*words[0])[k].Hint.assign(QByteArray("Man wohnt darin"));
            (*words[1])[k].Word.assign(QByteArray("Baumkronen"));
            (*words[1])[k].Hint.assign(QByteArray("Oben im Wald, wo die Voegel sind"));
        }
        for (int r = 1; r <= kScoreRanks; ++r) {
            InsertScore(scores[0], "Anna", 100 - r, "01.01.2024");
            InsertScore(scores[1], "Bernhardine", 1000 + r, "24.12.2025");
        }
    }

    QByteArray image(DataFile file, int which) const {
        switch (file) {
        case Words:
            return QByteArray(reinterpret_cast<const char*>(words[which].get()), sizeof(WordTable));
        case Scores:
            return QByteArray(reinterpret_cast<const char*>(&scores[which]), sizeof(ScoreTable));
        default:
            return QByteArray(reinterpret_cast<const char*>(&settings[which]), 2);
        }
    }

    bool save(DataFile file, int which, const QString& dir) const {
        switch (file) {
        case Words:
            return WriteWordFile(*words[which], dir);
        case Scores:
            return WriteScoreFile(scores[which], dir);
        default:
            return WriteSettingsFile(settings[which], dir);
        }
    }
};

// The writer: announces each save before it starts and after it ends, unbuffered, so the
// test knows which saves a kill interrupted. Save n writes image n % 2.
int keepSaving(const QString& dir) {
    const Images images;
    for (long n = 1;; ++n) {
        for (int f = 0; f < FileCount; ++f) {
            const auto file = static_cast<DataFile>(f);
            std::printf("b %c %ld\n", kTags[f], n);
            std::fflush(stdout);
            if (!images.save(file, static_cast<int>(n % 2), dir))
                return 3;
            std::printf("e %c %ld\n", kTags[f], n);
            std::fflush(stdout);
        }
    }
}

// Which save of each file the writer began last and finished last (0: none).
struct Progress {
    long begun[FileCount] = {};
    long ended[FileCount] = {};
};

Progress parseProgress(const QByteArray& output) {
    Progress progress;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3 || parts[1].size() != 1)
            continue; // the last line may be cut by the kill
        for (int f = 0; f < FileCount; ++f)
            if (parts[1][0] == kTags[f])
                (parts[0] == "b" ? progress.begun : progress.ended)[f] = parts[2].toLong();
    }
    return progress;
}

QByteArray readBack(DataFile file, const QString& dir) {
    switch (file) {
    case Words: {
        auto table = std::make_unique<WordTable>();
        ReadWordFile(*table, dir);
        return QByteArray(reinterpret_cast<const char*>(table.get()), sizeof(WordTable));
    }
    case Scores: {
        ScoreTable table{};
        ReadScoreFile(table, dir);
        return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
    }
    default: {
        GameSettings settings{};
        ReadSettingsFile(settings, dir);
        return QByteArray(reinterpret_cast<const char*>(&settings), 2);
    }
    }
}

} // namespace

class TestCrashDuringSave : public QObject {
    Q_OBJECT

  private slots:
    void killedWriterLeavesOldOrNewFiles();
};

void TestCrashDuringSave::killedWriterLeavesOldOrNewFiles() {
    const Images images;
    TempExeDir dir;
    // Before the first writer runs, every file holds image 0.
    int holds[FileCount] = {0, 0, 0};
    for (int f = 0; f < FileCount; ++f)
        dir.write(kNames[f], images.image(static_cast<DataFile>(f), 0));

    const std::uint32_t seed = 20251224;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    constexpr int kKills = 200;
    int interruptedSaves = 0; // kills that landed between a save's start and its end
    QElapsedTimer elapsed;
    elapsed.start();
    int kills = 0;
    // A slow machine gets fewer kills rather than a timeout; the count is reported.
    for (; kills < kKills && elapsed.elapsed() < 150000; ++kills) {
        QProcess writer;
        writer.setProgram(QCoreApplication::applicationFilePath());
        writer.setArguments({QLatin1String(kWriterArgument), dir.path()});
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start();
        QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
        // Wait for the first progress line, so the kill falls among the saves and not
        // into the writer's start-up.
        QVERIFY2(writer.waitForReadyRead(30000), "the writer never began to save");
        QThread::usleep(static_cast<unsigned long>(delayMicroseconds(random)));
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
        QVERIFY2(writer.exitStatus() == QProcess::CrashExit,
                 qPrintable(QStringLiteral("the writer stopped by itself with code %1: a save "
                                           "failed")
                                .arg(writer.exitCode())));

        const Progress progress = parseProgress(writer.readAllStandardOutput());
        for (int f = 0; f < FileCount; ++f) {
            const auto file = static_cast<DataFile>(f);
            const QString what =
                QStringLiteral("kill %1 (seed %2), %3").arg(kills + 1).arg(seed).arg(kNames[f]);
            const QByteArray bytes = dir.read(kNames[f]);
            QVERIFY2(bytes.size() == images.image(file, 0).size(),
                     qPrintable(what + QStringLiteral(": %1 bytes").arg(bytes.size())));
            int found = -1;
            for (int which = 0; which < 2; ++which)
                if (bytes == images.image(file, which))
                    found = which;
            QVERIFY2(found >= 0,
                     qPrintable(what + QStringLiteral(": neither image, a mixed file")));

            // A finished save must show; an interrupted one may show either image.
            const bool interrupted = progress.begun[f] > progress.ended[f];
            interruptedSaves += interrupted ? 1 : 0;
            if (!interrupted && progress.ended[f] > 0)
                QVERIFY2(found == progress.ended[f] % 2,
                         qPrintable(what + QStringLiteral(": a finished save does not show")));
            if (progress.begun[f] == 0)
                QVERIFY2(found == holds[f], qPrintable(what + QStringLiteral(": changed unsaved")));
            holds[f] = found;

            // The game's own reader gets exactly the data file, whatever else the folder holds.
            QVERIFY2(readBack(file, dir.path()) == bytes,
                     qPrintable(what + QStringLiteral(": the reader gets other bytes")));
        }
    }

    // Whatever an interrupted save left in the folder must not be taken for a data file.
    QStringList leftovers = QDir(dir.path()).entryList(QDir::Files);
    for (const QString& name : kNames)
        leftovers.removeOne(name);
    for (const QString& name : std::as_const(leftovers))
        QVERIFY2(!name.endsWith(QLatin1String(".dat")), qPrintable(name));
    qInfo("%d kills, %d of them in the middle of a save; %lld files left behind by them", kills,
          interruptedSaves, static_cast<long long>(leftovers.size()));

    // Without a kill inside a save the test would have shown nothing.
    QVERIFY2(interruptedSaves > 0, "no kill landed inside a save");
    // And the next save still goes through, whatever the kills left behind.
    QVERIFY(images.save(Words, 1, dir.path()));
    QCOMPARE(dir.read(kNames[Words]), images.image(Words, 1));
}

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], kWriterArgument) == 0)
        return keepSaving(QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    TestCrashDuringSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash_during_save.moc"
