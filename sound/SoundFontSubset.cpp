// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundFontSubset.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fluidsynth.h>
#include <memory>
#include <vector>

namespace {

// The preset tables of a soundfont ("pdta"), in their stored order, and each one's record size.
constexpr std::array<const char*, 9> kTables{"phdr", "pbag", "pmod", "pgen", "inst",
                                             "ibag", "imod", "igen", "shdr"};
constexpr std::array<int, 9> kRecordSizes{38, 4, 10, 4, 22, 4, 10, 4, 46};
// The order is relied on: copyZones and closeZones find a bag table's modulators at bagTable + 1
// and its generators at bagTable + 2, for Pbag as for Ibag.
enum Table { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr };

// A preset generator with this number holds an instrument's number as its amount, so it must be
// rewritten when the instruments are renumbered.
constexpr std::uint16_t kInstrumentGenerator = 41;
constexpr int kPresetProgram = 20; // offsets inside a preset header
constexpr int kPresetBag = 24;
constexpr int kInstrumentBag = 20; // inside an instrument header

// A subset travels to FluidSynth as a file name: this prefix, 32 hexadecimal digits for the
// programs, a colon and the path of the soundfont. soundFontSubsetName writes it and openSubset
// takes it apart.
constexpr char kNamePrefix[] = "mirelo-soundfont-subset:";

// Both bytes pass through uint8_t because char may be signed: a byte of 0x80 or more would
// otherwise spill ones into the high half. The bytes 34 12 give 0x1234.
std::uint16_t le16(const char* p) {
    return std::uint16_t(std::uint8_t(p[0]) | std::uint8_t(p[1]) << 8);
}

std::uint32_t le32(const char* p) {
    return std::uint32_t(le16(p)) | std::uint32_t(le16(p + 2)) << 16;
}

void putLe16(char* p, std::uint16_t value) {
    p[0] = char(value & 0xFF);
    p[1] = char(value >> 8);
}

QByteArray le32Bytes(std::uint32_t value) {
    QByteArray bytes(4, '\0');
    putLe16(bytes.data(), std::uint16_t(value & 0xFFFF));
    putLe16(bytes.data() + 2, std::uint16_t(value >> 16));
    return bytes;
}

// One table of records; the last record of each is the terminal one the format asks for.
struct Records {
    QByteArray bytes;
    int size = 0;
    // The terminal record is counted too, so the numbers of real presets, instruments and zones
    // run from 0 to count() - 2.
    int count() const { return int(bytes.size() / size); }
    const char* at(int i) const { return bytes.constData() + qsizetype(i) * size; }
    // Checks no bounds; tablesConsistent must have accepted the tables before subsetTables follows
    // the indices they hold.
    std::uint16_t field(int i, int offset) const { return le16(at(i) + offset); }
};

// A table's records [first, last) are `field` of record i and of record i + 1; checks that
// they lie inside `target` (whose terminal record closes the last range).
bool rangeFits(const Records& table, int i, int offset, const Records& target) {
    // Record i + 1 must exist, so callers stop one short of the last record. An empty range
    // passes, and so does one that ends exactly at the terminal record: in a target of 6 records,
    // last may be 5 at most.
    const int first = table.field(i, offset);
    const int last = table.field(i + 1, offset);
    return first <= last && last <= target.count() - 1;
}

// Copies the zones [first, last) of a preset or instrument, with their generators and
// modulators, to the end of the new tables; `mapGenerator` may change a generator.
template <typename Map>
void copyZones(const std::array<Records, 9>& in, std::array<QByteArray, 9>& out, int bagTable,
               int first, int last, Map mapGenerator) {
    const Records& bags = in[std::size_t(bagTable)];
    const Records& mods = in[std::size_t(bagTable + 1)];
    const Records& gens = in[std::size_t(bagTable + 2)];
    QByteArray& newBags = out[std::size_t(bagTable)];
    QByteArray& newMods = out[std::size_t(bagTable + 1)];
    QByteArray& newGens = out[std::size_t(bagTable + 2)];
    for (int bag = first; bag < last; ++bag) {
        char record[4];
        // A bag stores only where its generators and modulators start, so both starts are taken
        // before its own are appended; the next bag marks the end. With 48 bytes of generators
        // already copied, this bag starts at generator 12.
        putLe16(record, std::uint16_t(newGens.size() / gens.size));
        putLe16(record + 2, std::uint16_t(newMods.size() / mods.size));
        newBags.append(record, 4);
        for (int m = bags.field(bag, 2); m < bags.field(bag + 1, 2); ++m)
            newMods.append(mods.at(m), mods.size);
        for (int g = bags.field(bag, 0); g < bags.field(bag + 1, 0); ++g) {
            QByteArray generator(gens.at(g), gens.size);
            mapGenerator(generator);
            newGens.append(generator);
        }
    }
}

// Closes a zone table with its terminal bag, generator and modulator.
void closeZones(const std::array<Records, 9>& in, std::array<QByteArray, 9>& out, int bagTable) {
    // Runs once, after the last copyZones for this table. The terminal bag is made before the
    // terminal generator and modulator are appended, so it points at exactly those two and closes
    // the range of the last real zone.
    char record[4];
    putLe16(record, std::uint16_t(out[std::size_t(bagTable + 2)].size() / 4));
    putLe16(record + 2,
            std::uint16_t(out[std::size_t(bagTable + 1)].size() / kRecordSizes[bagTable + 1]));
    out[std::size_t(bagTable)].append(record, 4);
    const Records& mods = in[std::size_t(bagTable + 1)];
    const Records& gens = in[std::size_t(bagTable + 2)];
    out[std::size_t(bagTable + 1)].append(mods.at(mods.count() - 1), mods.size);
    out[std::size_t(bagTable + 2)].append(gens.at(gens.count() - 1), gens.size);
}

// Checks every index the tables hold, so that building the subset reads nothing outside them.
bool tablesConsistent(const std::array<Records, 9>& t) {
    // Every table ends in a terminal record; the presets and instruments have one at least.
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].count() < (i == Phdr || i == Inst ? 2 : 1))
            return false;
    for (int p = 0; p + 1 < t[Phdr].count(); ++p)
        if (!rangeFits(t[Phdr], p, kPresetBag, t[Pbag]))
            return false;
    for (int i = 0; i + 1 < t[Inst].count(); ++i)
        if (!rangeFits(t[Inst], i, kInstrumentBag, t[Ibag]))
            return false;
    for (int b = 0; b + 1 < t[Pbag].count(); ++b)
        if (!rangeFits(t[Pbag], b, 0, t[Pgen]) || !rangeFits(t[Pbag], b, 2, t[Pmod]))
            return false;
    for (int b = 0; b + 1 < t[Ibag].count(); ++b)
        if (!rangeFits(t[Ibag], b, 0, t[Igen]) || !rangeFits(t[Ibag], b, 2, t[Imod]))
            return false;
    // The last instrument record is the terminal one, so it is no valid target: with 5 records, a
    // preset may name instruments 0 to 3. This also keeps the lookups in subsetTables inside the
    // table.
    for (int g = 0; g < t[Pgen].count(); ++g)
        if (t[Pgen].field(g, 0) == kInstrumentGenerator &&
            t[Pgen].field(g, 2) >= t[Inst].count() - 1)
            return false;
    return true;
}

