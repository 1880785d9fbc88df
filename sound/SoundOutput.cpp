// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "MidiFeed.h"
#include "MidiMusic.h"
#include "SoundLog.h"
#include "WaveCue.h"

namespace {

constexpr int kDeviceRate = 44100;
// About 23 ms per buffer: a cue starts within a buffer of its call.
constexpr int kBufferFrames = 1024;
constexpr int kCueChannel = 0; // the one channel all cues share, so a new one cuts the old
// The keyboard's refusal has a channel of its own: a typist's tick never cuts off a cue.
constexpr int kRefusalChannel = 1;

// Where a sound is kept: 0 the default sound, 1 to 11 the numbered cues, then the refusal.
constexpr int kRefusalSlot = kLastCue + 1;
constexpr int kSlots = kRefusalSlot + 1;

int slotOf(Cue cue) {
    if (cue == Cue::KeyRefused)
        return kRefusalSlot;
    const int n = CueNumber(cue);
    return n >= kFirstCue && n <= kLastCue ? n : 0;
}

// Converts a decoded cue into the device's sample format, channel count and rate.
std::vector<Uint8> convertForDevice(const WaveCue& cue, int rate, Uint16 format, int channels) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(cue.channels), cue.sampleRate, format,
                          Uint8(channels), rate) < 0)
        return {};
    const int bytes = int(cue.samples.size() * sizeof(std::int16_t));
    std::vector<Uint8> buffer(std::size_t(bytes) * std::size_t(cvt.len_mult));
    std::memcpy(buffer.data(), cue.samples.data(), std::size_t(bytes));
    if (cvt.needed) {
        cvt.buf = buffer.data();
        cvt.len = bytes;
        if (SDL_ConvertAudio(&cvt) < 0)
            return {};
        buffer.resize(std::size_t(cvt.len_cvt));
    } else {
        buffer.resize(std::size_t(bytes));
    }
    return buffer;
}

// The cues, kept in the device's format and played on one channel. Slot 0 holds the
// default sound, used for numbers without a cue. Each is decoded when it is first played:
// the decoded cues took more memory than the rest of the sound together, while the welcome
// screen sounds none of them. The longest decodes in about 3 ms, less than one buffer of the
// device, once per run. Until the device is open, a cue asked for is skipped.
class ChannelCues : public CuePlayer {
  public:
    // Called by the start-up thread once the device is open.
    void open(int rate, Uint16 format, int channels) {
        rate_ = rate;
        format_ = format;
        channels_ = channels;
        ready_.store(true, std::memory_order_release);
    }

    void unload() {
        for (Mix_Chunk*& chunk : chunks_) {
            if (chunk)
                Mix_FreeChunk(chunk); // the samples stay ours: QuickLoad does not own them
            chunk = nullptr;
        }
    }

    void PlayCue(Cue cue) override {
        if (!ready_.load(std::memory_order_acquire))
            return; // the sound is still starting
        Mix_Chunk* chunk = chunkOf(slotOf(cue));
        if (!chunk)
            chunk = chunkOf(0);
        if (chunk) // halts whatever this channel played
            Mix_PlayChannel(cue == Cue::KeyRefused ? kRefusalChannel : kCueChannel, chunk, 0);
    }

  private:
    // The slot's chunk, decoded at its first call; null where the cue does not decode.
    Mix_Chunk* chunkOf(int slot) {
        const std::size_t at = std::size_t(slot);
        if (tried_[at])
            return chunks_[at];
        tried_[at] = true;
        const int n = slot == kRefusalSlot ? CueNumber(Cue::KeyRefused) : slot;
        QString error;
        const std::optional<WaveCue> cue = n == 0 ? DefaultCue(rate_) : LoadCue(n, &error);
        std::vector<Uint8>& buffer = buffers_[at];
        if (!cue)
            qCWarning(lcSound) << "cue" << n << "does not decode:" << error;
        else if ((buffer = convertForDevice(*cue, rate_, format_, channels_)).empty())
            qCWarning(lcSound) << "cue" << n
                               << "cannot be converted for the audio device:" << SDL_GetError();
        if (!buffer.empty())
            chunks_[at] = Mix_QuickLoad_RAW(buffer.data(), Uint32(buffer.size()));
        return chunks_[at];
    }

