// The real sound output on SDL's dummy and disk audio drivers: one cue at a time, the
// default sound, silence without a device, and what really reaches the mix.
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <SDL_mixer.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Cue.h"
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
        QVERIFY(Mix_Playing(0));
        QCOMPARE(int(Mix_GetChunk(0)->alen), deviceBytes(2.0));
        sound.cues().PlayCue(Cue::StatusBlink);
        QCOMPARE(int(Mix_GetChunk(0)->alen), deviceBytes(0.5));
        QCOMPARE(Mix_Playing(-1), 1); // nothing else sounds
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
        QVERIFY(Mix_Playing(0));
        const int bytes = int(Mix_GetChunk(0)->alen);
        const int expected = deviceBytes(seconds > 0 ? seconds : DefaultCue(44100).seconds());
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
        const std::vector<std::int16_t> buzz = asStereo(*LoadCue(CueNumber(Cue::WrongWord)));
        const std::vector<std::int16_t> beep = asStereo(*LoadCue(CueNumber(Cue::StatusBlink)));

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
        if (!QFile::exists(QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")))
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
        const std::vector<std::int16_t> ping = asStereo(*LoadCue(CueNumber(Cue::ArrowBlink)));
        QVERIFY(findRun(mix, ping, ping.size()) > 0);
    }
};

QTEST_GUILESS_MAIN(SoundOutputTest)
#include "tst_sound_output.moc"
