// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaveCue.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mpg123.h>

#include "Cue.h"

namespace {

// Each byte goes through uint8_t because plain char may be signed: a byte of 0x80 or more would
// otherwise be sign-extended and fill the upper bits with ones. The bytes 44 AC give 0xAC44, which
// is 44100.
std::uint16_t le16(const char* p) {
    return std::uint16_t(std::uint8_t(p[0]) | std::uint8_t(p[1]) << 8);
}

std::uint32_t le32(const char* p) {
    return std::uint32_t(le16(p)) | std::uint32_t(le16(p + 2)) << 16;
}

// The constant false lets a bool function report and give up in one return statement. Functions
// that return an optional call it for the message alone and then return nullopt themselves. A null
// error drops the text.
bool fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

// Where the chunks of interest lie inside the file.
struct WaveChunks {
    // These pointers lead into the caller's QByteArray and own nothing, so they hold only while
    // that array lives unchanged.
    const char* fmt = nullptr;
    std::uint32_t fmtSize = 0;
    const char* data = nullptr;
    std::uint32_t dataSize = 0;
    bool hasFact = false;
    std::uint32_t factSamples = 0;
};

// Walks the chunk list from header to header. Chunks may come in any order, unknown ones are
// stepped over, and a repeated one replaces the earlier. Success promises a data pointer and at
// least 16 format bytes, which readFormat reads without checking again.
bool findChunks(const QByteArray& file, WaveChunks& chunks, QString* error) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return fail(error, QStringLiteral("not a RIFF WAVE file"));
    // Trust the file's real size over the RIFF header's: some writers get that one wrong.
    const char* const begin = file.constData();
    const qint64 end = file.size();
    qint64 pos = 12;
    while (pos + 8 <= end) {
        const char* header = begin + pos;
        const std::uint32_t size = le32(header + 4);
        const qint64 body = pos + 8;
        // The size is compared with what is left, in 64 bits, so a huge value cannot wrap around.
        // The loop condition keeps end - body from being negative.
        if (size > end - body) {
            if (std::equal(header, header + 4, "data")) {
                // A cut-off data chunk: play what is there, as players do.
                chunks.data = begin + body;
                chunks.dataSize = std::uint32_t(end - body);
            }
            break;
        }
        if (std::equal(header, header + 4, "fmt ")) {
            chunks.fmt = begin + body;
            chunks.fmtSize = size;
        } else if (std::equal(header, header + 4, "data")) {
            chunks.data = begin + body;
            chunks.dataSize = size;
        } else if (std::equal(header, header + 4, "fact") && size >= 4) {
            chunks.hasFact = true;
            chunks.factSamples = le32(begin + body);
        }
        // A chunk of 5 bytes with its body at 20 ends at 25, so the next header is read at 26.
        pos = body + size + (size & 1); // chunks start on even offsets
    }
    if (!chunks.fmt || chunks.fmtSize < 16)
        return fail(error, QStringLiteral("no format chunk"));
    if (!chunks.data)
        return fail(error, QStringLiteral("no data chunk"));
    return true;
}

// Needs 16 readable bytes at fmt. The codec delay is the last field of a 30-byte block, at offset
// 28; with a shorter block or another tag it stays 0 and nothing is skipped later.
WaveFormat readFormat(const char* fmt, std::uint32_t size) {
    WaveFormat f;
    f.formatTag = le16(fmt);
    f.channels = le16(fmt + 2);
    f.sampleRate = le32(fmt + 4);
    f.bytesPerSecond = le32(fmt + 8);
    f.blockAlign = le16(fmt + 12);
    f.bitsPerSample = le16(fmt + 14);
    // MPEGLAYER3WAVEFORMAT: cbSize, wID, fdwFlags, nBlockSize, nFramesPerBlock, nCodecDelay.
    if (f.formatTag == kWaveMpegLayer3 && size >= 30)
        f.codecDelay = le16(fmt + 28);
    return f;
}

