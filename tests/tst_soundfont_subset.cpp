// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The soundfont cut down to a song's instruments: a song must sound exactly as with the whole
// soundfont, whatever instruments it chooses, and a soundfont that cannot be cut is loaded
// whole. The reference is a synthesizer with the whole soundfont, set up the same way.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <fluidsynth.h>
#include <memory>

#include "MidiFile.h"
#include "MidiMusic.h"
#include "SoundFontSubset.h"
#include "SoundOutput.h"

namespace {

// Sample rate and block length are shared by Synth and MidiMusic, so both render the same number
// of frames for a given time. A block is 1024 frames, or 2048 samples in stereo.
constexpr int kRate = 44100;
constexpr int kBlock = 1024;
const QString kSoundFont = defaultSoundFontPath();

// MIDI files store chunk lengths most significant byte first: be32(6) gives 00 00 00 06.
QByteArray be32(quint32 v) {
    return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
}

// A format-0 song of one track at 480 ticks per quarter note: `setup` at its start, then a
// chord of three notes on `channel` for a second.
QByteArray song(const QByteArray& setup, int channel) {
    // Events are a delta time followed by a message. The channel, 0 to 15, sits in the low four
    // bits of the status byte, so a note-on for channel 9 is 0x99.
    QByteArray e = setup;
    const char keys[] = {48, 60, 67};
    for (const char key : keys)
        e += QByteArray(1, '\0') + char(0x90 | channel) + key + char(110);
    // Only the first note-off carries the wait. The bytes 87 40 are a variable-length 7 * 128 + 64
    // = 960 ticks, two quarter notes, which is one second at MIDI's default 120 beats per minute.
    // The other two notes end at the same tick.
    e += QByteArray("\x87\x40", 2) + char(0x80 | channel) + char(48) + char(0);
    for (const char key : {keys[1], keys[2]})
        e += QByteArray(1, '\0') + char(0x80 | channel) + key + char(0);
    // The explicit lengths here and in the header keep the zero bytes; without them the literal
    // would end at its first zero.
    e += QByteArray("\x00\xff\x2f\x00", 4);
    return "MThd" + be32(6) + QByteArray("\x00\x00\x00\x01\x01\xe0", 6) + "MTrk" +
           be32(quint32(e.size())) + e;
}

QByteArray program(int channel, int number) {
    return QByteArray(1, '\0') + char(0xC0 | channel) + char(number);
}

// Controller 0 only chooses the bank for the next program change on the channel, so this must come
// before program().
QByteArray bankSelect(int channel, int bank) {
    return QByteArray(1, '\0') + char(0xB0 | channel) + char(0) + char(bank);
}

struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct PlayerDeleter {
    void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
};

// A synthesizer set up as the game's music sets up its own.
class Synth {
  public:
    // The settings are filled in before the synthesizer is created from them, and the loader is
    // added before any load(), which may be given a name made by soundFontSubsetName.
    Synth() : settings_(new_fluid_settings()) {
        fluid_settings_t* s = settings_.get();
        fluid_settings_setnum(s, "synth.sample-rate", kRate);
        fluid_settings_setint(s, "synth.polyphony", 64);
        fluid_settings_setint(s, "synth.chorus.active", 0);
        fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
        synth_.reset(new_fluid_synth(s));
        addSoundFontSubsetLoader(synth_.get(), s);
    }
    fluid_synth_t* get() { return synth_.get(); }
    fluid_settings_t* settings() { return settings_.get(); }
    bool load(const QByteArray& name) {
        // The final 1 makes the channels choose their presets anew from the font just loaded.
        return fluid_synth_sfload(synth_.get(), name.constData(), 1) != FLUID_FAILED;
    }
    // The song's first `seconds`, 16-bit stereo.
    QByteArray render(const QByteArray& midi, double seconds) {
        // The player is advanced by the synthesizer as it renders, so the song's time follows the
        // frames written and not the clock. It is local, and so is deleted before the synthesizer
        // it plays on.
        std::unique_ptr<fluid_player_t, PlayerDeleter> player(new_fluid_player(synth_.get()));
        fluid_player_add_mem(player.get(), midi.constData(), size_t(midi.size()));
        fluid_player_play(player.get());
        QByteArray out;
        std::vector<qint16> block(2 * kBlock);
        // Rounds up to whole blocks: 2.0 seconds are 88200 frames, which takes 87 blocks or 89088
        // frames.
        for (int done = 0; done < seconds * kRate; done += kBlock) {
            // Both channels go to one buffer, left from index 0 and right from index 1 in steps of
            // two, which interleaves them.
            fluid_synth_write_s16(synth_.get(), kBlock, block.data(), 0, 2, block.data(), 1, 2);
            out.append(reinterpret_cast<const char*>(block.data()), int(block.size() * 2));
        }
        return out;
    }

