// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <bitset>
#include <vector>

#include "Cue.h"

// The cues on the mixer's channels: one channel that all numbered cues share, so that a new
// one cuts off the old, and one for the keyboard's refusal, so that a typist's tick never
// cuts off a cue. Slot 0 of the numbered cues is the default sound, for numbers without a
// cue.
//
// A cue is read from the program's resources and converted to the device's format when it
// is played, and its samples go when the next cue on its channel replaces it: the cues kept
// in the device's format took 1.4 MB (the 11 kHz cues four times their size), for sounds
// that play a few times a game. Reading and converting the longest takes well under a
// millisecond; the MPEG one decodes in about as long again.
//
// Every call needs the device open and the caller holding the lock that keeps it so.
class CueChannels {
  public:
    CueChannels() = default;
    ~CueChannels();
    CueChannels(const CueChannels&) = delete;
    CueChannels& operator=(const CueChannels&) = delete;

    // The device's format, as it opened.
    void open(int rate, Uint16 format, int channels);
    // Starts the cue on its channel, halting what that channel played; returns how long
    // it sounds, in microseconds (0: nothing plays).
    long long play(Cue cue);
    // Frees the samples of the last cues; the device has closed.
    void release();

    static constexpr int kChannels = 2;
    static int channelOf(Cue cue) { return cue == Cue::KeyRefused ? 1 : 0; }

  private:
    struct Playing {
        Mix_Chunk* chunk = nullptr;
        std::vector<Uint8> samples; // QuickLoad does not own them
    };

    int rate_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    std::array<Playing, kChannels> playing_;
    std::bitset<kLastCue + 2> warned_; // the cues whose failure was logged, refusal last
};
