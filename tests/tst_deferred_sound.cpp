// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's sound before and after its module is loaded: nothing waits, a cue before
// the module is skipped, and the music's requests and the sound switch reach the module in
// their order. Runs against a recording module (tests/fake_sound).
#include <QCoreApplication>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

#include "DeferredSound.h"

namespace {

QString fakeModule() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libfake-sound.so");
}

QStringList& moduleCalls() {
    using Calls = QStringList* (*)();
    static QStringList* calls =
        reinterpret_cast<Calls>(QLibrary::resolve(fakeModule(), "fake_sound_calls"))();
    return *calls;
}

} // namespace

class DeferredSoundTest : public QObject {
    Q_OBJECT

    const QString song = QFINDTESTDATA("../assets/music/Song1.mid");

  private slots:
    void init() { moduleCalls().clear(); }

    void requestsWaitForTheModuleInTheirOrder() {
        DeferredSound sound;
        QVERIFY(sound.Open(song));
        sound.Play();
        sound.PlayCue(Cue::MenuItem); // skipped: no module to play it yet
        sound.setMuted(true);
        sound.Pause();
        sound.setMuted(false);
        QVERIFY(moduleCalls().isEmpty());

        sound.load(fakeModule());
        QCOMPARE(moduleCalls(),
                 QStringList({"made", "open Song1.mid", "play", "muted", "pause", "heard"}));
        moduleCalls().clear();
        sound.PlayCue(Cue::MenuItem);
        sound.Play();
        sound.setMuted(true);
        QCOMPARE(moduleCalls(),
                 QStringList({QStringLiteral("cue %1").arg(int(Cue::MenuItem)), "play", "muted"}));
    }

    void theModuleIsLoadedOnce() {
        DeferredSound sound;
        sound.load(fakeModule());
        sound.load(fakeModule());
        QCOMPARE(moduleCalls().count(QStringLiteral("made")), 1);
    }

    void theSoundEndsWithTheProgram() {
        {
            DeferredSound sound;
            sound.load(fakeModule());
        }
        QCOMPARE(moduleCalls(), QStringList({"made", "ended"}));
    }

    // Whether the song can be played is answered at once, from the file, before the module.
    void openAnswersBeforeTheModule_data() {
        QTest::addColumn<QByteArray>("contents"); // null: no file
        QTest::addColumn<bool>("playable");
        QFile file(song);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray midi = file.readAll();
        QTest::newRow("the song") << midi << true;
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("not a MIDI file") << QByteArray("RIFF\0\0\0\0WAVE", 12) << false;
        QTest::newRow("a cut song") << midi.left(midi.size() / 2) << false;
    }
    void openAnswersBeforeTheModule() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, playable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Song1.mid"));
        if (!contents.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        DeferredSound sound;
        QCOMPARE(sound.Open(path), playable);
    }

    void aMissingModuleLeavesTheGameSilent() {
        DeferredSound sound;
        sound.Play();
        sound.load(QStringLiteral("/nonexistent/libmirelo-sound.so"));
        sound.PlayCue(Cue::MenuItem);
        sound.Pause();
        sound.setMuted(true);
        QVERIFY(sound.Open(song)); // the song still counts as there: the game shows no error
        sound.load(fakeModule());  // too late: the one load was tried
        QVERIFY(moduleCalls().isEmpty());
    }
};

QTEST_MAIN(DeferredSoundTest)
#include "tst_deferred_sound.moc"