// The new preset tables: the kept presets, the instruments they use (renumbered), and all
// sample headers as they are, so that the instruments' sample numbers stay valid.
QByteArray subsetTables(const std::array<Records, 9>& in, ProgramSet programs) {
    std::array<QByteArray, 9> out;
    QHash<int, int> newInstrument;
    std::vector<int> instruments; // old numbers, in their new order
    const Records& presets = in[Phdr];
    for (int p = 0; p + 1 < presets.count(); ++p) {
        // The mask keeps the number within 0 to 127, as bitset::test throws beyond its size. The
        // bank is not looked at, so a kept program stays in every bank that has it.
        if (!programs.test(presets.field(p, kPresetProgram) & 0x7F))
            continue;
        QByteArray header(presets.at(p), presets.size);
        // The preset's zones will start where the new bag table ends now, so this must come before
        // copyZones adds to it.
        putLe16(header.data() + kPresetBag, std::uint16_t(out[Pbag].size() / 4));
        out[Phdr].append(header);
        copyZones(in, out, Pbag, presets.field(p, kPresetBag), presets.field(p + 1, kPresetBag),
                  [&](QByteArray& generator) {
                      if (le16(generator.constData()) != kInstrumentGenerator)
                          return;
                      const int old = le16(generator.constData() + 2);
                      // An instrument gets its new number at its first use and keeps it for later
                      // ones: presets that name 7, 3 and 7 again end up with 0, 1 and 0, and
                      // instruments holds 7, 3.
                      if (!newInstrument.contains(old)) {
                          newInstrument.insert(old, int(instruments.size()));
                          instruments.push_back(old);
                      }
                      putLe16(generator.data() + 2, std::uint16_t(newInstrument.value(old)));
                  });
    }
    QByteArray end(presets.at(presets.count() - 1), presets.size);
    // The terminal header must name the terminal bag, which closeZones appends next; computed
    // after that call, the number would be one too high.
    putLe16(end.data() + kPresetBag, std::uint16_t(out[Pbag].size() / 4));
    out[Phdr].append(end);
    closeZones(in, out, Pbag);

    const Records& inst = in[Inst];
    // The list is complete only now that all kept presets have been copied. The zones are copied
    // unchanged, since the sample headers they refer to keep their numbers.
    for (const int i : instruments) {
        QByteArray header(inst.at(i), inst.size);
        putLe16(header.data() + kInstrumentBag, std::uint16_t(out[Ibag].size() / 4));
        out[Inst].append(header);
        copyZones(in, out, Ibag, inst.field(i, kInstrumentBag), inst.field(i + 1, kInstrumentBag),
                  [](QByteArray&) {});
    }
    QByteArray instEnd(inst.at(inst.count() - 1), inst.size);
    putLe16(instEnd.data() + kInstrumentBag, std::uint16_t(out[Ibag].size() / 4));
    out[Inst].append(instEnd);
    closeZones(in, out, Ibag);
    out[Shdr] = in[Shdr].bytes;

    // The list's size counts the four letters of "pdta" but not the eight bytes in front of them.
    // Every record size is even, so no table needs a padding byte.
    QByteArray body("pdta");
    for (std::size_t i = 0; i < kTables.size(); ++i)
        body += QByteArray(kTables[i]) + le32Bytes(std::uint32_t(out[i].size())) + out[i];
    return QByteArray("LIST") + le32Bytes(std::uint32_t(body.size())) + body;
}

