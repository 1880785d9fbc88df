#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "SoundPlayers.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

// The background music: a MIDI song rendered by a software synthesizer. Render runs on the
// thread that feeds the audio device (MidiFeed); every other method may be called from the
// user-interface thread meanwhile.
//
// It behaves like the media player the game was designed around: the song plays once
// through; Pause keeps the position and a second Pause resumes; Play continues from the
// position, or, once the song has played to its end, starts it again from the beginning;
// Pause after the end does nothing.
class MidiMusic : public MusicPlayer {
  public:
    enum class State {
        Closed,  // nothing opened, or the last open failed
        Stopped, // opened, not played yet
        Playing,
        Paused,
        Ended, // played to its end
    };

    // Without a readable soundfont the song is still opened and followed, just silently.
    MidiMusic(int sampleRate, const QString& soundFontPath);
    ~MidiMusic() override;
    MidiMusic(const MidiMusic&) = delete;
    MidiMusic& operator=(const MidiMusic&) = delete;

    bool Open(const QString& path) override;
    void Play() override;
    void Pause() override;

    // Writes `frames` frames of interleaved 16-bit stereo: the song while it plays (and the
    // ringing out of its last notes), silence otherwise. Called by the renderer thread.
    void Render(std::int16_t* stereo, int frames);
    // Loads the instruments. It takes a good part of a second, so the program does it on the
    // renderer thread rather than while the windows are being built.
    void loadSoundFont(const QString& path);

    State state() const;
    int position() const; // in ticks of the song
    int length() const;   // in ticks of the song
    bool hasSoundFont() const { return soundFont_ >= 0; }

  private:
    bool songFinished() const;
    void applyRequests();

    enum class Pending { None, Start, Restart };

    mutable std::mutex mutex_; // guards everything below against the audio thread
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::atomic<int> soundFont_{-1};
    int sampleRate_ = 0;
    State state_ = State::Closed;
    int length_ = 0;
    int tailFrames_ = 0;
    QByteArray song_;          // the opened song, handed to the synthesizer by Render
    bool songChanged_ = false; // Open ran since the last Render
    Pending pending_ =
        Pending::None; // still to render after the end, for the last notes to ring out
};
