// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioDevice.h"

#include <algorithm>
#include <cstring>

#include "MidiMusic.h"
#include "SoundLog.h"

AudioDevice::AudioDevice(MidiMusic& music, Clock::duration quietBeforeClosing)
    : music_(music), quietBeforeClosing_(quietBeforeClosing) {}

AudioDevice::~AudioDevice() {
    shutDown();
}

bool AudioDevice::openFirst(MidiFeed* feed) {
    std::lock_guard<std::mutex> guard(lock_);
    feed_ = feed;
    return openDevice();
}

void AudioDevice::adopt() {
    lastHeard_ = Clock::now();
    adopted_ = true;
    feed_->wake();
}

void AudioDevice::shutDown() {
    std::lock_guard<std::mutex> guard(lock_);
    adopted_ = false;
    shutDown_ = true;
    if (open_)
        closeDevice();
}

bool AudioDevice::openDevice() {
    // The exact format is asked for, so that the music hook can write 16-bit stereo; SDL
    // converts for hardware that wants something else.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        qCWarning(lcSound) << "no sound: the audio device does not open:" << Mix_GetError();
        return false;
    }
    int rate = kRate;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(CueChannels::kChannels);
    cues_.open(rate, format, channels);
    if (feed_)
        Mix_HookMusic(&MidiFeed::mixerHook, feed_);
    Mix_SetPostMix(&AudioDevice::PostMix, this);
    open_ = true;
    return true;
}

void AudioDevice::closeDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio(); // no more callbacks after this; waits for the device's last buffer
    cues_.release();
    open_ = false;
}

void AudioDevice::PostMix(void* self, Uint8* stream, int length) {
    if (static_cast<AudioDevice*>(self)->muted_.load())
        std::memset(stream, 0, std::size_t(length)); // silence in signed 16-bit samples
}

void AudioDevice::setMuted(bool muted) {
    muted_ = muted;
    if (adopted_ && feed_)
        feed_->wake();
}

void AudioDevice::PlayCue(Cue cue) {
    if (!adopted_)
        return; // the sound is still starting
    std::unique_lock<std::mutex> guard(lock_, std::try_to_lock);
    if (guard.owns_lock() && open_) {
        play(cue);
        return;
    }
    if (guard.owns_lock())
        guard.unlock();
    if (muted_ && !open_)
        return; // nobody would hear it, and the device need not open for it
    // The device is closed, or opening or closing just now: the feed's thread plays it.
    PendingCue& slot = pending_[CueChannels::channelOf(cue)];
    slot.cue = int(cue);
    slot.waiting = true;
    if (feed_)
        feed_->wake();
}

void AudioDevice::play(Cue cue) {
    const Clock::time_point end = Clock::now() + std::chrono::microseconds(cues_.play(cue));
    // The other channel's cue may sound on beyond this one's end.
    Clock::rep was = cuesEndAt_.load();
    while (was < end.time_since_epoch().count() &&
           !cuesEndAt_.compare_exchange_weak(was, end.time_since_epoch().count())) {
    }
}

void AudioDevice::playPending() {
    for (PendingCue& slot : pending_)
        if (slot.waiting.exchange(false))
            play(static_cast<Cue>(slot.cue.load()));
}

void AudioDevice::threadEnds() {
    SDL_TLSCleanup(); // SDL keeps per-thread data that only its own threads free
}

void AudioDevice::dropPending() {
    for (PendingCue& slot : pending_)
        slot.waiting = false;
}

void AudioDevice::followClock(Clock::time_point now) {
    if (!following_ || now <= followedUntil_)
        return;
    // Split where the last request came: before it, the song goes on as it went; after it,
    // with the request carried out (a pause while nobody listened stops it there).
    const Clock::time_point requested{std::chrono::duration_cast<Clock::duration>(
        std::chrono::nanoseconds(music_.lastRequestAt()))};
    const Clock::time_point split = std::clamp(requested, followedUntil_, now);
    auto frames = [](Clock::duration d) {
        // Longer than any song and its last notes; the count stays within an int.
        const auto bounded = std::min<Clock::duration>(d, std::chrono::hours(1));
        return int(std::chrono::duration_cast<std::chrono::microseconds>(bounded).count() * kRate /
                   1000000);
    };
    music_.followClock(frames(split - followedUntil_), frames(now - split));
    followedUntil_ = now;
    following_ = music_.wantsBlocks();
}

bool AudioDevice::tend(Clock::time_point& next) {
    if (shutDown_)
        return false;
    if (!adopted_)
        return true; // the start-up thread opens the device meanwhile; the song's start goes ahead
    const Clock::time_point now = Clock::now();
    const bool muted = muted_;
    if (!open_) {
        if (muted && !following_ && music_.wantsBlocks()) {
            following_ = true; // played while nobody listens
            followedUntil_ = now;
        }
        followClock(now);
        if (muted) {
            dropPending();
            return false;
        }
        const bool cueWaiting = pending_[0].waiting || pending_[1].waiting;
        if (!cueWaiting && !music_.wantsBlocks())
            return false; // nothing to be heard: sleep until asked
        std::lock_guard<std::mutex> guard(lock_);
        following_ = false;
        if (shutDown_ || !openDevice()) {
            dropPending();
            return false;
        }
        playPending();
        lastHeard_ = now;
        next = now + quietBeforeClosing_;
        return true;
    }
    if (pending_[0].waiting || pending_[1].waiting) { // came while the device was busy
        std::lock_guard<std::mutex> guard(lock_);
        playPending();
    }
    if (!muted) {
        const Clock::time_point cuesEnd{Clock::duration(cuesEndAt_.load())};
        lastHeard_ = std::max(lastHeard_, std::min(cuesEnd, now));
        if (music_.wantsBlocks())
            lastHeard_ = now;
    }
    if (now < lastHeard_ + quietBeforeClosing_) {
        next = lastHeard_ + quietBeforeClosing_;
        return true;
    }
    std::lock_guard<std::mutex> guard(lock_);
    // What the ring still holds was rendered ahead of the clock by that much.
    if (feed_) {
        following_ = music_.wantsBlocks();
        followedUntil_ = now + std::chrono::microseconds(std::int64_t(feed_->bufferedFrames()) *
                                                         1000000 / kRate);
        feed_->discard();
    }
    closeDevice();
    return false;
}
