// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The embedded sound cues, decoded by the same code that feeds the audio device, and the
// WAVE reader's handling of files that are not quite right.
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Cue.h"
#include "WaveCue.h"

namespace {

// Low byte first, as WAVE files store numbers: 44100 is 0xAC44 and becomes the bytes 44 AC. The
// cast to char keeps just the low eight bits.
QByteArray le16(quint16 v) {
    return QByteArray(1, char(v)) + char(v >> 8);
}
// The low half goes first, so 30 becomes 1E 00 00 00.
QByteArray le32(quint32 v) {
    return le16(quint16(v)) + le16(quint16(v >> 16));
}

// The tag must have at least four characters, since exactly four are read. The size field counts
// the body without its pad byte: "abc" gives 12 bytes in all (4 + 4 + 3 + 1) but a stated size of
// 3.
QByteArray chunk(const char* tag, const QByteArray& body) {
    QByteArray c = QByteArray(tag, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

// The stated size covers "WAVE" and the chunks, but not the eight bytes of "RIFF" and the size
// itself, hence the 4.
QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// Builds the plain 16-byte format body. Block size and byte rate follow from the arguments: two
// channels of 16 bits at 22050 Hz give 4 bytes a block and 88200 bytes a second. Nothing is
// checked, so the tests can also build formats that must be refused, such as one with no channels.
QByteArray pcmFormat(int channels, int rate, int bits, int tag = 1) {
    const int block = channels * bits / 8;
    return chunk("fmt ", le16(quint16(tag)) + le16(quint16(channels)) + le32(quint32(rate)) +
                             le32(quint32(rate * block)) + le16(quint16(block)) +
                             le16(quint16(bits)));
}

int peakOf(const WaveCue& cue) {
    int peak = 0;
    // Widened to int before abs, because the positive value of -32768 does not fit into 16 bits. A
    // cue without samples has a peak of 0.
    for (std::int16_t s : cue.samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// Gives an empty array when the resource cannot be opened, so callers check for that before they
// use the bytes.
QByteArray embedded(int n) {
    QFile file(QStringLiteral(":/sounds/Sound%1.wav").arg(n));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named like another with _data added fills
// that test's table. The two names must change together, or the test finds no rows.
class SoundCuesTest : public QObject {
    Q_OBJECT

  private slots:
    // Formats and lengths the game's events are timed around.
    void embeddedCueDecodes_data() {
        QTest::addColumn<int>("cue");
        QTest::addColumn<int>("formatTag");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("seconds");

        // Qt Test wants each value in a row to have exactly its column's type, so the format tags
        // are turned into int.
        const int pcm = kWavePcm;
        QTest::newRow("1 tile put down") << cueNumber(Cue::PutDown) << pcm << 16 << 44100 << 0.164;
        QTest::newRow("2 tile picked up") << cueNumber(Cue::PickUp) << pcm << 16 << 44100 << 0.070;
        QTest::newRow("3 button") << cueNumber(Cue::Button) << pcm << 16 << 44100 << 0.050;
        QTest::newRow("4 wrong word") << cueNumber(Cue::WrongWord) << pcm << 16 << 44100 << 2.000;
        QTest::newRow("5 tile home") << cueNumber(Cue::SendHome) << pcm << 16 << 44100 << 0.219;
        // One byte per sample here: 12415 stored bytes at 11025 Hz last 1.126 seconds.
        QTest::newRow("6 new record") << cueNumber(Cue::NewRecord) << pcm << 8 << 11025 << 1.126;
        QTest::newRow("7 right word")
            << cueNumber(Cue::Solved) << int(kWaveMpegLayer3) << 0 << 11025 << 1.467;
        QTest::newRow("8 new round") << cueNumber(Cue::NewWord) << pcm << 16 << 44100 << 1.562;
        QTest::newRow("9 arrow blink") << cueNumber(Cue::ArrowBlink) << pcm << 16 << 44100 << 0.500;
        QTest::newRow("10 question") << cueNumber(Cue::MenuItem) << pcm << 16 << 44100 << 0.174;
        QTest::newRow("11 status blink")
            << cueNumber(Cue::StatusBlink) << pcm << 16 << 44100 << 0.500;
    }
    void embeddedCueDecodes() {
        QFETCH(int, cue);
        QFETCH(int, formatTag);
        QFETCH(int, bits);
        QFETCH(int, rate);
        QFETCH(double, seconds);

        QString error;
        const std::optional<WaveCue> decoded = loadCue(cue, &error);
        QVERIFY2(decoded, qPrintable(error));
        QCOMPARE(int(decoded->stored.formatTag), formatTag);
        QCOMPARE(int(decoded->stored.channels), 1);
        QCOMPARE(int(decoded->stored.sampleRate), rate);
        QCOMPARE(decoded->sampleRate, rate);
        QCOMPARE(decoded->channels, 1);
        // Stored bytes follow from the frame count for PCM alone; compressed data has no fixed
        // sample size, which is why the Layer-3 row gives 0 bits. The formula has no factor for
        // channels, as one channel was checked above.
        if (formatTag == kWavePcm) {
            QCOMPARE(int(decoded->stored.bitsPerSample), bits);
            QCOMPARE(decoded->storedBytes, quint32(decoded->frames() * bits / 8));
        }
        // Five percent either way: the 0.050 second button may last from 0.0475 to 0.0525 seconds.
        QVERIFY2(std::abs(decoded->seconds() - seconds) <= 0.05 * seconds,
                 qPrintable(QString::number(decoded->seconds())));
        // Audible, and with headroom left for the music underneath.
        const int peak = peakOf(*decoded);
        QVERIFY2(peak > 6000 && peak < 30000, qPrintable(QString::number(peak)));
    }

    // The Layer-3 cue: the fields a Windows decoder needs, and exactly the fact chunk's
    // sample count after the codec delay is dropped.
    void layer3CueCarriesItsFormatBlock() {
        const QByteArray file = embedded(cueNumber(Cue::Solved));
        QVERIFY(!file.isEmpty());
        // The RIFF header takes 12 bytes, then come the tag at 12, the size at 16 and the body at
        // 20. The 16 plain bytes end at 36, where the two-byte size of the extra fields stands: 16
        // + 2 + 12 makes the 30 checked below.
        QCOMPARE(file.mid(12, 4), QByteArray("fmt "));
        QCOMPARE(file.mid(16, 4), le32(30));
        QCOMPARE(file.mid(36, 2), le16(12)); // size of the extra fields
        QCOMPARE(file.mid(38, 2), le16(1));  // MPEGLAYER3_ID_MPEG
        QVERIFY(file.contains("fact"));

        const std::optional<WaveCue> cue = decodeWave(file);
        QVERIFY(cue);
        QCOMPARE(cue->factSamples, 16179u);
        QCOMPARE(cue->frames(), 16179);
        QVERIFY(cue->stored.codecDelay > 0);
        // The compressed size, not the decoded one: 16179 samples of 16 bits would take 32358
        // bytes.
        QVERIFY(cue->storedBytes > 3000 && cue->storedBytes < 6000);
    }

    // The 8-bit cue has a LIST chunk behind its odd-sized data chunk.
    void metadataAfterDataIsIgnored() {
        const QByteArray file = embedded(cueNumber(Cue::NewRecord));
        QVERIFY(file.contains("LIST"));
        const std::optional<WaveCue> cue = decodeWave(file);
        QVERIFY(cue);
        // The size is odd, so a pad byte counted as sound would show up here as 12416. At 8 bits
        // and one channel, bytes and frames are the same number.
        QCOMPARE(cue->storedBytes, 12415u);
        QCOMPARE(cue->frames(), 12415);
    }

    // An 8-bit value v is expected as (v - 128) * 256: 0xff gives 127 * 256 = 32512 and 0x40 gives
    // -64 * 256 = -16384. The byte string states its length of 4, since its first byte is zero and
    // would otherwise end it.
    void pcmSamplesConvert_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QVector<int>>("samples");
        QTest::addColumn<int>("channels");

        // 8-bit samples are unsigned around 128.
        QTest::newRow("8 bit") << riff(pcmFormat(1, 11025, 8) +
                                       chunk("data", QByteArray("\x00\x80\xff\x40", 4)))
                               << QVector<int>{-32768, 0, 32512, -16384} << 1;
        QTest::newRow("16 bit little-endian")
            << riff(pcmFormat(1, 44100, 16) + chunk("data", le16(1) + le16(0xffff) + le16(0x8000)))
            << QVector<int>{1, -1, -32768} << 1;
        // Channels stay interleaved: the four samples are two frames of left and right.
        QTest::newRow("stereo") << riff(
                                       pcmFormat(2, 22050, 16) +
                                       chunk("data", le16(100) + le16(200) + le16(300) + le16(400)))
                                << QVector<int>{100, 200, 300, 400} << 2;
        // An odd-sized chunk before the data is followed by a pad byte.
        QTest::newRow("padded chunk before data")
            << riff(pcmFormat(1, 44100, 16) + chunk("LIST", "abc") + chunk("data", le16(7)))
            << QVector<int>{7} << 1;
        // A data chunk that claims more than the file holds: what is there plays.
        QTest::newRow("cut-off data")
            << riff(pcmFormat(1, 44100, 16) + "data" + le32(1000) + le16(5) + le16(6) + "\x01")
            << QVector<int>{5, 6} << 1;
        // An extended format chunk (18 bytes) is read like the plain one.
        QTest::newRow("18-byte format chunk")
            << riff(chunk("fmt ", pcmFormat(1, 8000, 16).mid(8) + le16(0)) +
                    chunk("data", le16(42)))
            << QVector<int>{42} << 1;
    }
    // In the cut-off row the data chunk claims 1000 bytes and five follow: two whole samples, and
    // half of one that must be dropped. In the 18-byte row, mid(8) takes the tag and size off the
    // plain chunk, and le16(0) adds an empty extension to its 16 bytes.
    void pcmSamplesConvert() {
        QFETCH(QByteArray, file);
        QFETCH(QVector<int>, samples);
        QFETCH(int, channels);
        QString error;
        const std::optional<WaveCue> cue = decodeWave(file, &error);
        QVERIFY2(cue, qPrintable(error));
        QCOMPARE(cue->channels, channels);
        QCOMPARE(QVector<int>(cue->samples.begin(), cue->samples.end()), samples);
    }

    void unplayableFilesGiveNoCue_data() {
        QTest::addColumn<QByteArray>("file");

        // One good 16-bit sample. Behind a plain mono 16-bit format chunk it would play, so the
        // refusal must come from what a row changes.
        const QByteArray data = chunk("data", le16(1));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("RIFF only") << QByteArray("RIFF");
        // The length is given because the string has zero bytes inside.
        QTest::newRow("not WAVE") << QByteArray("RIFF\x10\0\0\0AVI fmt ", 16);
        QTest::newRow("no format chunk") << riff(data);
        QTest::newRow("no data chunk") << riff(pcmFormat(1, 44100, 16));
        QTest::newRow("format chunk too short") << riff(chunk("fmt ", le16(1) + le16(1)) + data);
        QTest::newRow("IEEE float") << riff(pcmFormat(1, 44100, 32, 3) + data);
        QTest::newRow("24-bit PCM") << riff(pcmFormat(1, 44100, 24) + data);
        QTest::newRow("no channels") << riff(pcmFormat(0, 44100, 16) + data);
        QTest::newRow("zero rate") << riff(pcmFormat(1, 0, 16) + data);
        // An MPEG frame header begins with the byte 0xff, which a run of 'x' never holds.
        QTest::newRow("Layer-3 without frames")
            << riff(pcmFormat(1, 11025, 0, kWaveMpegLayer3) + chunk("data", QByteArray(300, 'x')));
    }
    void unplayableFilesGiveNoCue() {
        QFETCH(QByteArray, file);
        QString error;
        QVERIFY(!decodeWave(file, &error));
        QVERIFY(!error.isEmpty());
    }

    // Every byte string is read without a crash: each cue cut short at many places, and
    // with random bytes flipped (the Layer-3 decoder gets the same treatment).
    void damagedCuesAreSurvived() {
        // A fixed seed gives the same cuts and flips on every run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int n = kFirstCue; n <= kLastCue; ++n) {
            const QByteArray file = embedded(n);
            QVERIFY(!file.isEmpty());
            for (int i = 0; i < 40; ++i) {
                // The upper bound is exclusive; the + 1 lets the cut also leave the file whole.
                const int cut = int(random.bounded(file.size() + 1));
                // The result does not matter here: a shortened file may still play or may be
                // refused.
                decodeWave(file.left(cut));
                QByteArray flipped = file;
                // Up to eight bytes change, as a place can be drawn twice or get its old value
                // back.
                for (int k = 0; k < 8; ++k)
                    flipped[int(random.bounded(flipped.size()))] = char(random.bounded(256));
                const std::optional<WaveCue> cue = decodeWave(flipped);
                // A damaged file may still decode, but a wrong size or rate in it must not swell
                // the result. The longest cue in the table above, two seconds at 44100 Hz, has
                // about 88200 samples.
                if (cue)
                    QVERIFY(cue->samples.size() < 10'000'000u);
            }
        }
    }

    void numberWithoutCueHasNone() {
        // Both ends of the range are cues themselves, so the numbers just outside are tried.
        QVERIFY(!loadCue(kFirstCue - 1));
        QVERIFY(!loadCue(kLastCue + 1));
        QVERIFY(!loadCue(-1));
    }

    // The keyboard's refusal: a tick a typist hears between two keys, quieter than the
    // button's, neither the two seconds of the wrong word nor the default sound.
    void keyRefusalIsShortAndSoft() {
        QString error;
        const std::optional<WaveCue> tick = loadCue(cueNumber(Cue::KeyRefused), &error);
        QVERIFY2(tick, qPrintable(error));
        QCOMPARE(int(tick->stored.formatTag), int(kWavePcm));
        QCOMPARE(int(tick->stored.bitsPerSample), 16);
        QCOMPARE(tick->sampleRate, 44100);
        QCOMPARE(tick->channels, 1);
        QVERIFY2(tick->seconds() >= 0.02 && tick->seconds() <= 0.06,
                 qPrintable(QString::number(tick->seconds())));
        const int peak = peakOf(*tick);
        QVERIFY2(peak > 6000 && peak < peakOf(*loadCue(cueNumber(Cue::Button))),
                 qPrintable(QString::number(peak)));
        // A sound that starts or ends far from zero is heard as a click. The length check above
        // has already made sure that there is a first and a last sample.
        QVERIFY(std::abs(tick->samples.front()) < 100 && std::abs(tick->samples.back()) < 100);
        // Made at the tick's own rate, so that a difference in rate alone cannot make the two
        // differ.
        QVERIFY(tick->samples != defaultCue(44100).samples);
    }

    // The default sound: short, audible, and at the rate it is asked for.
    void defaultSoundIsShortAndAudible() {
        // Not the 44100 Hz of the embedded cues, so a rate that ignored the argument would be
        // noticed.
        const WaveCue cue = defaultCue(48000);
        QCOMPARE(cue.sampleRate, 48000);
        QCOMPARE(cue.channels, 1);
        QVERIFY(cue.seconds() > 0.05 && cue.seconds() < 0.3);
        QVERIFY(peakOf(cue) > 6000);
        QVERIFY(std::abs(cue.samples.front()) < 100 && std::abs(cue.samples.back()) < 100);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(SoundCuesTest)
#include "tst_sound_cues.moc"