// Reads the preset tables of the "pdta" list chunk that starts at `at`, `size` bytes long.
std::optional<std::array<Records, 9>> readTables(QFile& file, qint64 at, qint64 size) {
    if (!file.seek(at))
        return std::nullopt;
    const QByteArray list = file.read(size);
    if (list.size() != size)
        return std::nullopt;
    std::array<Records, 9> tables;
    qsizetype pos = 4; // behind "pdta"
    for (std::size_t i = 0; i < kTables.size(); ++i) {
        // All nine tables must be there, in the order of kTables; a missing, extra or swapped one
        // makes the soundfont one that cannot be cut down.
        if (pos + 8 > list.size() || list.mid(pos, 4) != kTables[i])
            return std::nullopt;
        const std::uint32_t length = le32(list.constData() + pos + 4);
        // The check above leaves at least 8 bytes, so the subtraction cannot wrap. The record
        // limit keeps record numbers within the 16-bit fields that refer to them: a "pgen" of
        // 262140 bytes has 65535 records and passes, one of 262144 does not.
        if (length > std::uint32_t(list.size() - pos - 8) || length % kRecordSizes[i] != 0 ||
            length / kRecordSizes[i] > 0xFFFF)
            return std::nullopt;
        tables[i] = {list.mid(pos + 8, length), kRecordSizes[i]};
        pos += 8 + length;
    }
    return tables;
}

