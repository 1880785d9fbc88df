// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MidiFeed.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <pthread.h>

#include "MidiMusic.h"

namespace {

constexpr std::size_t kChannels = 2;

} // namespace

MidiFeed::MidiFeed(MidiMusic& music, QString soundFontPath, Keeper* keeper)
    : music_(music), soundFontPath_(std::move(soundFontPath)), keeper_(keeper),
      ring_(std::size_t(kRingFrames) * kChannels) {
    // The semaphore comes before the thread, which may sleep on it as soon as it runs.
    sem_init(&wakeUp_, 0, 0);
    thread_ = std::thread([this] { run(); });
}

MidiFeed::~MidiFeed() {
    // The flag is set before the wake-up, so the woken thread finds it and leaves its loop; the
    // semaphore goes only after the join, when nobody can wait on it.
    stopping_ = true;
    wake();
    thread_.join();
    sem_destroy(&wakeUp_);
}

void MidiFeed::wake() {
    sem_post(&wakeUp_);
}

int MidiFeed::room() const {
    // Both counters only grow, and their difference is what the ring holds: 5120 written and 2048
    // read leave 3072 frames buffered and room for 1024.
    return kRingFrames - int(written_.load() - read_.load());
}

void MidiFeed::sleepUntil(Clock::time_point next) {
    if (next == Clock::time_point::max()) {
        while (sem_wait(&wakeUp_) != 0 && errno == EINTR) {
        }
        return;
    }
    // The steady clock is CLOCK_MONOTONIC on Linux.
    const auto since =
        std::chrono::duration_cast<std::chrono::nanoseconds>(next.time_since_epoch());
    timespec at{};
    // The deadline is a point in time, not a span, so a wait repeated after a signal does not grow
    // longer.
    at.tv_sec = time_t(since.count() / 1000000000);
    at.tv_nsec = long(since.count() % 1000000000);
    while (sem_clockwait(&wakeUp_, CLOCK_MONOTONIC, &at) != 0 && errno == EINTR) {
    }
}

void MidiFeed::run() {
    pthread_setname_np(pthread_self(), "mirelo-music");
    // Wake-ups posted while this loads stay counted in the semaphore, and the keeper is first
    // asked afterwards.
    music_.loadSoundFont(soundFontPath_);
    std::vector<std::int16_t> block(std::size_t(kRenderFrames) * kChannels);
    while (!stopping_) {
        Clock::time_point next = Clock::time_point::max();
        const bool heard = keeper_ ? keeper_->tend(next) : true;
        const bool wanted = heard && music_.wantsBlocks();
        sounding_ = wanted;
        if (wanted) {
            if (room() >= kRenderFrames) {
                renderBlock(block);
                continue;
            }
            // The flag goes up before the second look at the room. Raised after it, a pull in
            // between would find the flag down and post nothing, and the thread would sleep on
            // while the ring ran dry.
            hungry_ = true;
            if (room() >= kWakeRoomFrames) { // the device made room between the two looks
                hungry_ = false;
                continue;
            }
        }
        sleepUntil(next);
    }
    if (keeper_)
        keeper_->threadEnds();
}

void MidiFeed::renderBlock(std::vector<std::int16_t>& block) {
    const std::uint64_t written = written_.load(std::memory_order_relaxed);
    music_.render(block.data(), kRenderFrames);
    // Copy into the ring, in two parts where it wraps around.
    const std::size_t at = std::size_t(written % kRingFrames);
    // written_ grows by whole blocks of 1024 in a ring of 4096, so the second part is empty as
    // long as the ring's size is a multiple of the block's.
    const std::size_t first = std::min<std::size_t>(kRenderFrames, kRingFrames - at);
    std::memcpy(&ring_[at * kChannels], block.data(), first * kChannels * sizeof(std::int16_t));
    std::memcpy(ring_.data(), block.data() + first * kChannels,
                (kRenderFrames - first) * kChannels * sizeof(std::int16_t));
    // Stored after the copy, since this is what lets the device read the new frames.
    written_.store(written + kRenderFrames);
}

void MidiFeed::discard() {
    read_.store(written_.load());
}

void MidiFeed::pull(std::int16_t* stereo, int frames) {
    if (frames <= 0)
        return;
    const std::uint64_t read = read_.load(std::memory_order_relaxed);
    const std::uint64_t available = written_.load() - read;
    const std::size_t take = std::size_t(std::min<std::uint64_t>(available, std::uint64_t(frames)));
    const std::size_t at = std::size_t(read % kRingFrames);
    // Pulls can be of any length, so here the wrap does happen: 1024 frames from place 3584 come
    // as 512 from the end and 512 from the start.
    const std::size_t first = std::min<std::size_t>(take, kRingFrames - at);
    std::memcpy(stereo, &ring_[at * kChannels], first * kChannels * sizeof(std::int16_t));
    std::memcpy(stereo + first * kChannels, ring_.data(),
                (take - first) * kChannels * sizeof(std::int16_t));
    std::memset(stereo + take * kChannels, 0,
                (std::size_t(frames) - take) * kChannels * sizeof(std::int16_t));
    // This gives the frames back to the renderer to overwrite, so it must follow the copying.
    read_.store(read + take);
    if (take < std::size_t(frames) && sounding_)
        missed_ += frames - int(take);
    // From a full ring, a first pull of 1024 frames leaves too little room and the second reaches
    // 2048 and wakes the renderer. The exchange takes the flag down, so later pulls do not post
    // again.
    if (take > 0 && room() >= kWakeRoomFrames && hungry_.exchange(false))
        wake();
}

void MidiFeed::mixerHook(void* feed, unsigned char* stream, int bytes) {
    constexpr int kFrameBytes = int(kChannels * sizeof(std::int16_t));
    static_cast<MidiFeed*>(feed)->pull(reinterpret_cast<std::int16_t*>(stream),
                                       bytes / kFrameBytes);
}

int MidiFeed::bufferedFrames() const {
    return int(written_.load() - read_.load());
}
