// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The background music: the MIDI file check and the player's states, driven by calling the
// renderer directly, many times faster than the audio device would.
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "MidiFeed.h"
#include "MidiFile.h"
#include "MidiMusic.h"
#include "SoundOutput.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 1024; // frames per render call, as the device asks
constexpr int kPpq = 480;    // ticks per quarter note of the test songs; 120 bpm by default
const QString kSoundFont = defaultSoundFontPath();

QByteArray be32(quint32 v) {
    return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
}
QByteArray be16(quint16 v) {
    return QByteArray(1, char(v >> 8)) + char(v);
}

QByteArray header(int format, int tracks, int division = kPpq) {
    return "MThd" + be32(6) + be16(quint16(format)) + be16(quint16(tracks)) +
           be16(quint16(division));
}

QByteArray track(const QByteArray& events) {
    return "MTrk" + be32(quint32(events.size())) + events;
}

const QByteArray kEndOfTrack("\x00\xff\x2f\x00", 4);

// Four piano quarter notes, C E G C, at 120 bpm: two seconds, 1920 ticks. The delta
// 480 is written as the variable-length 0x83 0x60.
QByteArray fourNotes() {
    QByteArray e;
    e += QByteArray("\x00\xc0\x00", 3); // piano
    const char keys[] = {60, 64, 67, 72};
    for (char key : keys) {
        e += QByteArray("\x00\x90", 2) + key + char(100);
        e += QByteArray("\x83\x60\x80", 3) + key + char(0);
    }
    return header(0, 1) + track(e + kEndOfTrack);
}

struct Rendered {
    int peak = 0;
};

// Renders `seconds` of audio in device-sized blocks and reports the loudest sample.
Rendered render(MidiMusic& music, double seconds) {
    std::vector<std::int16_t> buffer(2 * kBlock);
    Rendered r;
    for (int done = 0; done < int(seconds * kRate); done += kBlock) {
        std::fill(buffer.begin(), buffer.end(), std::int16_t(12345)); // must be overwritten
        music.render(buffer.data(), kBlock);
        for (std::int16_t s : buffer)
            r.peak = std::max(r.peak, std::abs(int(s)));
    }
    return r;
}

int ticksFor(double seconds) {
    return int(seconds * 2 * kPpq);
} // at 120 bpm

bool haveSoundFont() {
    return QFile::exists(kSoundFont);
}

// Renders `seconds` of audio in device-sized blocks; the left channel.
std::vector<std::int16_t> renderLeft(MidiMusic& music, double seconds) {
    std::vector<std::int16_t> buffer(2 * kBlock);
    std::vector<std::int16_t> left;
    for (int done = 0; done < int(seconds * kRate); done += kBlock) {
        music.render(buffer.data(), kBlock);
        for (int i = 0; i < kBlock; ++i)
            left.push_back(buffer[std::size_t(2 * i)]);
    }
    return left;
}

int largestStep(const std::vector<std::int16_t>& samples) {
    int largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// Frames of a short look at the sound: about 6 ms.
constexpr int kStepWindow = 256;

} // namespace

class SoundMusicTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

  private slots:
    void scanAcceptsWellFormedFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("tracks");
        QTest::addColumn<int>("lengthTicks");

        QTest::newRow("four notes") << fourNotes() << 1 << 1920;
        // Running status: one note-on status byte for two notes, note-offs as velocity 0.
        const QByteArray running("\x00\x90\x3c\x64\x00\x40\x64\x81\x70\x3c\x00\x00\x40\x00", 14);
        QTest::newRow("running status") << header(0, 1) + track(running + kEndOfTrack) << 1 << 240;
        // System exclusive (a GM reset) and a text meta event before the notes.
        const QByteArray sysex("\x00\xf0\x05\x7e\x7f\x09\x01\xf7\x00\xff\x01\x02hi", 14);
        QTest::newRow("sysex and meta")
            << header(0, 1) +
                   track(sysex + QByteArray("\x60\x90\x3c\x64\x60\x80\x3c\x00", 8) + kEndOfTrack)
            << 1 << 192;
        // Two tracks of different lengths: the longer one decides.
        const QByteArray shortTrack = track(QByteArray("\x10\xff\x2f\x00", 4));
        QTest::newRow("longest track")
            << header(1, 2) + shortTrack + track(QByteArray("\x87\x40\xff\x2f\x00", 5)) << 2 << 960;
        // Chunks of unknown kinds are skipped; bytes after the last track are ignored.
        QTest::newRow("unknown chunk and trailing bytes")
            << header(1, 1) + "XTRA" + be32(3) + "abc" + track(kEndOfTrack) + "junk" << 1 << 0;
        // A track without its end marker ends with its chunk.
        QTest::newRow("no end of track")
            << header(0, 1) + track(QByteArray("\x00\x90\x3c\x64\x60\x80\x3c\x00", 8)) << 1 << 96;
    }
    void scanAcceptsWellFormedFiles() {
        QFETCH(QByteArray, file);
        QFETCH(int, tracks);
        QFETCH(int, lengthTicks);
        const std::optional<MidiSummary> summary = ScanMidiFile(file);
        QVERIFY(summary);
        QCOMPARE(summary->tracks, tracks);
        QCOMPARE(summary->lengthTicks, lengthTicks);
    }

    void openRejectsWhatIsNoMidiFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("exists");

        const QByteArray good = fourNotes();
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("a WAVE file") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) << true;
        QTest::newRow("text") << QByteArray("MThd is how it starts, but this is text") << true;
        QTest::newRow("header only") << header(0, 1) << true;
        QTest::newRow("no tracks declared") << header(0, 0) + track(kEndOfTrack) << true;
        QTest::newRow("format 3") << header(3, 1) + track(kEndOfTrack) << true;
        QTest::newRow("cut inside the track") << good.left(good.size() - 5) << true;
        QTest::newRow("data byte without status")
            << header(0, 1) + track(QByteArray("\x00\x3c\x64", 3) + kEndOfTrack) << true;
        QTest::newRow("endless variable length")
            << header(0, 1) + track(QByteArray("\xff\xff\xff\xff\x7f\x90\x3c\x64", 8)) << true;
        QTest::newRow("meta longer than track")
            << header(0, 1) + track(QByteArray("\x00\xff\x01\x7f", 4)) << true;
        QTest::newRow("real-time byte in track")
            << header(0, 1) + track(QByteArray("\x00\xf8", 2) + kEndOfTrack) << true;
    }
    void openRejectsWhatIsNoMidiFile() {
        QFETCH(QByteArray, file);
        QFETCH(bool, exists);
        const QString path = exists ? write(QStringLiteral("bad.mid"), file)
                                    : dir_.filePath(QStringLiteral("Song1.mid"));
        MidiMusic music(kRate, kSoundFont);
        QVERIFY(!music.Open(path));
        QCOMPARE(music.state(), MidiMusic::State::Closed);
        // The game goes on without music: Play and Pause change nothing, nothing sounds.
        music.Play();
        music.Pause();
        QCOMPARE(music.state(), MidiMusic::State::Closed);
        QCOMPARE(render(music, 0.2).peak, 0);
    }

    // The way the game uses the music, from start-up through two games to the end of the
    // song and the next return to the welcome screen.
    void playPauseResumeEndAndRewind() {
        if (!haveSoundFont())
            QSKIP("the General MIDI soundfont is not installed");
        MidiMusic music(kRate, kSoundFont);
        QVERIFY(music.hasSoundFont());
        QVERIFY(music.Open(write(QStringLiteral("Song1.mid"), fourNotes())));
        QCOMPARE(music.state(), MidiMusic::State::Stopped);
        QCOMPARE(music.length(), 1920);
        QCOMPARE(render(music, 0.3).peak, 0); // opened, not played

        music.Pause(); // before it ever played: nothing to pause
        QCOMPARE(music.state(), MidiMusic::State::Stopped);

        music.Play(); // welcome screen
        QVERIFY(render(music, 0.6).peak > 1000);
        QCOMPARE(music.state(), MidiMusic::State::Playing);
        const int pausedAt = music.position();
        QVERIFY2(std::abs(pausedAt - ticksFor(0.6)) < ticksFor(0.05),
                 qPrintable(QString::number(pausedAt)));

        music.Pause(); // a game starts: the song fades out in a few milliseconds and holds
        QCOMPARE(music.state(), MidiMusic::State::Paused);
        render(music, 0.01); // the block that fades out
        const int heldAt = music.position();
        QVERIFY2(heldAt >= pausedAt && heldAt - pausedAt <= ticksFor(0.01),
                 qPrintable(QString::number(heldAt)));
        QCOMPARE(render(music, 1.0).peak, 0);
        QCOMPARE(music.position(), heldAt);

        music.Play(); // back on the welcome screen: on from the same place
        QCOMPARE(music.state(), MidiMusic::State::Playing);
        QVERIFY(render(music, 0.2).peak > 1000);
        const int resumedAt = music.position();
        QVERIFY2(std::abs(resumedAt - ticksFor(0.8)) < ticksFor(0.05),
                 qPrintable(QString::number(resumedAt)));

        music.Play(); // playing already: no restart
        render(music, 0.1);
        QVERIFY(music.position() > resumedAt);

        render(music, 1.3); // past the two seconds of the song
        QCOMPARE(music.state(), MidiMusic::State::Ended);
        QVERIFY(music.position() >= music.length());

        music.Pause(); // a game starts after the end: nothing happens
        QCOMPARE(music.state(), MidiMusic::State::Ended);
        render(music, 2.5); // the last notes ring out, then silence
        QCOMPARE(render(music, 0.5).peak, 0);
        QCOMPARE(music.state(), MidiMusic::State::Ended);

        music.Play(); // welcome screen again: from the beginning
        QCOMPARE(music.state(), MidiMusic::State::Playing);
        QVERIFY(render(music, 0.3).peak > 1000);
        const int restartedAt = music.position();
        QVERIFY2(std::abs(restartedAt - ticksFor(0.3)) < ticksFor(0.05),
                 qPrintable(QString::number(restartedAt)));

        render(music, 2.0); // and once through again
        QCOMPARE(music.state(), MidiMusic::State::Ended);
    }

    // What reaches the device through the feed is the song as rendered, sample for sample,
    // in order across many turns of the ring; where the renderer is behind, silence.
    void feedDeliversTheRenderingInOrder() {
        const QString path = write(QStringLiteral("Song1.mid"), fourNotes());
        MidiMusic reference(kRate, kSoundFont);
        QVERIFY(reference.Open(path));
        reference.Play();
        MidiMusic music(kRate, kSoundFont);
        QVERIFY(music.Open(path));
        music.Play();

        // Pull sizes that do not divide the ring, so that reads wrap at every offset; none
        // larger than what the renderer keeps ready (it sleeps until there is room for two
        // blocks, so at least the rest of the ring and a frame are always there).
        const int pulls[] = {1000, 333, 2049, 1, 2047};
        std::vector<std::int16_t> expected;
        std::vector<std::int16_t> got;
        std::vector<std::int16_t> chunk;
        {
            MidiFeed feed(music);
            for (int round = 0; round < 40; ++round) {
                const int frames = pulls[round % 5];
                QVERIFY(frames <= MidiFeed::kRingFrames - MidiFeed::kWakeRoomFrames + 1);
                QTRY_VERIFY(feed.bufferedFrames() >= frames);
                chunk.assign(std::size_t(2 * frames), 1);
                feed.pull(chunk.data(), frames);
                got.insert(got.end(), chunk.begin(), chunk.end());
            }
            QCOMPARE(feed.missedFrames(), 0LL);
        }
        {
            // Music that is not playing is not rendered at all: the renderer sleeps, the ring
            // stays empty and gives silence, and nothing counts as missed.
            MidiMusic idle(kRate, QString());
            MidiFeed silent(idle);
            QTest::qWait(100);
            QCOMPARE(silent.bufferedFrames(), 0);
            std::vector<std::int16_t> nothing(2 * MidiFeed::kRenderFrames, 1);
            silent.pull(nothing.data(), MidiFeed::kRenderFrames);
            QVERIFY(
                std::all_of(nothing.begin(), nothing.end(), [](std::int16_t s) { return s == 0; }));
            QCOMPARE(silent.missedFrames(), 0LL);
        }
        {
            // Playing music asked for more than the ring holds: the rest is silence, counted.
            MidiMusic playing(kRate, kSoundFont);
            QVERIFY(playing.Open(path));
            playing.Play();
            MidiFeed starving(playing);
            QTRY_VERIFY(starving.bufferedFrames() == MidiFeed::kRingFrames);
            std::vector<std::int16_t> more(2 * (MidiFeed::kRingFrames + 100), 1);
            starving.pull(more.data(), MidiFeed::kRingFrames + 100);
            QVERIFY(
                std::all_of(more.end() - 200, more.end(), [](std::int16_t s) { return s == 0; }));
            QVERIFY(starving.missedFrames() >= 100);
        }
        std::vector<std::int16_t> block(2 * MidiFeed::kRenderFrames);
        while (expected.size() < got.size()) {
            reference.render(block.data(), MidiFeed::kRenderFrames);
            expected.insert(expected.end(), block.begin(), block.end());
        }
        expected.resize(got.size());
        QVERIFY(std::any_of(got.begin(), got.end(), [](std::int16_t s) { return s != 0; }) ||
                !haveSoundFont());
        QVERIFY(got == expected);
    }

    // A pause fades the song out over a few milliseconds and the resume fades it in again:
    // around each, no sample-to-sample step is larger than the steps the song itself makes
    // just before. The pauses fall where the song is loud at the end of a block, so that a
    // jump straight to silence (a click) would be twice that or more.
    void pauseAndResumeDoNotClick_data() {
        QTest::addColumn<int>("blocks"); // rendered before the pause
        for (int blocks : {45, 95, 104, 176, 234, 298})
            QTest::addRow("after %.2f s", double(blocks) * kBlock / kRate) << blocks;
    }
    void pauseAndResumeDoNotClick() {
        QFETCH(int, blocks);
        if (!haveSoundFont())
            QSKIP("the General MIDI soundfont is not installed");
        MidiMusic music(kRate, kSoundFont);
        QVERIFY(music.Open(QFINDTESTDATA("../assets/music/Song1.mid")));
        music.Play();
        const std::vector<std::int16_t> before = renderLeft(music, double(blocks) * kBlock / kRate);
        QCOMPARE(before.size(), std::size_t(blocks) * kBlock);
        music.Pause();
        const std::vector<std::int16_t> paused = renderLeft(music, 0.1);
        music.Play();
        const std::vector<std::int16_t> resumed = renderLeft(music, 0.1);

        // The song's own steps: the largest over the 0.3 s before the pause.
        const int own = largestStep({before.end() - long(0.3 * kRate), before.end()});
        QVERIFY2(own > 0, "the song is silent before the pause");
        // The pause: from the song's last sample through the fade into the silence.
        std::vector<std::int16_t> atPause{before.back()};
        atPause.insert(atPause.end(), paused.begin(), paused.end());
        // The resume: from the silence into the song.
        std::vector<std::int16_t> atResume{paused.back()};
        atResume.insert(atResume.end(), resumed.begin(), resumed.begin() + kStepWindow);
        QVERIFY2(
            largestStep(atPause) <= own,
            qPrintable(
                QStringLiteral("pause: step %1, song's %2").arg(largestStep(atPause)).arg(own)));
        QVERIFY2(
            largestStep(atResume) <= own,
            qPrintable(
                QStringLiteral("resume: step %1, song's %2").arg(largestStep(atResume)).arg(own)));
        // The fade takes a few milliseconds of the song, nothing more: silence after it, and
        // after the fade in the song goes on sample for sample as if it had not paused.
        const int fade = music.fadeFrames();
        QVERIFY(std::all_of(paused.begin() + fade, paused.end(),
                            [](std::int16_t s) { return s == 0; }));
        MidiMusic straight(kRate, kSoundFont);
        QVERIFY(straight.Open(QFINDTESTDATA("../assets/music/Song1.mid")));
        straight.Play();
        const std::vector<std::int16_t> reference =
            renderLeft(straight, 2.0 + double(blocks) * kBlock / kRate);
        const auto goesOn = reference.begin() + long(before.size()) + 2 * fade;
        QVERIFY(std::equal(resumed.begin() + fade, resumed.end(), goesOn));
    }

    // The media player's pause toggles: pausing a paused song resumes it.
    void pauseOfPausedSongResumes() {
        MidiMusic music(kRate, kSoundFont);
        QVERIFY(music.Open(write(QStringLiteral("Song1.mid"), fourNotes())));
        music.Play();
        render(music, 0.5);
        music.Pause();
        const int pausedAt = music.position();
        music.Pause();
        QCOMPARE(music.state(), MidiMusic::State::Playing);
        render(music, 0.5);
        QVERIFY(music.position() > pausedAt);
    }

    // Without the soundfont the song is followed silently: Open still says the file is fine.
    void silentWithoutSoundFont() {
        MidiMusic music(kRate, dir_.filePath(QStringLiteral("missing.sf2")));
        QVERIFY(!music.hasSoundFont());
        QVERIFY(music.Open(write(QStringLiteral("Song1.mid"), fourNotes())));
        music.Play();
        QCOMPARE(render(music, 3.0).peak, 0);
        QCOMPARE(music.state(), MidiMusic::State::Ended);
        music.Play();
        QCOMPARE(music.state(), MidiMusic::State::Playing);
    }

    // Opening again closes the song that was open, also when the new file is no good.
    void failedReopenClosesTheSong() {
        MidiMusic music(kRate, kSoundFont);
        QVERIFY(music.Open(write(QStringLiteral("Song1.mid"), fourNotes())));
        music.Play();
        render(music, 0.5);
        QVERIFY(!music.Open(write(QStringLiteral("bad.mid"), QByteArray("MThd"))));
        QCOMPARE(music.state(), MidiMusic::State::Closed);
        music.Play();
        QCOMPARE(render(music, 0.3).peak, 0);
    }

    // The game's own song: one to two minutes, audible, never clipping.
    void gameSongPlaysOnceThrough() {
        if (!haveSoundFont())
            QSKIP("the General MIDI soundfont is not installed");
        const QString path = QFINDTESTDATA("../assets/music/Song1.mid");
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<MidiSummary> summary = ScanMidiFile(file.readAll());
        QVERIFY(summary);
        QVERIFY(summary->tracks >= 4);

        MidiMusic music(kRate, kSoundFont);
        QVERIFY(music.Open(path));
        music.Play();
        std::vector<std::int16_t> buffer(2 * kBlock);
        int blocks = 0;
        int peak = 0;
        long long clipped = 0;
        while (music.state() == MidiMusic::State::Playing && blocks < 200 * kRate / kBlock) {
            music.render(buffer.data(), kBlock);
            ++blocks;
            for (std::int16_t s : buffer) {
                peak = std::max(peak, std::abs(int(s)));
                clipped += s == 32767 || s == -32768;
            }
        }
        const double seconds = double(blocks) * kBlock / kRate;
        QVERIFY2(seconds >= 60 && seconds <= 120, qPrintable(QString::number(seconds)));
        QVERIFY2(peak > 8000, qPrintable(QString::number(peak)));
        QCOMPARE(clipped, 0LL);
    }
};

QTEST_GUILESS_MAIN(SoundMusicTest)
#include "tst_sound_music.moc"
