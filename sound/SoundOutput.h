#pragma once

#include <memory>

#include "SoundPlayers.h"

// The program's real sound: the cues and the background music mixed to the audio device.
// Without an audio device or soundfont everything stays silent and every call still
// returns at once.
class SoundOutput {
  public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    CuePlayer& cues();
    MusicPlayer& music();
    SoundSwitch& soundSwitch();
    bool hasDevice() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
