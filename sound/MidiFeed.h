// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <semaphore.h>
#include <thread>
#include <vector>

class MidiMusic;

// Renders the music ahead of the audio device on a thread of its own, into a ring that
// the device's callback only copies from.
//
// The device calls its callback with the mixer lock held, and starting a cue needs that
// lock. Rendering the synthesizer inside the callback would make every PlayCue that
// arrives meanwhile wait for it, and far longer when the machine is busy; copying keeps
// the lock for microseconds. The ring delays Pause by at most its length, and the song's
// position stays exact: the synthesizer just runs that far ahead.
//
// The thread sleeps whenever it has nothing to do: while the music plays it wakes once the
// device has taken two buffers out of the full ring, and renders them again; while the
// music is silent (stopped, paused, ended) it sleeps until something is asked of it (wake()).
class MidiFeed {
  public:
    static constexpr int kRingFrames = 4096;   // 93 ms at 44.1 kHz
    static constexpr int kRenderFrames = 1024; // rendered at a time, as the device asks
    // The renderer, once it has filled the ring, sleeps until there is room for this much:
    // it wakes for every second buffer the device takes, with 46 ms of music still ahead.
    static constexpr int kWakeRoomFrames = 2 * kRenderFrames;
    using Clock = std::chrono::steady_clock;

    // What the thread does besides rendering; here, keeping the audio device open while
    // something sounds. Called on the feed's thread when it starts and after every wake-up.
    class Keeper {
      public:
        virtual ~Keeper() = default;
        // Returns whether the music is to be rendered now (a device is there to hear it),
        // and sets `next` to when it wants to be called again without a wake-up (left
        // alone: not before the next one).
        virtual bool tend(Clock::time_point& next) = 0;
        // Called on the feed's thread as it ends.
        virtual void threadEnds() {}
    };

    // The renderer loads the soundfont, if one is given, before it renders anything.
    explicit MidiFeed(MidiMusic& music, QString soundFontPath = {}, Keeper* keeper = nullptr);
    ~MidiFeed();
    MidiFeed(const MidiFeed&) = delete;
    MidiFeed& operator=(const MidiFeed&) = delete;

    // Takes `frames` frames of 16-bit stereo out of the ring; silence where the renderer
    // has fallen behind or the music is silent. Never blocks: called by the audio device.
    void pull(std::int16_t* stereo, int frames);
    // The audio mixer's music hook: `feed` is a MidiFeed, `stream` 16-bit stereo.
    static void mixerHook(void* feed, unsigned char* stream, int bytes);

    // Wakes the thread: a request waits for it. Any thread; never blocks.
    void wake();
    // Forgets what the ring holds: the device that would have played it has closed. Only
    // on the feed's thread (from the keeper), with no device pulling.
    void discard();

    int bufferedFrames() const;
    // Frames the device asked for while the music sounded and the ring was empty.
    long long missedFrames() const { return missed_.load(); }

  private:
    void run();
    int room() const;
    void renderBlock(std::vector<std::int16_t>& block);
    void sleepUntil(Clock::time_point next);

    MidiMusic& music_;
    QString soundFontPath_;
    Keeper* keeper_;
    std::vector<std::int16_t> ring_; // interleaved stereo, kRingFrames frames
    // Frames written and read since the start; only the renderer moves written_, only the
    // device moves read_, so the two need no lock between them.
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint64_t> read_{0};
    std::atomic<long long> missed_{0};
    // Set by the renderer before it sleeps on a full ring, taken by the pull that makes
    // room: that pull, and only that one, wakes it. A semaphore keeps a wake-up that comes
    // before the sleep, and posting one takes no lock in the device's callback.
    std::atomic<bool> hungry_{false};
    std::atomic<bool> sounding_{false}; // the renderer has music to give
    std::atomic<bool> stopping_{false};
    sem_t wakeUp_;
    std::thread thread_;
};
