// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <fluidsynth/types.h>
#include <memory>

#include "SoundFontSubset.h"
#include "SoundPlayers.h"

// The background music: a MIDI song rendered by a software synthesizer. render runs on the
// thread that feeds the audio device (MidiFeed); every other method may be called from the
// user-interface thread meanwhile, and none of them ever waits for the renderer: a request
// is a change of one atomic word, which the renderer reads before each block.
//
// It behaves like the media player the game was designed around: the song plays once
// through; Pause keeps the position and a second Pause resumes; Play continues from the
// position, or, once the song has played to its end, starts it again from the beginning;
// Pause after the end does nothing. The sound fades out over a few milliseconds at a pause
// and in again at the resume, so that neither clicks.
class MidiMusic : public MusicPlayer {
  public:
    enum class State {
        Closed,  // nothing opened, or the last open failed
        Stopped, // opened, not played yet
        Playing,
        Paused,
        Ended, // played to its end
    };

    // The synthesizer is set up by the first loadSoundFont or render, so that a renderer
    // thread can take that work off the caller's. With a soundfont path given, it is set up
    // and the soundfont loaded here. Without a readable soundfont the song is still opened
    // and followed, just silently.
    MidiMusic(int sampleRate, const QString& soundFontPath);
    ~MidiMusic() override;
    MidiMusic(const MidiMusic&) = delete;
    MidiMusic& operator=(const MidiMusic&) = delete;

    bool Open(const QString& path) override;
    void Play() override;
    void Pause() override;

    // Writes `frames` frames of interleaved 16-bit stereo: the song while it plays (and the
    // ringing out of its last notes), silence otherwise. Called by the renderer thread.
    void render(std::int16_t* stereo, int frames);
    // Whether the next render has anything to do: a request to carry out, the song or its
    // last notes to play, a pause to fade out. Otherwise it would only write silence, and
    // the renderer may sleep. Renderer thread.
    bool wantsBlocks() const;
    // Moves the song on by `framesBefore` frames as the last block left it (sounding or
    // not), then by `framesAfter` more with the requests that came meanwhile carried out,
    // rendering nothing anyone hears: the song's place follows the clock while nobody
    // listens. Renderer thread.
    void followClock(int framesBefore, int framesAfter);
    // When the last Open, Play or Pause was asked, in nanoseconds of the steady clock.
    std::int64_t lastRequestAt() const { return lastRequestAt_.load(); }
    // Takes the soundfont. Its instruments are loaded when a song comes to the renderer, only
    // those the song can choose (SoundFontSubset); a soundfont that cannot be cut down is
    // loaded whole, here. The program does it on the renderer thread rather than while the
    // windows are being built.
    void loadSoundFont(const QString& path);

    State state() const;
    int position() const; // in ticks of the song, as of the last block rendered
    int length() const;   // in ticks of the song
    // Whether the soundfont loads (or, cut down to each song, will load: SoundFontSubset).
    bool hasSoundFont() const { return hasSoundFont_; }

    // Frames over which the sound fades out at a pause and in at the resume.
    int fadeFrames() const { return fadeFrames_; }

    struct SettingsDeleter {
        void operator()(fluid_settings_t* settings) const;
    };
    struct SynthDeleter {
        void operator()(fluid_synth_t* synth) const;
    };
    struct PlayerDeleter {
        void operator()(fluid_player_t* player) const;
    };

  private:
    // A song handed from Open to the renderer.
    struct Song {
        QByteArray bytes; // empty: close the song that was open
        ProgramSet programs;
        std::uint32_t generation = 0;
    };
    enum class Pending : std::uint32_t { None, Start, Restart };

    // The player's state, the request the renderer has still to carry out, and the number of
    // the Open they belong to, in one word, so that both threads change them together.
    struct Word {
        State state = State::Closed;
        Pending pending = Pending::None;
        std::uint32_t generation = 0;
    };
    static std::uint32_t pack(Word w);
    static Word unpack(std::uint32_t bits);
    // Sets the word to what `change` makes of it, retried while the other thread changes it
    // meanwhile; `change` returns false to leave the word alone.
    template <typename Change> bool update(Change change);

    bool startSynth();
    void loadPresets(ProgramSet programs);
    Word applyRequests();
    void rebuildPlayer(const Song& song);
    bool songFinished();
    void publishPosition();
    void renderWith(std::int16_t* stereo, int frames, Word w);
    void noteRequest();

    const int sampleRate_;
    const int fadeFrames_;
    std::atomic<std::uint32_t> word_{0};
    std::atomic<Song*> newSong_{nullptr}; // owned; taken over by the renderer
    std::atomic<int> length_{0};
    std::atomic<int> position_{0};
    std::atomic<int> soundFont_{-1}; // the loaded soundfont's number
    std::atomic<bool> hasSoundFont_{false};
    std::atomic<std::int64_t> lastRequestAt_{0};

    // The renderer's own: touched only by loadSoundFont and render.
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings_;
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth_;
    std::unique_ptr<fluid_player_t, PlayerDeleter> player_;
    QString soundFontPath_;
    bool cuttable_ = false;   // loaded as the song's subset, not whole
    ProgramSet fontPrograms_; // the programs whose presets the loaded soundfont holds
    bool synthFailed_ = false;
    std::uint32_t songGeneration_ = 0; // the Open whose song the player holds
    int totalTicks_ = 0;               // the song's length as the player counts it; 0: not yet
    Word lastWord_;                    // the word the last block was rendered with
    int tailFrames_ = 0;
    bool wasSounding_ = false; // the last block carried the song
    bool fadeIn_ = false;      // the next sounding block starts from a pause
};
