// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MidiFile.h"

#include <algorithm>
#include <cstdint>

#include "DataLog.h"
#include "RegularFile.h"

namespace {

// MIDI files store numbers with the high byte first; each byte is widened to unsigned before the
// shift, so a high bit in the first one cannot overflow an int.
std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

int be16(const unsigned char* p) {
    return p[0] << 8 | p[1];
}

// Reads the events of one track; false when one of them is broken.
class TrackReader {
  public:
    TrackReader(const unsigned char* begin, const unsigned char* end) : p_(begin), end_(end) {}

    // Adds up the delta times to get the track's length and marks each program a program change
    // selects. The programs gather across tracks, and those met before a broken event stay set.
    bool read(int& lengthTicks, std::bitset<128>& programs) {
        std::int64_t ticks = 0;
        int runningStatus = 0;
        while (p_ < end_) {
            std::uint32_t delta = 0;
            if (!varLength(delta))
                return false;
            ticks += delta;
            // A delta has at most 28 bits, so the 64-bit sum cannot overflow before this check,
            // and the length fits an int at the end.
            if (ticks > INT32_MAX)
                return false;
            if (p_ >= end_)
                return false;
            int status = *p_;
            // A status byte has its high bit set. In 90 3C 40 10 3E 40 the second event, after its
            // delta of 10, starts with 3E and so takes over status 90.
            if (status & 0x80)
                ++p_;
            else if (runningStatus)
                status = runningStatus; // the byte is the first data byte
            else
                return false;

            if (status < 0xF0) {
                runningStatus = status;
                // Program change (C0) and channel pressure (D0) carry one data byte, the other
                // channel messages two.
                const int dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
                // Only a look at the program number; skip() below consumes the byte, and fails if
                // it is missing.
                if ((status & 0xF0) == 0xC0 && p_ < end_)
                    programs.set(*p_ & 0x7F);
                if (!skip(dataBytes))
                    return false;
            } else if (status == 0xF0 || status == 0xF7) { // system exclusive
                // Running status does not outlast this event: a data byte right after it makes the
                // track broken.
                runningStatus = 0;
                std::uint32_t size = 0;
                if (!varLength(size) || !skip(size))
                    return false;
            } else if (status == 0xFF) { // meta event
                runningStatus = 0;
                if (p_ >= end_)
                    return false;
                const int type = *p_++;
                std::uint32_t size = 0;
                if (!varLength(size) || !skip(size))
                    return false;
                if (type == 0x2F)
                    break; // end of track; anything behind it is ignored
            } else {
                return false; // real-time and system common messages do not occur in files
            }
        }
        // A track whose bytes run out between two events gets here too, so the end-of-track event
        // is not required.
        lengthTicks = int(ticks);
        return true;
    }

  private:
    // Seven bits to a byte, the highest first, with the high bit set on all but the last: 81 48
    // gives 1 * 128 + 72 = 200.
    bool varLength(std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (p_ >= end_)
                return false;
            const unsigned char byte = *p_++;
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return true;
        }
        return false; // longer than the four bytes the format allows
    }

    bool skip(std::uint32_t count) {
        // The count is compared with what is left, so p_ is never moved past end_.
        if (count > std::uint32_t(end_ - p_))
            return false;
        p_ += count;
        return true;
    }

    const unsigned char* p_;
    const unsigned char* end_;
};

} // namespace

std::optional<MidiSummary> ScanMidiFile(const QByteArray& file) {
    const auto* data = reinterpret_cast<const unsigned char*>(file.constData());
    const std::int64_t size = file.size();
    // 14 bytes are the tag, the size and the three 16-bit fields, so the reads below stay inside
    // the file.
    if (size < 14 || !file.startsWith("MThd"))
        return std::nullopt;
    const std::uint32_t headerSize = be32(data + 4);
    if (headerSize < 6 || headerSize > size - 8)
        return std::nullopt;

    MidiSummary summary;
    summary.format = be16(data + 8);
    const int declaredTracks = be16(data + 10);
    summary.division = be16(data + 12);
    if (summary.format > 2 || declaredTracks == 0 || summary.division == 0)
        return std::nullopt;

    // The declared header size counts, not the usual 6, so a longer header is stepped over whole.
    std::int64_t pos = 8 + std::int64_t(headerSize);
    // A file with fewer tracks than it declares still passes if it has at least one; chunks behind
    // the last declared track are not looked at.
    while (pos + 8 <= size && summary.tracks < declaredTracks) {
        const std::uint32_t chunkSize = be32(data + pos + 4);
        const std::int64_t body = pos + 8;
        if (chunkSize > size - body)
            return std::nullopt; // a track cut off by the end of the file
        if (std::equal(data + pos, data + pos + 4, "MTrk")) {
            int trackTicks = 0;
            if (!TrackReader(data + body, data + body + chunkSize)
                     .read(trackTicks, summary.programs))
                return std::nullopt;
            // The song is as long as its longest track, not the sum of them.
            summary.lengthTicks = std::max(summary.lengthTicks, trackTicks);
            ++summary.tracks;
        }
        pos = body + chunkSize; // chunks of other kinds are skipped
    }
    if (summary.tracks == 0)
        return std::nullopt;
    return summary;
}

std::optional<QByteArray> ReadSongFile(const QString& path) {
    // One byte beyond the limit is asked for, since a result capped at the limit itself would look
    // like a song that just fits.
    std::optional<QByteArray> song = readRegularFile(path, kMaxSongBytes + 1);
    if (song && song->size() > kMaxSongBytes) {
        qCWarning(lcData).noquote() << "cannot read" << path << "- a song larger than"
                                    << kMaxSongBytes << "bytes is refused";
        return std::nullopt;
    }
    return song;
}
