// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundPlayers.h"

// The real sound lives in a module of its own (libmirelo-sound.so) that the program loads
// once its window is up, so that the sound libraries are loaded and linked after the first
// frame rather than before it. The module's one entry point, named kSoundModuleEntry, makes
// the sound and starts it.
class SoundSystem {
  public:
    virtual ~SoundSystem() = default;
    virtual CuePlayer& cues() = 0;
    virtual MusicPlayer& music() = 0;
    virtual SoundSwitch& soundSwitch() = 0;
};

using MakeSoundSystem = SoundSystem* (*)();
inline constexpr char kSoundModuleEntry[] = "mirelo_make_sound_system";
inline constexpr char kSoundModuleFile[] = "libmirelo-sound.so";