bool decodePcm(const WaveChunks& chunks, WaveCue& cue, QString* error) {
    const WaveFormat& f = cue.stored;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16)
        return fail(error, QStringLiteral("PCM with %1 bits per sample").arg(f.bitsPerSample));
    const int bytes = f.bitsPerSample / 8;
    // Rounds down to whole frames, so a partial one at the end is dropped: 11 bytes of 16-bit
    // stereo make 5 samples, then 2 frames, so 4 samples. Dividing by the channels relies on
    // decodeWave having refused 0.
    const std::uint32_t count = chunks.dataSize / bytes / f.channels * f.channels;
    cue.samples.resize(count);
    const char* p = chunks.data;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The factor 256 spreads 8 bits over the 16-bit range: 0 becomes -32768, 128 becomes 0 and
        // 255 becomes 32512.
        if (bytes == 1) // 8-bit WAVE samples are unsigned around 128
            cue.samples[i] = std::int16_t((int(std::uint8_t(p[i])) - 128) * 256);
        else
            cue.samples[i] = std::int16_t(le16(p + 2 * i));
    }
    cue.sampleRate = int(f.sampleRate);
    cue.channels = f.channels;
    return true;
}

// Lets unique_ptr release the decoder on every way out of decodeLayer3, the early failures
// included.
struct Mpg123Deleter {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

bool decodeLayer3(const WaveChunks& chunks, WaveCue& cue, QString* error) {
    int status = MPG123_OK;
    std::unique_ptr<mpg123_handle, Mpg123Deleter> handle(mpg123_new(nullptr, &status));
    if (!handle)
        return fail(error, QStringLiteral("no Layer-3 decoder: %1")
                               .arg(QString::fromUtf8(mpg123_plain_strerror(status))));
    mpg123_handle* h = handle.get();
    // The WAVE carries the delay and the length itself (codec delay, fact chunk), so the
    // decoder must hand over every frame's samples untrimmed.
    mpg123_param(h, MPG123_FLAGS, MPG123_QUIET, 0.0);
    // Clears the decoder's list of accepted output formats, so that only 16-bit samples at the
    // header's rate are allowed. The loop below reads the buffer as int16_t, and the cue is given
    // this rate, without any conversion.
    mpg123_format_none(h);
    const long rate = long(cue.stored.sampleRate);
    if (mpg123_format(h, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_open_feed(h) != MPG123_OK)
        return fail(error, QStringLiteral("Layer-3 decoder refuses %1 Hz").arg(rate));

    const auto* input = reinterpret_cast<const unsigned char*>(chunks.data);
    std::size_t inputLeft = chunks.dataSize;
    std::vector<std::int16_t> out;
    int channels = 0;
    unsigned char buffer[8192];
    // Every round either consumes input or yields samples; the cap only guards against a
    // decoder that would do neither on some hostile input.
    for (int round = 0; round < 100000; ++round) {
        std::size_t done = 0;
        status = mpg123_decode(h, input, inputLeft, buffer, sizeof buffer, &done);
        input = nullptr; // all input goes in with the first call
        inputLeft = 0;
        // The channel count is taken from the stream, not from the WAVE header. It stays 0 when
        // the decoder never announces a format, which the check after the loop turns into a
        // failure.
        if (status == MPG123_NEW_FORMAT) {
            long newRate = 0;
            int encoding = 0;
            mpg123_getformat(h, &newRate, &channels, &encoding);
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
        // done counts bytes, two to a sample. The samples are taken before the status is examined,
        // because a call that ends the loop may still have delivered some.
        out.insert(out.end(), samples, samples + done / 2);
        if (status == MPG123_ERR)
            return fail(error, QStringLiteral("broken Layer-3 data: %1")
                                   .arg(QString::fromUtf8(mpg123_strerror(h))));
        // With all input handed over in the first call, a request for more means that the data is
        // used up: this is the normal end.
        if (status == MPG123_NEED_MORE || status == MPG123_DONE)
            break;
    }
    if (channels <= 0 || out.empty())
        return fail(error, QStringLiteral("no Layer-3 frames"));

    // Drop the codec delay, then keep the sample count the fact chunk gives.
    const std::size_t frames = out.size() / channels;
    // Both limits count frames and are capped by what was decoded, so the iterators stay inside
    // out. With 3456 frames, a delay of 1393 and a fact count of 2000, skip is 1393, 2063 frames
    // remain and 2000 are kept.
    const std::size_t skip = std::min<std::size_t>(cue.stored.codecDelay, frames);
    std::size_t keep = frames - skip;
    if (chunks.hasFact)
        keep = std::min<std::size_t>(keep, cue.factSamples);
    cue.samples.assign(out.begin() + skip * channels, out.begin() + (skip + keep) * channels);
    cue.sampleRate = int(rate);
    cue.channels = channels;
    return true;
}

} // namespace

// The stored format must be filled in before decoding starts, since both decoders read it from the
// cue.
std::optional<WaveCue> decodeWave(const QByteArray& file, QString* error) {
    WaveChunks chunks;
    if (!findChunks(file, chunks, error))
        return std::nullopt;
    WaveCue cue;
    cue.stored = readFormat(chunks.fmt, chunks.fmtSize);
    cue.storedBytes = chunks.dataSize;
    // A fact count of 0 and a missing fact chunk look alike here, which is why decodeLayer3 asks
    // chunks.hasFact before it applies the limit.
    cue.factSamples = chunks.hasFact ? chunks.factSamples : 0;
    const WaveFormat& f = cue.stored;
    if (f.channels < 1 || f.channels > 2 || f.sampleRate < 1000 || f.sampleRate > 192000) {
        fail(error, QStringLiteral("%1 channels at %2 Hz").arg(f.channels).arg(f.sampleRate));
        return std::nullopt;
    }
    // Stays false for an unknown format tag, where fail only writes the message.
    bool ok = false;
    if (f.formatTag == kWavePcm)
        ok = decodePcm(chunks, cue, error);
    else if (f.formatTag == kWaveMpegLayer3)
        ok = decodeLayer3(chunks, cue, error);
    else
        fail(error, QStringLiteral("format tag 0x%1").arg(f.formatTag, 4, 16, QLatin1Char('0')));
    if (!ok)
        return std::nullopt;
    return cue;
}

std::optional<WaveCue> loadCue(int n, QString* error) {
    QFile file(n == cueNumber(Cue::KeyRefused) ? QStringLiteral(":/sounds/KeyRefused.wav")
                                               : QStringLiteral(":/sounds/Sound%1.wav").arg(n));
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("no embedded sound %1").arg(n));
        return std::nullopt;
    }
    // The file's bytes are a temporary that lasts until decodeWave returns; the cue has its own
    // samples by then.
    return decodeWave(file.readAll(), error);
}

