// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundOutput.h"

#include <SDL.h>
#include <atomic>
#include <thread>

#include "AudioDevice.h"
#include "MidiFeed.h"
#include "MidiMusic.h"
#include "SoundLog.h"

namespace {

// The music's requests, passed on to the song and to the feed's thread, which sleeps while
// the music is silent.
class WakingMusic : public MusicPlayer {
  public:
    WakingMusic(MidiMusic& music, const std::atomic<MidiFeed*>& feed)
        : music_(music), feed_(feed) {}
    bool Open(const QString& path) override {
        const bool opened = music_.Open(path);
        wake();
        return opened;
    }
    void Play() override {
        music_.Play();
        wake();
    }
    void Pause() override {
        music_.Pause();
        wake();
    }

  private:
    void wake() {
        if (MidiFeed* feed = feed_.load())
            feed->wake();
    }
    MidiMusic& music_;
    const std::atomic<MidiFeed*>& feed_;
};

} // namespace

struct SoundOutput::Impl {
    // Takes the requests from the start; the synthesizer is set up by the feed's thread.
    MidiMusic music{AudioDevice::kRate, QString()};
    AudioDevice device;
    std::atomic<MidiFeed*> awake{nullptr}; // the feed, once it keeps the device
    WakingMusic requests{music, awake};
    // Written by the start-up thread, read once it has been joined.
    bool audioStarted = false;
    bool deviceOpen = false;
    std::unique_ptr<MidiFeed> feed; // renders the music outside the mixer's lock
    std::thread starter;

    explicit Impl(std::chrono::milliseconds quietBeforeClosing)
        : device(music, quietBeforeClosing) {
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
        // SDL's audio first: the synthesizer's settings, made on the feed's thread, look at
        // SDL's audio devices, which must not be read while SDL sets them up.
        audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!audioStarted) {
            qCWarning(lcSound) << "no sound: SDL's audio does not start:" << SDL_GetError();
            return; // silent game: the song is still opened and checked
        }
        // The feed's thread sets the synthesizer up and loads the instruments, the longest
        // part, while the device opens; it renders the song's start into its ring meanwhile.
        feed = std::make_unique<MidiFeed>(music, defaultSoundFontPath(), &device);
        deviceOpen = device.openFirst(feed.get());
        if (!deviceOpen) {
            feed.reset();
            return;
        }
        device.adopt();
        awake = feed.get();
    }

    ~Impl() {
        if (starter.joinable())
            starter.join();
        awake = nullptr;
        device.shutDown(); // no more callbacks after this, and no new device
        feed.reset();
        if (audioStarted)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

SoundOutput::SoundOutput(std::chrono::milliseconds quietBeforeClosing)
    : impl_(std::make_unique<Impl>(quietBeforeClosing)) {
    impl_->begin();
}
SoundOutput::~SoundOutput() = default;
CuePlayer& SoundOutput::cues() {
    return impl_->device;
}
MusicPlayer& SoundOutput::music() {
    return impl_->requests;
}
SoundSwitch& SoundOutput::soundSwitch() {
    return impl_->device;
}
bool SoundOutput::hasDevice() {
    impl_->waitForStartUp();
    return impl_->deviceOpen;
}
bool SoundOutput::isDeviceOpen() const {
    return impl_->device.isOpen();
}
int SoundOutput::musicPosition() const {
    return impl_->music.position();
}

QString defaultSoundFontPath() {
    return QStringLiteral(MIRELO_SOUNDFONT);
}