// An open subset, read as one file through FluidSynth's file callbacks.
class SubsetFile {
  public:
    SubsetFile(SoundFontSubset subset, const QString& path)
        : subset_(std::move(subset)), file_(path) {}

    bool open() { return file_.open(QIODevice::ReadOnly); }

    // Delivers all of count or fails; after a failure the position may already have moved. Each
    // pass serves the part that position_ lies in, so a read may cross borders: 6 bytes from
    // position 10 take 2 from the 12-byte header and 4 from the soundfont.
    bool read(char* buffer, qint64 count) {
        while (count > 0) {
            qint64 done = 0;
            const qint64 fileEnd = subset_.header.size() + subset_.copiedEnd - subset_.copiedBegin;
            if (position_ < subset_.header.size()) {
                done = std::min(count, subset_.header.size() - position_);
                std::memcpy(buffer, subset_.header.constData() + position_, std::size_t(done));
            } else if (position_ < fileEnd) {
                done = std::min(count, fileEnd - position_);
                const qint64 from = subset_.copiedBegin + position_ - subset_.header.size();
                // Seeks before each read, because position_ counts in the subset and seek() above
                // leaves the QFile where it was.
                if (!file_.seek(from) || file_.read(buffer, done) != done)
                    return false;
            } else if (position_ < subset_.size()) {
                done = std::min(count, subset_.size() - position_);
                std::memcpy(buffer, subset_.presetTables.constData() + (position_ - fileEnd),
                            std::size_t(done));
            } else {
                return false;
            }
            buffer += done;
            count -= done;
            position_ += done;
        }
        return true;
    }

    bool seek(qint64 offset, int origin) {
        const qint64 base = origin == SEEK_SET   ? 0
                            : origin == SEEK_CUR ? position_
                            : origin == SEEK_END ? subset_.size()
                                                 : -1;
        // An unknown origin arrives here as -1 and is refused. A place beyond the end is accepted;
        // the next read of any bytes there fails.
        if (base < 0 || base + offset < 0)
            return false;
        position_ = base + offset;
        return true;
    }

    qint64 tell() const { return position_; }

  private:
    SoundFontSubset subset_;
    QFile file_;
    qint64 position_ = 0;
};

// Null means that this loader does not take the name, so FluidSynth goes on to its other loaders;
// an ordinary soundfont path goes that way.
void* openSubset(const char* name) {
    const QByteArray text(name);
    constexpr int kPrefixLength = sizeof kNamePrefix - 1;
    constexpr int kHexDigits = 32;
    // The two extra characters are the colon and at least one of the path; the length is tested
    // first, so at() stays in range.
    if (!text.startsWith(kNamePrefix) || text.size() < kPrefixLength + kHexDigits + 2 ||
        text.at(kPrefixLength + kHexDigits) != ':')
        return nullptr;
    ProgramSet programs;
    for (int digit = 0; digit < kHexDigits; ++digit) {
        bool ok = false;
        const int nibble = text.mid(kPrefixLength + digit, 1).toInt(&ok, 16);
        if (!ok)
            return nullptr;
        // Each digit holds four programs, the lowest in its lowest bit: a 5 as digit 2 stands for
        // programs 8 and 10.
        for (int bit = 0; bit < 4; ++bit)
            programs.set(std::size_t(digit * 4 + bit), nibble >> bit & 1);
    }
    const QString path = QFile::decodeName(text.mid(kPrefixLength + kHexDigits + 1));
    std::optional<SoundFontSubset> subset = MakeSoundFontSubset(path, programs);
    if (!subset)
        return nullptr;
    auto file = std::make_unique<SubsetFile>(std::move(*subset), path);
    // If the soundfont cannot be opened, the unique_ptr deletes the object; otherwise it belongs
    // to FluidSynth until closeSubset.
    return file->open() ? file.release() : nullptr;
}

