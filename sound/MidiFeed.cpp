// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MidiFeed.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "MidiMusic.h"

namespace {

// Passes music from a renderer thread to the audio callback through a ring. run() adds blocks of
// 1024 frames and Pull() takes out what the device wants, each moving only its own counter. The
// counters keep growing: their difference is the fill level, and the remainder by 4096 is the
// place in the ring. Each release store pairs with an acquire load on the other side, so samples
// are in place before they are counted, and space is reused only after it has been read.
constexpr std::size_t kChannels = 2;
// The renderer also looks by itself this often, so a wake-up the device's signal missed
// costs a few milliseconds of ring, never a dropout.
constexpr auto kPollInterval = std::chrono::milliseconds(10);

} // namespace

// The thread starts run() at once, so thread_ has to stay the last member, initialised after all
// that run() uses.
MidiFeed::MidiFeed(MidiMusic& music, QString soundFontPath)
    : music_(music), soundFontPath_(std::move(soundFontPath)),
      ring_(std::size_t(kRingFrames) * kChannels), thread_([this] { run(); }) {}

MidiFeed::~MidiFeed() {
    {
        std::lock_guard<std::mutex> lock(wakeMutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void MidiFeed::run() {
    music_.loadSoundFont(soundFontPath_);
    std::vector<std::int16_t> block(std::size_t(kRenderFrames) * kChannels);
    std::unique_lock<std::mutex> lock(wakeMutex_);
    while (!stopping_) {
        const std::uint64_t written = written_.load(std::memory_order_relaxed);
        // With 5120 frames written and 2048 read, 3072 are waiting and 1024 are free, just enough
        // for one block.
        const std::uint64_t free = kRingFrames - (written - read_.load(std::memory_order_acquire));
        if (free < std::uint64_t(kRenderFrames)) {
            wake_.wait_for(lock, kPollInterval);
            continue;
        }
        // Rendering runs without the lock, so the destructor can set stopping_ meanwhile; the loop
        // sees it after this block.
        lock.unlock();
        music_.Render(block.data(), kRenderFrames);
        // Copy into the ring, in two parts where it wraps around.
        const std::size_t at = std::size_t(written % kRingFrames);
        const std::size_t first = std::min<std::size_t>(kRenderFrames, kRingFrames - at);
        std::memcpy(&ring_[at * kChannels], block.data(), first * kChannels * sizeof(std::int16_t));
        std::memcpy(ring_.data(), block.data() + first * kChannels,
                    (kRenderFrames - first) * kChannels * sizeof(std::int16_t));
        written_.store(written + kRenderFrames, std::memory_order_release);
        lock.lock();
    }
}

void MidiFeed::Pull(std::int16_t* stereo, int frames) {
    if (frames <= 0)
        return;
    const std::uint64_t read = read_.load(std::memory_order_relaxed);
    const std::uint64_t available = written_.load(std::memory_order_acquire) - read;
    const std::size_t take = std::size_t(std::min<std::uint64_t>(available, std::uint64_t(frames)));
    const std::size_t at = std::size_t(read % kRingFrames);
    // From place 3584, a request for 1024 frames takes 512 from the end of the ring and 512 from
    // its start.
    const std::size_t first = std::min<std::size_t>(take, kRingFrames - at);
    std::memcpy(stereo, &ring_[at * kChannels], first * kChannels * sizeof(std::int16_t));
    std::memcpy(stereo + first * kChannels, ring_.data(),
                (take - first) * kChannels * sizeof(std::int16_t));
    std::memset(stereo + take * kChannels, 0,
                (std::size_t(frames) - take) * kChannels * sizeof(std::int16_t));
    // Frames filled with silence are not counted as read, so after a gap the music goes on where
    // it stopped.
    read_.store(read + take, std::memory_order_release);
    if (take < std::size_t(frames))
        missed_ += frames - int(take);
    wake_.notify_one(); // no lock taken: the renderer's own polling covers a lost signal
}

void MidiFeed::MixerHook(void* feed, unsigned char* stream, int bytes) {
    // Two samples of two bytes: 4096 bytes are 1024 frames.
    constexpr int kFrameBytes = int(kChannels * sizeof(std::int16_t));
    static_cast<MidiFeed*>(feed)->Pull(reinterpret_cast<std::int16_t*>(stream),
                                       bytes / kFrameBytes);
}

int MidiFeed::bufferedFrames() const {
    return int(written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire));
}
