// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The format block of a RIFF WAVE file, as stored.
struct WaveFormat {
    std::uint16_t formatTag = 0; // 1 = PCM, 0x0055 = MPEG Layer-3
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t codecDelay = 0; // Layer-3 only: samples the decoder puts before the sound
};

inline constexpr std::uint16_t kWavePcm = 0x0001;
inline constexpr std::uint16_t kWaveMpegLayer3 = 0x0055;

// A sound cue decoded to 16-bit signed samples at its own rate, ready to be converted to
// whatever the audio device wants.
struct WaveCue {
    WaveFormat stored;             // the format block of the file
    std::uint32_t storedBytes = 0; // size of the data chunk
    std::uint32_t factSamples = 0; // sample count from the fact chunk, 0 without one
    int sampleRate = 0;            // of the decoded samples
    int channels = 0;              // of the decoded samples, interleaved
    std::vector<std::int16_t> samples;

    int frames() const { return channels > 0 ? int(samples.size()) / channels : 0; }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

// Decodes a whole RIFF WAVE file: 8- or 16-bit PCM, or MPEG Layer-3 through libmpg123.
// Any other content (another format tag, a broken or cut-off file) gives no cue and the
// reason in *error.
std::optional<WaveCue> decodeWave(const QByteArray& file, QString* error = nullptr);

// The embedded cue n (":/sounds/Sound<n>.wav", or ":/sounds/KeyRefused.wav" for the number
// of Cue::KeyRefused), decoded; no cue for a number without one.
std::optional<WaveCue> loadCue(int n, QString* error = nullptr);

// The program's own default sound, played for a cue number without a cue: a short soft
// two-tone blip, made in code so that it cannot be missing.
WaveCue defaultCue(int sampleRate);
