// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class MidiMusic;

// Renders the music ahead of the audio device on a thread of its own, into a ring that
// the device's callback only copies from.
//
// The device calls its callback with the mixer lock held, and starting a cue needs that
// lock. Rendering the synthesizer inside the callback would make every PlayCue that
// arrives meanwhile wait for it, and far longer when the machine is busy; copying keeps
// the lock for microseconds. The ring delays Play and Pause by at most its length, and
// the song's position stays exact: the synthesizer just runs that far ahead.
class MidiFeed {
  public:
    static constexpr int kRingFrames = 4096;   // 93 ms at 44.1 kHz
    static constexpr int kRenderFrames = 1024; // rendered at a time, as the device asks

    // The renderer loads the soundfont, if one is given, before it renders anything.
    explicit MidiFeed(MidiMusic& music, QString soundFontPath = {});
    ~MidiFeed();
    MidiFeed(const MidiFeed&) = delete;
    MidiFeed& operator=(const MidiFeed&) = delete;

    // Takes `frames` frames of 16-bit stereo out of the ring; silence where the renderer
    // has fallen behind. Never blocks: called by the audio device.
    void Pull(std::int16_t* stereo, int frames);
    // The audio mixer's music hook: `feed` is a MidiFeed, `stream` 16-bit stereo.
    static void MixerHook(void* feed, unsigned char* stream, int bytes);

    int bufferedFrames() const;
    long long missedFrames() const { return missed_.load(); }

  private:
    void run();

    MidiMusic& music_;
    QString soundFontPath_;
    std::vector<std::int16_t> ring_; // interleaved stereo, kRingFrames frames
    // Frames written and read since the start; only the renderer moves written_, only the
    // device moves read_, so the two need no lock between them.
    std::atomic<std::uint64_t> written_{0};
    std::atomic<std::uint64_t> read_{0};
    std::atomic<long long> missed_{0};

    std::mutex wakeMutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};