    int rate_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    // Touched only by the thread that plays the cues, once the device is open.
    std::array<std::vector<Uint8>, kSlots> buffers_;
    std::array<Mix_Chunk*, kSlots> chunks_{};
    std::array<bool, kSlots> tried_{};
    std::atomic<bool> ready_{false};
};

// Silences the finished mix while the sound is switched off. Everything is still mixed, so
// the music's position and the cues run on exactly as if they were heard.
class MixSwitch : public SoundSwitch {
  public:
    void setMuted(bool muted) override { muted_.store(muted); }

    static void PostMix(void* self, Uint8* stream, int length) {
        if (static_cast<MixSwitch*>(self)->muted_.load())
            std::memset(stream, 0, std::size_t(length)); // silence in signed 16-bit samples
    }

  private:
    std::atomic<bool> muted_{false};
};

} // namespace

struct SoundOutput::Impl {
    // Takes the requests from the start; the synthesizer is set up by the feed's thread.
    MidiMusic music{kDeviceRate, QString()};
    ChannelCues cues;
    // Written by the start-up thread, read once it has been joined.
    bool audioStarted = false;
    bool deviceOpen = false;
    MixSwitch mixSwitch;
    std::unique_ptr<MidiFeed> feed; // renders the music outside the mixer's lock
    std::thread starter;

    Impl() {
        // SDL's audio brings up its event queue, which by default turns SIGINT and SIGTERM
        // into quit events that nobody here reads: the program could no longer be ended.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }

    void begin() {
        starter = std::thread([this] {
            startUp();
            SDL_TLSCleanup(); // SDL keeps per-thread data that only its own threads free
        });
    }

    void waitForStartUp() {
        if (starter.joinable())
            starter.join();
    }

    void startUp() {
        // The feed's thread sets the synthesizer up and loads the instruments, the longest
        // part, while the device opens; it renders the song's start into its ring meanwhile.
        feed = std::make_unique<MidiFeed>(music, defaultSoundFontPath());
        audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!audioStarted) {
            qCWarning(lcSound) << "no sound: SDL's audio does not start:" << SDL_GetError();
            feed.reset(); // silent game: the song is still opened and checked
            return;
        }
        // The exact format is asked for, so that the music hook can write 16-bit stereo;
        // SDL converts for hardware that wants something else.
        deviceOpen =
            Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
        if (!deviceOpen) {
            qCWarning(lcSound) << "no sound: the audio device does not open:" << Mix_GetError();
            feed.reset();
            return;
        }
        int rate = kDeviceRate;
        Uint16 format = AUDIO_S16SYS;
        int channels = 2;
        Mix_QuerySpec(&rate, &format, &channels);
        Mix_AllocateChannels(2); // the cues' channel and the refusal's
        cues.open(rate, format, channels);
        Mix_HookMusic(&MidiFeed::MixerHook, feed.get());
        Mix_SetPostMix(&MixSwitch::PostMix, &mixSwitch);
    }

    ~Impl() {
        if (starter.joinable())
            starter.join();
        if (deviceOpen) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_HookMusic(nullptr, nullptr);
            Mix_HaltChannel(-1);
            Mix_CloseAudio(); // no more callbacks after this
            cues.unload();
        }
        feed.reset();
        if (audioStarted)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

SoundOutput::SoundOutput() : impl_(std::make_unique<Impl>()) {
    impl_->begin();
}
SoundOutput::~SoundOutput() = default;
CuePlayer& SoundOutput::cues() {
    return impl_->cues;
}
MusicPlayer& SoundOutput::music() {
    return impl_->music;
}
SoundSwitch& SoundOutput::soundSwitch() {
    return impl_->mixSwitch;
}
bool SoundOutput::hasDevice() {
    impl_->waitForStartUp();
    return impl_->deviceOpen;
}

QString defaultSoundFontPath() {
    return QStringLiteral(MIRELO_SOUNDFONT);
}
