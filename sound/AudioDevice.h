// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <mutex>

#include "CueChannels.h"
#include "MidiFeed.h"
#include "SoundPlayers.h"

class MidiMusic;

// The audio device, open while something sounds. SDL keeps the thread of an open device
// waking for every buffer, silent or not, and cannot pause it; so the device closes after a
// few seconds in which nothing was heard (sound switched off, or no music and no cue), and
// opens again for the next cue or for the music. The feed's thread opens and closes it
// (MidiFeed::Keeper), never the caller of PlayCue: a cue that finds the device closed is
// handed to that thread, which plays it as soon as the device is open again.
//
// While the sound is off and the device closed, the music's place follows the clock (the
// song is moved on unheard when the thread next wakes), so that the sound coming back finds
// it where it would have been.
class AudioDevice : public MidiFeed::Keeper, public CuePlayer, public SoundSwitch {
  public:
    using Clock = MidiFeed::Clock;
    static constexpr int kRate = 44100;
    // About 23 ms per buffer: a cue starts within a buffer of its call.
    static constexpr int kBufferFrames = 1024;

    AudioDevice(MidiMusic& music, Clock::duration quietBeforeClosing);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the device the first time, with the feed's music hooked in, on the start-up
    // thread while the feed's thread loads the instruments; false when there is no device.
    bool openFirst(MidiFeed* feed);
    // Hands the open device to the feed's thread from now on.
    void adopt();
    // Closes the device for good; it opens no more, and cues are skipped.
    void shutDown();
    bool isOpen() const { return open_.load(); }

    // MidiFeed::Keeper, on the feed's thread.
    bool tend(Clock::time_point& next) override;
    void threadEnds() override;
    // CuePlayer: any thread; never waits for the device to open.
    void PlayCue(Cue cue) override;
    // SoundSwitch: silences the finished mix; the device closes a few seconds later.
    void setMuted(bool muted) override;

  private:
    struct PendingCue {
        std::atomic<bool> waiting{false};
        std::atomic<int> cue{0};
    };
    bool openDevice();  // with lock_ held
    void closeDevice(); // with lock_ held
    void playPending(); // with lock_ held
    void play(Cue cue); // with lock_ held
    void dropPending();
    void followClock(Clock::time_point now);
    static void PostMix(void* self, Uint8* stream, int length);

    MidiMusic& music_;
    const Clock::duration quietBeforeClosing_;
    MidiFeed* feed_ = nullptr;
    CueChannels cues_; // under lock_

    // Held while the device opens or closes and while a cue is started on it.
    std::mutex lock_;
    std::atomic<bool> open_{false};
    std::atomic<bool> adopted_{false};
    std::atomic<bool> shutDown_{false};
    std::atomic<bool> muted_{false};
    // When the last cue started ends, in ticks of the clock.
    std::atomic<Clock::rep> cuesEndAt_{0};
    PendingCue pending_[CueChannels::kChannels];

    // The feed thread's own.
    Clock::time_point lastHeard_{};
    bool following_ = false; // the music moves on unheard while the device is closed
    Clock::time_point followedUntil_{};
};
