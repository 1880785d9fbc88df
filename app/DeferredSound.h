// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "SoundModule.h"

class QLibrary;

// The game's sound until the sound module is loaded, and the module's sound from then on.
// Before that, a cue is skipped (never waited for), and the music's requests and the sound
// switch are kept and handed on in their order when the module comes. A module that is
// missing or does not load leaves the game silent.
class DeferredSound : public CuePlayer, public MusicPlayer, public SoundSwitch {
  public:
    DeferredSound();
    ~DeferredSound() override;
    DeferredSound(const DeferredSound&) = delete;
    DeferredSound& operator=(const DeferredSound&) = delete;

    // Loads the module at the path and starts its sound, once; later calls do nothing.
    void load(const QString& modulePath);

    void PlayCue(Cue cue) override;
    // Whether the song can be played: checked here, so the answer comes at once.
    bool Open(const QString& path) override;
    void Play() override;
    void Pause() override;
    void setMuted(bool muted) override;

  private:
    void request(std::function<void(SoundSystem&)> what);

    bool loadTried_ = false;
    // The sound, made by the library, ends before the library object goes; the module itself
    // stays loaded to the program's end (QLibrary unloads only when asked to).
    std::unique_ptr<QLibrary> library_;
    std::unique_ptr<SoundSystem> sound_;
    std::vector<std::function<void(SoundSystem&)>> requests_;
};