WaveCue defaultCue(int sampleRate) {
    // Two soft sine tones a fifth apart, 60 ms each, with smooth ends.
    constexpr double kPi = 3.14159265358979323846;
    constexpr double kNoteSeconds = 0.06;
    // At 44100 Hz a note has 2646 frames and the blip 5292. The lower limit of 1 keeps the sample
    // buffer from being empty at a tiny rate.
    const int noteFrames = std::max(1, int(kNoteSeconds * sampleRate));
    WaveCue cue;
    cue.sampleRate = sampleRate;
    cue.channels = 1;
    cue.samples.resize(2 * std::size_t(noteFrames));
    const double freqs[2] = {660.0, 990.0};
    for (int note = 0; note < 2; ++note) {
        for (int i = 0; i < noteFrames; ++i) {
            const double t = double(i) / sampleRate;
            // Half a sine wave: 0 at the first frame, 1 in the middle and nearly 0 at the last, so
            // the two notes also join without a jump. With the factor 0.3 the peak is about 9830,
            // well within 16 bits.
            const double envelope = std::sin(kPi * i / noteFrames); // no clicks at the edges
            const double v = 0.3 * envelope * std::sin(2 * kPi * freqs[note] * t);
            cue.samples[std::size_t(note) * noteFrames + i] = std::int16_t(std::lround(v * 32767));
        }
    }
    return cue;
}
