// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real sound output on SDL's dummy and disk audio drivers: one cue at a time, the
// default sound, silence without a device, and what really reaches the mix.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Cue.h"
#include "MidiMusic.h"
#include "SoundOutput.h"
#include "WaveCue.h"

namespace {

constexpr int kDeviceFrameBytes = 4; // 16-bit stereo

// Sets an environment variable for the lifetime of a scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The length a cue has once converted to the device's 44.1 kHz stereo.
int deviceBytes(double seconds) {
    return int(std::lround(seconds * 44100)) * kDeviceFrameBytes;
}

std::vector<std::int16_t> readMix(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<std::int16_t> samples(std::size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

// One of the mixer's channels as the audio thread leaves it. SDL_mixer changes its channels on
// the device's thread under the device's lock, and keeps its own lock function to itself,
// so this takes the lock of the device the mixer opened: the one device that plays.
struct ChannelState {
    bool playing = false;
    int playingChannels = 0;
    int chunkBytes = -1; // -1: no chunk
};

SDL_AudioDeviceID mixerDevice() {
    for (SDL_AudioDeviceID id = 1; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
            return id;
    return 0;
}

ChannelState channelState(int channel = 0) {
    const SDL_AudioDeviceID device = mixerDevice();
    if (device)
        SDL_LockAudioDevice(device);
    ChannelState state;
    state.playing = Mix_Playing(channel) != 0;
    state.playingChannels = Mix_Playing(-1);
    if (const Mix_Chunk* chunk = Mix_GetChunk(channel))
        state.chunkBytes = int(chunk->alen);
    if (device)
        SDL_UnlockAudioDevice(device);
    return state;
}

std::vector<std::int16_t> leftChannel(const std::vector<std::int16_t>& stereo) {
    std::vector<std::int16_t> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2)
        left.push_back(stereo[i]);
    return left;
}

int largestStep(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int largest = 0;
    for (std::size_t i = from + 1; i < to && i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// The song's typical steps in [from, to): over windows of about 6 ms, the median of each
// window's largest sample-to-sample step.
int typicalStep(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    constexpr std::size_t kWindow = 256;
    std::vector<int> steps;
    for (std::size_t at = from; at + kWindow <= to; at += kWindow)
        steps.push_back(largestStep(samples, at, at + kWindow));
    if (steps.empty())
        return 0;
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
    return steps[steps.size() / 2];
}

// The mono cue as the device's interleaved stereo.
std::vector<std::int16_t> asStereo(const WaveCue& cue) {
    std::vector<std::int16_t> out;
    for (std::int16_t s : cue.samples) {
        out.push_back(s);
        out.push_back(s);
    }
    return out;
}

// Where `needle` occurs in `mix` sample for sample, or -1.
long long findRun(const std::vector<std::int16_t>& mix, const std::vector<std::int16_t>& needle,
                  std::size_t length) {
    const auto it = std::search(mix.begin(), mix.end(), needle.begin(), needle.begin() + length);
    return it == mix.end() ? -1 : it - mix.begin();
}

} // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    static constexpr std::chrono::milliseconds kQuiet{300};

  private slots:
    void initTestCase() {
        if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
    }

    // A new cue halts the one still sounding: the wrong-word cue (two seconds) is cut off by
    // the first status-blink cue, as after a wrong word.
    void newCueCutsOffTheOld() {
        SoundOutput sound;
        QVERIFY(sound.hasDevice());
        sound.cues().PlayCue(Cue::WrongWord);
        const ChannelState first = channelState();
        QVERIFY(first.playing);
        QCOMPARE(first.chunkBytes, deviceBytes(2.0));
        sound.cues().PlayCue(Cue::StatusBlink);
        const ChannelState second = channelState();
        QCOMPARE(second.chunkBytes, deviceBytes(0.5));
        QCOMPARE(second.playingChannels, 1); // nothing else sounds
    }

    // A key refused while a blink's cue sounds: the tick plays beside it and cuts nothing
    // off, and the next refusal restarts the tick, not the cue.
    void keyRefusalCutsOffNoCue() {
        SoundOutput sound;
        QVERIFY(sound.hasDevice());
        sound.cues().PlayCue(Cue::StatusBlink);
        sound.cues().PlayCue(Cue::KeyRefused);
        const ChannelState cue = channelState(0);
        QVERIFY(cue.playing);
        QCOMPARE(cue.chunkBytes, deviceBytes(0.5));
        const double tickSeconds = loadCue(cueNumber(Cue::KeyRefused))->seconds();
        QCOMPARE(channelState(1).chunkBytes, deviceBytes(tickSeconds));
        sound.cues().PlayCue(Cue::KeyRefused);
        QVERIFY(channelState(0).playing);
        QCOMPARE(channelState(0).chunkBytes, deviceBytes(0.5));
    }

    void everyNumberPlaysSomething_data() {
        QTest::addColumn<int>("cue");
        QTest::addColumn<double>("seconds"); // 0: the default sound

        const double seconds[] = {0.164, 0.070, 0.050, 2.0,   0.219, 1.126,
                                  1.467, 1.562, 0.5,   0.174, 0.5};
        for (int n = kFirstCue; n <= kLastCue; ++n)
            QTest::addRow("cue %d", n) << n << seconds[n - kFirstCue];
        QTest::newRow("below the first") << kFirstCue - 1 << 0.0;
        QTest::newRow("above the last") << kLastCue + 1 << 0.0;
        QTest::newRow("-1") << -1 << 0.0;
        QTest::newRow("INT_MIN") << INT_MIN << 0.0;
        QTest::newRow("INT_MAX") << INT_MAX << 0.0;
    }
    void everyNumberPlaysSomething() {
        QFETCH(int, cue);
        QFETCH(double, seconds);
        SoundOutput sound;
        QVERIFY(sound.hasDevice());
        sound.cues().PlayCue(static_cast<Cue>(cue));
        const ChannelState state = channelState();
        QVERIFY(state.playing);
        const int bytes = state.chunkBytes;
        const int expected = deviceBytes(seconds > 0 ? seconds : defaultCue(44100).seconds());
        QVERIFY2(std::abs(bytes - expected) <= expected / 100, qPrintable(QString::number(bytes)));
    }

    // No audio device: no sound, no error, and the song is still checked.
    void silentWithoutDevice() {
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        SoundOutput sound;
        QVERIFY(!sound.hasDevice());
        for (int cue = kFirstCue - 1; cue <= kLastCue + 1; ++cue)
            sound.cues().PlayCue(static_cast<Cue>(cue));
        const QString song = QFINDTESTDATA("../assets/music/Song1.mid");
        QVERIFY(!song.isEmpty());
        QVERIFY(sound.music().Open(song));
        sound.music().Play();
        sound.music().Pause();
        QVERIFY(!sound.music().Open(dir_.filePath(QStringLiteral("Song1.mid"))));
        QVERIFY(!sound.music().Open(QFINDTESTDATA("../assets/sounds/Sound1.wav")));
        sound.music().Play();
    }

    // Nothing heard for a while: the device closes, whatever made the silence; the next
    // cue opens it again and is played whole on it.
    void deviceClosesWhileNothingSounds_data() {
        QTest::addColumn<QString>("silence");
        QTest::newRow("after a cue") << QStringLiteral("cue");
        QTest::newRow("the music paused") << QStringLiteral("paused");
        QTest::newRow("muted while the music plays") << QStringLiteral("muted");
    }
    void deviceClosesWhileNothingSounds() {
        QFETCH(QString, silence);
        const QString song = QFINDTESTDATA("../assets/music/Song1.mid");
        SoundOutput sound(kQuiet);
        QVERIFY(sound.hasDevice());
        QVERIFY(sound.isDeviceOpen());
        QVERIFY(sound.music().Open(song));
        if (silence == QStringLiteral("cue")) {
            sound.cues().PlayCue(Cue::WrongWord); // two seconds long: the device waits for it
            QThread::msleep(1000);
            QVERIFY(sound.isDeviceOpen());
        } else {
            sound.music().Play();
            QThread::msleep(600);
            QVERIFY(sound.isDeviceOpen()); // the music sounds
            if (silence == QStringLiteral("paused"))
                sound.music().Pause();
            else
                sound.soundSwitch().setMuted(true);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!sound.isDeviceOpen(), 4000);
        if (silence == QStringLiteral("muted")) {
            sound.cues().PlayCue(Cue::StatusBlink); // nobody would hear it
            QThread::msleep(200);
            QVERIFY(!sound.isDeviceOpen());
            sound.soundSwitch().setMuted(false); // the music sounds again
        } else {
            sound.cues().PlayCue(Cue::StatusBlink);
        }
        QTRY_VERIFY_WITH_TIMEOUT(sound.isDeviceOpen(), 2000);
        if (silence != QStringLiteral("muted"))
            QTRY_COMPARE_WITH_TIMEOUT(channelState().chunkBytes, deviceBytes(0.5), 2000);
    }

    // A cue asked for while the device is closed is the first thing the device plays once it
    // has opened again, whole, within a buffer or two.
    void firstCueAfterSilenceReachesTheMix() {
        const QString path = dir_.filePath(QStringLiteral("after-silence.raw"));
        {
            ScopedEnv driver("SDL_AUDIODRIVER", "disk");
            ScopedEnv file("SDL_DISKAUDIOFILE", QFile::encodeName(path));
            SoundOutput sound(kQuiet);
            QVERIFY(sound.hasDevice());
            QTRY_VERIFY_WITH_TIMEOUT(!sound.isDeviceOpen(), 4000);
            sound.cues().PlayCue(Cue::StatusBlink);
            QTRY_VERIFY_WITH_TIMEOUT(sound.isDeviceOpen(), 2000);
            QThread::msleep(700);
        }
        // The disk driver starts its file afresh when the device opens again.
        const std::vector<std::int16_t> mix = readMix(path);
        const std::vector<std::int16_t> beep = asStereo(*loadCue(cueNumber(Cue::StatusBlink)));
        const long long at = findRun(mix, beep, beep.size());
        QVERIFY2(at >= 0, "the cue is not in the mix whole");
        QVERIFY2(at <= 2 * 1024 * 2,
                 qPrintable(QStringLiteral("the cue starts %1 frames in").arg(at / 2)));
    }

    // Muted, the song moves on with the clock while the device is closed: unmuted, it is
    // where it would be had it played all along, not where the device closed.
    void mutedMusicFollowsTheClock() {
        if (!QFile::exists(defaultSoundFontPath()))
            QSKIP("the General MIDI soundfont is not installed");
        const QString song = QFINDTESTDATA("../assets/music/Song1.mid");
        // How far the song gets in a second, played through.
        std::vector<std::int16_t> block(2 * 1024);
        auto positionAfter = [&](double seconds) {
            MidiMusic m(44100, defaultSoundFontPath());
            m.Open(song);
            m.Play();
            for (int i = 0; i < int(seconds * 44100 / 1024); ++i)
                m.render(block.data(), 1024);
            return m.position();
        };
        SoundOutput sound(kQuiet);
        QVERIFY(sound.hasDevice());
        QVERIFY(sound.music().Open(song));
        QElapsedTimer played;
        sound.music().Play();
        played.start();
        QThread::msleep(500);
        sound.soundSwitch().setMuted(true);
        QTRY_VERIFY_WITH_TIMEOUT(!sound.isDeviceOpen(), 4000);
        const int whenClosed = sound.musicPosition();
        QThread::msleep(2000);
        sound.soundSwitch().setMuted(false);
        QTRY_VERIFY_WITH_TIMEOUT(sound.isDeviceOpen(), 2000);
        const double seconds = double(played.elapsed()) / 1000;
        const int expected = positionAfter(seconds);
        const int tolerance = positionAfter(0.4); // the ring and the clocks' jitter
        QVERIFY2(std::abs(sound.musicPosition() - expected) <= tolerance,
                 qPrintable(QStringLiteral("at tick %1 after %2 s, played through %3, closed at %4")
                                .arg(sound.musicPosition())
                                .arg(seconds)
                                .arg(expected)
                                .arg(whenClosed)));
        QVERIFY(expected - whenClosed > 2 * tolerance);
    }

    // What the device gets, written to a file by SDL's disk driver: the wrong-word cue
    // starts, the status-blink cue cuts it off and plays whole, and nothing of the first
    // follows.
    void cutOffHappensInTheMix() {
        const QString path = dir_.filePath(QStringLiteral("cues.raw"));
        {
            ScopedEnv driver("SDL_AUDIODRIVER", "disk");
            ScopedEnv file("SDL_DISKAUDIOFILE", QFile::encodeName(path));
            SoundOutput sound;
            QVERIFY(sound.hasDevice());
            sound.cues().PlayCue(Cue::WrongWord);
            QThread::msleep(300);
            sound.cues().PlayCue(Cue::StatusBlink);
            QThread::msleep(800);
        }
        const std::vector<std::int16_t> mix = readMix(path);
        const std::vector<std::int16_t> buzz = asStereo(*loadCue(cueNumber(Cue::WrongWord)));
        const std::vector<std::int16_t> beep = asStereo(*loadCue(cueNumber(Cue::StatusBlink)));

        const long long buzzAt = findRun(mix, buzz, 2048);
        QVERIFY(buzzAt >= 0);
        const long long beepAt = findRun(mix, beep, beep.size());
        QVERIFY2(beepAt > buzzAt, "the status-blink cue is not in the mix whole");
        // Up to the cut the mix is the wrong-word cue exactly, and the cut comes well before its
        // end.
        const std::size_t buzzPlayed = std::size_t(beepAt - buzzAt);
        QVERIFY(buzzPlayed < buzz.size() / 2);
        QVERIFY(std::equal(buzz.begin(), buzz.begin() + buzzPlayed, mix.begin() + buzzAt));
        // After the blink cue: silence, not the rest of the wrong-word cue.
        const auto after = mix.begin() + beepAt + beep.size();
        QVERIFY(after < mix.end());
        QVERIFY(std::all_of(after, mix.end(), [](std::int16_t s) { return s == 0; }));
    }

    // The welcome music reaches the mix, and a cue sounds over it.
    void musicAndCueReachTheMix() {
        const QString song = QFINDTESTDATA("../assets/music/Song1.mid");
        if (!QFile::exists(defaultSoundFontPath()))
            QSKIP("the General MIDI soundfont is not installed");
        const QString path = dir_.filePath(QStringLiteral("music.raw"));
        {
            ScopedEnv driver("SDL_AUDIODRIVER", "disk");
            ScopedEnv file("SDL_DISKAUDIOFILE", QFile::encodeName(path));
            SoundOutput sound;
            QVERIFY(sound.hasDevice());
            QVERIFY(sound.music().Open(song));
            sound.music().Play();
            QThread::msleep(1200);
            sound.music().Pause();
            QThread::msleep(300);
            sound.cues().PlayCue(Cue::ArrowBlink);
            QThread::msleep(700);
        }
        const std::vector<std::int16_t> mix = readMix(path);
        QVERIFY(mix.size() > 2 * 44100);
        // Music in the first second.
        long long energy = 0;
        for (std::size_t i = 0; i < 2 * 44100; ++i)
            energy += std::abs(int(mix[i]));
        QVERIFY2(energy / (2 * 44100) > 300, qPrintable(QString::number(energy / (2 * 44100))));
        // The cue, sample for sample, while the music is paused.
        const std::vector<std::int16_t> ping = asStereo(*loadCue(cueNumber(Cue::ArrowBlink)));
        QVERIFY(findRun(mix, ping, ping.size()) > 0);
    }

    // The real mix through pauses and resumes of the game's song, as when games start and
    // end: the step into the silence and the step out of it are no larger than the song's
    // own typical steps just before. A jump straight to silence and back would be as large
    // as the music's loudness at that instant: a click.
    void pausesDoNotClickInTheMix() {
        const QString song = QFINDTESTDATA("../assets/music/Song1.mid");
        if (!QFile::exists(defaultSoundFontPath()))
            QSKIP("the General MIDI soundfont is not installed");
        const QString path = dir_.filePath(QStringLiteral("pauses.raw"));
        {
            ScopedEnv driver("SDL_AUDIODRIVER", "disk");
            ScopedEnv file("SDL_DISKAUDIOFILE", QFile::encodeName(path));
            SoundOutput sound;
            QVERIFY(sound.hasDevice());
            QVERIFY(sound.music().Open(song));
            sound.music().Play();
            QThread::msleep(1000);
            for (int i = 0; i < 10; ++i) {
                QThread::msleep(400);
                sound.music().Pause();
                QThread::msleep(200);
                sound.music().Play();
            }
            QThread::msleep(600);
        }
        const std::vector<std::int16_t> mix = leftChannel(readMix(path));
        constexpr std::size_t kRate = 44100;
        constexpr std::size_t kFade = kRate * 5 / 1000; // the fades take 5 ms
        constexpr std::size_t kGap =
            kRate / 20; // a pause is longer, a bar's rest is not exact zeros
        // The pauses: runs of exact silence after the music began.
        std::size_t at =
            std::size_t(std::find_if(mix.begin(), mix.end(),
                                     [](std::int16_t s) { return std::abs(s) > 2000; }) -
                        mix.begin());
        QVERIFY2(at < mix.size(), "no music in the mix");
        int pauses = 0;
        while (at < mix.size()) {
            const auto silent = [](std::int16_t s) { return s == 0; };
            const std::size_t from =
                std::size_t(std::find_if(mix.begin() + long(at), mix.end(), silent) - mix.begin());
            const std::size_t to = std::size_t(
                std::find_if_not(mix.begin() + long(from), mix.end(), silent) - mix.begin());
            if (from >= mix.size() || to >= mix.size())
                break; // the end of the recording
            at = to;
            if (to - from < kGap || from < kFade + kRate / 2)
                continue;
            ++pauses;
            // The step into the silence and the step out of it, against the song's own
            // typical steps over the 0.3 s before the pause.
            const int typical = typicalStep(mix, from - kFade - 3 * kRate / 10, from - kFade);
            QVERIFY2(typical > 0, "no music before a pause");
            const int intoSilence = std::abs(int(mix[from - 1]));
            const int outOfSilence = std::abs(int(mix[to]));
            QVERIFY2(intoSilence <= typical,
                     qPrintable(QStringLiteral("pause at %1 s: step %2, the song's typical %3")
                                    .arg(double(from) / kRate)
                                    .arg(intoSilence)
                                    .arg(typical)));
            QVERIFY2(outOfSilence <= typical,
                     qPrintable(QStringLiteral("resume at %1 s: step %2, the song's typical %3")
                                    .arg(double(to) / kRate)
                                    .arg(outOfSilence)
                                    .arg(typical)));
        }
        QVERIFY2(pauses >= 5, qPrintable(QStringLiteral("%1 pauses found in the mix").arg(pauses)));
    }
};

QTEST_GUILESS_MAIN(SoundOutputTest)
#include "tst_sound_output.moc"