int readSubset(void* buffer, fluid_long_long_t count, void* handle) {
    return static_cast<SubsetFile*>(handle)->read(static_cast<char*>(buffer), count) ? FLUID_OK
                                                                                     : FLUID_FAILED;
}

int seekSubset(void* handle, fluid_long_long_t offset, int origin) {
    return static_cast<SubsetFile*>(handle)->seek(offset, origin) ? FLUID_OK : FLUID_FAILED;
}

// Tells the place in the subset, not in the soundfont on disk, to match what seekSubset takes.
fluid_long_long_t tellSubset(void* handle) {
    return static_cast<SubsetFile*>(handle)->tell();
}

int closeSubset(void* handle) {
    delete static_cast<SubsetFile*>(handle);
    return FLUID_OK;
}

} // namespace

std::optional<SoundFontSubset> MakeSoundFontSubset(const QString& path, ProgramSet programs) {
    // A channel plays program 0 until a program change arrives, so a song can need it without
    // choosing it. soundFontSubsetName and MidiMusic::loadPresets add it too, which keeps their
    // sets equal.
    programs.set(0);
    // A FIFO or a device would hold the reader; only a regular file is a soundfont.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "sfbk")
        return std::nullopt;
    // The top-level chunks; the preset tables must come last, behind the samples.
    const qint64 end = std::min<qint64>(file.size(), 8 + qint64(le32(riff.constData() + 4)));
    qint64 pos = 12;
    while (pos + 12 <= end) {
        if (!file.seek(pos))
            return std::nullopt;
        const QByteArray chunk = file.read(12);
        if (chunk.size() != 12)
            return std::nullopt;
        const qint64 size = le32(chunk.constData() + 4);
        if (size > end - pos - 8)
            return std::nullopt;
        if (chunk.startsWith("LIST") && chunk.mid(8, 4) == "pdta") {
            // The subset copies one unbroken range and puts the new tables behind it, so a chunk
            // after the tables would be lost.
            if (pos + 8 + size != end)
                return std::nullopt;
            const std::optional<std::array<Records, 9>> tables = readTables(file, pos + 8, size);
            if (!tables || !tablesConsistent(*tables))
                return std::nullopt;
            SoundFontSubset subset;
            subset.copiedBegin = 12;
            // The range stops before the old tables' "LIST". As it starts at 12 and the new header
            // is 12 bytes long, the samples keep their offsets.
            subset.copiedEnd = pos;
            subset.presetTables = subsetTables(*tables, programs);
            // The header is still empty here, so its 12 bytes are added; the 8 taken off are
            // "RIFF" and the size field, which the size does not count.
            subset.header = QByteArray("RIFF") + le32Bytes(std::uint32_t(subset.size() - 8 + 12)) +
                            QByteArray("sfbk");
            return subset;
        }
        // Chunks start at even offsets: one of 7 bytes takes 8 + 7 + 1 = 16.
        pos += 8 + size + (size & 1);
    }
    return std::nullopt;
}

QByteArray soundFontSubsetName(const QString& path, ProgramSet programs) {
    programs.set(0);
    QByteArray name(kNamePrefix);
    for (int digit = 0; digit < 32; ++digit) {
        int nibble = 0;
        for (int bit = 0; bit < 4; ++bit)
            nibble |= int(programs.test(std::size_t(digit * 4 + bit))) << bit;
        // A nibble is at most 15 and so gives one digit, which keeps the colon at the fixed place
        // openSubset expects. Programs 0 and 9 give 102 and then 29 zeros.
        name += QByteArray::number(nibble, 16);
    }
    // The path comes last and is taken whole, so colons inside it do no harm.
    return name + ':' + QFile::encodeName(path);
}

void addSoundFontSubsetLoader(fluid_synth_t* synth, fluid_settings_t* settings) {
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (!loader)
        return;
    fluid_sfloader_set_callbacks(loader, openSubset, readSubset, seekSubset, tellSubset,
                                 closeSubset);
    // From here the synthesizer owns the loader and deletes it with itself.
    fluid_synth_add_sfloader(synth, loader);
}
