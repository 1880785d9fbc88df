// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "Cue.h"

// Plays the game's sound cues. PlayCue returns at once; a new cue cuts off the one still
// sounding. A value outside the named cues plays a short default sound.
class CuePlayer {
  public:
    virtual ~CuePlayer() = default;
    virtual void PlayCue(Cue cue) = 0;
};

// The background music: opened once at start-up, played on the welcome screen, paused
// while a game runs. Play after the end of the song starts it from the beginning; Pause
// after the end does nothing.
class MusicPlayer {
  public:
    virtual ~MusicPlayer() = default;
    // Returns false when the song cannot be opened; the game then runs without music.
    virtual bool Open(const QString& path) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
};

// Switches all of the game's sound, music and cues, off and on. Nothing stops while it is
// off: the music plays on unheard and a cue starts as usual, only nobody hears it.
class SoundSwitch {
  public:
    virtual ~SoundSwitch() = default;
    virtual void setMuted(bool muted) = 0;
};
