// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of the sound module (see SoundModule.h).
#include "SoundModule.h"
#include "SoundOutput.h"

namespace {

class StartedSound : public SoundSystem {
  public:
    CuePlayer& cues() override { return output_.cues(); }
    MusicPlayer& music() override { return output_.music(); }
    SoundSwitch& soundSwitch() override { return output_.soundSwitch(); }

  private:
    SoundOutput output_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) SoundSystem* mirelo_make_sound_system() {
    return new StartedSound;
}