  private:
    // Declared before the synthesizer so that it is destroyed after it: the synthesizer uses the
    // settings as long as it lives.
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings_;
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth_;
};

int peakOf(const QByteArray& stereo) {
    int peak = 0;
    const auto* s = reinterpret_cast<const qint16*>(stereo.constData());
    // Widened to int before abs, so that -32768 counts as 32768.
    for (qsizetype i = 0; i < stereo.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

// The programs of the presets a loaded soundfont holds.
ProgramSet presetPrograms(fluid_synth_t* synth) {
    // Banks are ignored: a melodic preset and a drum kit with the same number set the same bit.
    ProgramSet programs;
    fluid_sfont_t* font = fluid_synth_get_sfont(synth, 0);
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(font))
        programs.set(std::size_t(fluid_preset_get_num(preset)));
    return programs;
}

} // namespace

class TestSoundFontSubset : public QObject {
    Q_OBJECT

  private slots:
    // A skip here skips all the tests below, which need the real soundfont.
    void initTestCase() {
        if (!QFile::exists(kSoundFont))
            QSKIP("the General MIDI soundfont is not installed");
        QVERIFY(dir_.isValid());
    }

    void soundsAsTheWholeSoundFont_data() {
        QTest::addColumn<QByteArray>("midi");
        QFile shipped(QStringLiteral(MIRELO_SOURCE_DIR "/assets/music/Song1.mid"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QTest::newRow("the shipped song") << shipped.readAll();
        QTest::newRow("no program change: piano") << song({}, 0);
        QTest::newRow("a trumpet") << song(program(0, 56), 0);
        // Channel 9, counted from zero, is MIDI's percussion channel.
        QTest::newRow("the drums") << song({}, 9);
        QTest::newRow("another drum kit") << song(program(9, 25), 9);
        QTest::newRow("a bank the soundfont lacks") << song(bankSelect(2, 8) + program(2, 4), 2);
        // Both changes come at tick zero, so program 40 is replaced before the chord starts.
        QTest::newRow("two instruments, the later one sounding")
            << song(program(5, 40) + program(5, 73), 5);
    }
    // Bit for bit the same samples as with the whole soundfont.
    void soundsAsTheWholeSoundFont() {
        QFETCH(QByteArray, midi);
        const std::optional<MidiSummary> summary = ScanMidiFile(midi);
        QVERIFY(summary);
        Synth whole;
        QVERIFY(whole.load(QFile::encodeName(kSoundFont)));
        Synth cut;
        QVERIFY(cut.load(soundFontSubsetName(kSoundFont, summary->programs)));
        ProgramSet expected = summary->programs;
        // Program 0 must be in the cut font even when the song does not name it. The sets must
        // match exactly, so a preset too many fails as well as one too few.
        expected.set(0);
        QCOMPARE(presetPrograms(cut.get()), expected);
        // Shows that the two synthesizers really hold different sets of presets.
        QVERIFY(presetPrograms(whole.get()).count() > 100);

        const QByteArray reference = whole.render(midi, 2.0);
        // Rules out that the comparison below merely matches silence with silence.
        QVERIFY(peakOf(reference) > 1000);
        QVERIFY(cut.render(midi, 2.0) == reference);
    }

    void keepsOnlyTheSongsPresetTables() {
        const std::optional<SoundFontSubset> subset =
            MakeSoundFontSubset(kSoundFont, ProgramSet(1u << 4));
        QVERIFY(subset);
        QFile font(kSoundFont);
        // The samples stay in the file; the tables are a small part of the whole ones.
        QVERIFY(subset->copiedEnd - subset->copiedBegin > font.size() * 9 / 10);
        // What lies behind copiedEnd in the file is the original tables; those for program 4 alone
        // must take less than a quarter of that.
        QVERIFY(subset->presetTables.size() < (font.size() - subset->copiedEnd) / 4);
        QCOMPARE(subset->size(), subset->header.size() + subset->copiedEnd - subset->copiedBegin +
                                     subset->presetTables.size());
    }

    void noSubsetOfWhatIsNoSoundFont_data() {
        QTest::addColumn<QByteArray>("bytes");
        QFile font(kSoundFont);
        QVERIFY(font.open(QIODevice::ReadOnly));
        const QByteArray whole = font.readAll();
        // The name follows the list's four-letter tag and four-byte size, hence the 8. A name not
        // found gives -1 - 8 = -9, which the check catches.
        const qsizetype tables = whole.lastIndexOf("pdta") - 8;
        QVERIFY(tables > 0);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a WAVE file") << QByteArray("RIFF\x04\x00\x00\x00WAVE", 12);
        QTest::newRow("cut off in the samples") << whole.left(whole.size() / 2);
        QTest::newRow("cut off in the tables") << whole.left(whole.size() - 1000);
        QByteArray badIndex = whole;
        // The first preset's zones begin behind the zone table's end.
        badIndex[whole.lastIndexOf("phdr") + 8 + 24] = char(0xFF);
        // In a preset record the 16-bit zone index is at offset 24, behind the chunk's 8-byte
        // head; both bytes set make it 65535.
        badIndex[whole.lastIndexOf("phdr") + 8 + 25] = char(0xFF);
        QTest::newRow("a preset's zones outside the table") << badIndex;
    }
    void noSubsetOfWhatIsNoSoundFont() {
        QFETCH(QByteArray, bytes);
        const QString path = write(QStringLiteral("bad.sf2"), bytes);
        QVERIFY(!MakeSoundFontSubset(path, ProgramSet(1)));
        Synth synth;
        // The name can still be made for such a file; it is the load that has to fail.
        QVERIFY(!synth.load(soundFontSubsetName(path, ProgramSet(1))));
    }

    // Preset tables that are not the last chunk cannot be cut: the soundfont is loaded whole
    // and the music plays all the same.
    void aSoundFontLaidOutOtherwiseIsLoadedWhole() {
        QFile font(kSoundFont);
        QVERIFY(font.open(QIODevice::ReadOnly));
        QByteArray bytes = font.readAll();
        const QByteArray extra("LIST\x04\x00\x00\x00INFO", 12);
        bytes += extra;
        // The RIFF size counts everything after its own first 8 bytes. It is rewritten, low byte
        // first, so that the added chunk lies inside the RIFF.
        const quint32 riffSize = quint32(bytes.size() - 8);
        for (int i = 0; i < 4; ++i)
            bytes[4 + i] = char(riffSize >> (8 * i));
        const QString path = write(QStringLiteral("other.sf2"), bytes);
        QVERIFY(!MakeSoundFontSubset(path, ProgramSet(1)));

        MidiMusic music(kRate, path);
        QVERIFY(music.hasSoundFont());
        QVERIFY(music.Open(write(QStringLiteral("Song1.mid"), song(program(0, 56), 0))));
        music.Play();
        QVERIFY(peakOf(render(music, 1.0)) > 1000);
    }

    // A song opened after another gets its own instruments.
    void aSecondSongBringsItsInstruments() {
        MidiMusic music(kRate, kSoundFont);
        QVERIFY(music.hasSoundFont());
        QVERIFY(music.Open(write(QStringLiteral("first.mid"), song(program(0, 4), 0))));
        music.Play();
        QVERIFY(peakOf(render(music, 0.5)) > 1000);
        // Opened while the first song's one-second chord is still sounding, on a channel and a
        // program the first song does not use.
        QVERIFY(music.Open(write(QStringLiteral("second.mid"), song(program(3, 56), 3))));
        music.Play();
        QVERIFY(peakOf(render(music, 0.5)) > 1000);
    }

  private:
    // Replaces a file of the same name, and closes it on return so that the caller can read it by
    // the path given back.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

    static QByteArray render(MidiMusic& music, double seconds) {
        QByteArray out;
        std::vector<std::int16_t> block(2 * kBlock);
        for (int done = 0; done < seconds * kRate; done += kBlock) {
            music.render(block.data(), kBlock);
            out.append(reinterpret_cast<const char*>(block.data()), int(block.size() * 2));
        }
        return out;
    }

    QTemporaryDir dir_;
};

// Needs no display: the tests run under a QCoreApplication.
QTEST_GUILESS_MAIN(TestSoundFontSubset)
#include "tst_soundfont_subset.moc"
