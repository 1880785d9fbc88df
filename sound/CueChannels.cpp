// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CueChannels.h"

#include <cstring>
#include <optional>

#include "SoundLog.h"
#include "WaveCue.h"

namespace {

// Converts a decoded cue into the device's sample format, channel count and rate.
std::vector<Uint8> convertForDevice(const WaveCue& cue, int rate, Uint16 format, int channels) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(cue.channels), cue.sampleRate, format,
                          Uint8(channels), rate) < 0)
        return {};
    const int bytes = int(cue.samples.size() * sizeof(std::int16_t));
    // SDL converts in place and may grow the data on the way, so the buffer gets len_mult times
    // the cue's bytes, the most room any step needs.
    std::vector<Uint8> buffer(std::size_t(bytes) * std::size_t(cvt.len_mult));
    std::memcpy(buffer.data(), cue.samples.data(), std::size_t(bytes));
    if (cvt.needed) {
        cvt.buf = buffer.data();
        cvt.len = bytes;
        if (SDL_ConvertAudio(&cvt) < 0)
            return {};
        // len_cvt is the size the conversion really reached; uncut, the cue would run on into
        // leftover working bytes.
        buffer.resize(std::size_t(cvt.len_cvt));
    } else {
        buffer.resize(std::size_t(bytes));
    }
    buffer.shrink_to_fit(); // the conversion's room to work in is no longer needed
    return buffer;
}

} // namespace

CueChannels::~CueChannels() {
    release();
}

void CueChannels::open(int rate, Uint16 format, int channels) {
    rate_ = rate;
    format_ = format;
    channels_ = channels;
}

long long CueChannels::play(Cue cue) {
    const int n = cueNumber(cue);
    const bool refusal = cue == Cue::KeyRefused;
    const bool numbered = refusal || (n >= kFirstCue && n <= kLastCue);
    // A place in warned_, so that a cue failing at every play is logged once: the refusal sits
    // behind the last number, and numbers outside the range share place 0.
    const std::size_t logged = refusal ? kLastCue + 1 : std::size_t(numbered ? n : 0);
    QString error;
    std::optional<WaveCue> decoded = numbered ? loadCue(n, &error) : defaultCue(rate_);
    if (!decoded) {
        if (!warned_[logged])
            qCWarning(lcSound) << "cue" << n << "does not decode:" << error;
        warned_[logged] = true;
        decoded = defaultCue(rate_);
    }
    Playing next;
    next.samples = convertForDevice(*decoded, rate_, format_, channels_);
    if (next.samples.empty()) {
        if (!warned_[logged])
            qCWarning(lcSound) << "cue" << n
                               << "cannot be converted for the audio device:" << SDL_GetError();
        warned_[logged] = true;
        return 0;
    }
    // The chunk points into next.samples without copying, so the two must live and move together.
    next.chunk = Mix_QuickLoad_RAW(next.samples.data(), Uint32(next.samples.size()));
    if (!next.chunk)
        return 0;
    const int channel = channelOf(cue);
    Mix_PlayChannel(channel, next.chunk, 0); // halts whatever this channel played
    Playing& slot = playing_[std::size_t(channel)];
    if (slot.chunk)
        Mix_FreeChunk(slot.chunk); // no longer on any channel
    // Moving a vector keeps its heap block where it is, so the chunk's pointer still holds; the
    // replaced samples are freed only here, after the channel has left them.
    slot = std::move(next);
    // For 16-bit stereo a frame is 4 bytes: 176400 bytes at 44100 Hz are 44100 frames, or 1000000
    // microseconds.
    const long long frameBytes = (SDL_AUDIO_BITSIZE(format_) / 8) * channels_;
    return frameBytes > 0 && rate_ > 0
               ? (long long)(slot.samples.size()) / frameBytes * 1000000 / rate_
               : 0;
}

void CueChannels::release() {
    for (Playing& p : playing_) {
        if (p.chunk)
            Mix_FreeChunk(p.chunk);
        // The emptied slot makes a second release harmless, as when the destructor follows a
        // closed device.
        p = Playing();
    }
}
