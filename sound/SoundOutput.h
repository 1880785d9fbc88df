// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <chrono>
#include <memory>

#include "SoundPlayers.h"

// The program's real sound: the cues and the background music mixed to the audio device.
// Without an audio device or soundfont everything stays silent and every call still
// returns at once.
//
// Opening the device, decoding the cues and starting the synthesizer take a while, so they
// run on a thread of their own, begun by the constructor. Until then the music takes its requests
// (it starts where they leave it) and a cue asked for is skipped, never waited for.
//
// After `quietBeforeClosing` in which nothing was heard the device closes, so that a
// silent game costs no processor time; the next cue or the music opens it again.
class SoundOutput {
  public:
    static constexpr std::chrono::milliseconds kQuietBeforeClosing{5000};

    explicit SoundOutput(std::chrono::milliseconds quietBeforeClosing = kQuietBeforeClosing);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    CuePlayer& cues();
    MusicPlayer& music();
    SoundSwitch& soundSwitch();
    // Whether the audio device opened; waits for the start-up to end.
    bool hasDevice();
    // Whether the device is open now (it closes when nothing has been heard for a while).
    bool isDeviceOpen() const;
    // Where the song is, in its ticks, as the feed last rendered or followed it.
    int musicPosition() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The General MIDI soundfont the music is played with, as the build was configured.
QString defaultSoundFontPath();
