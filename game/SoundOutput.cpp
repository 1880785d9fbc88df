// Placeholder until the real sound output lands: silent.
#include "game/SoundOutput.h"

namespace {
struct SilentCues : CuePlayer {
    void PlayCue(int) override {}
};
struct SilentMusic : MusicPlayer {
    // Reports success for any path, so a caller that tests the result, as FormCreate does, shows
    // no error.
    bool Open(const QString&) override { return true; }
    void Play() override {}
    void Pause() override {}
};
} // namespace

struct SoundOutput::Impl {
    SilentCues cues;
    SilentMusic music;
};

SoundOutput::SoundOutput() : impl_(std::make_unique<Impl>()) {}
// Defined where Impl is complete, since unique_ptr must be able to delete it.
SoundOutput::~SoundOutput() = default;
CuePlayer& SoundOutput::cues() { return impl_->cues; }
MusicPlayer& SoundOutput::music() { return impl_->music; }
bool SoundOutput::hasDevice() const { return false; }
