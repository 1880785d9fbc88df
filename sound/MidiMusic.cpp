#include "MidiMusic.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <fluidsynth.h>

#include "MidiFile.h"

namespace {

// Loud enough to carry the welcome screen, quiet enough that the cues sound clearly over
// it and the mix does not clip at the song's fullest bars.
constexpr double kSynthGain = 0.55;
// How long the last notes and the reverb ring on after the song's final tick.
constexpr double kTailSeconds = 2.0;

} // namespace

MidiMusic::MidiMusic(int sampleRate, const QString& soundFontPath) : sampleRate_(sampleRate) {
    settings_ = new_fluid_settings();
    if (!settings_)
        return;
    fluid_settings_setnum(settings_, "synth.sample-rate", double(sampleRate));
    fluid_settings_setnum(settings_, "synth.gain", kSynthGain);
    // The song never needs many voices; a low ceiling bounds the rendering time of the
    // audio callback, which also delays every cue started meanwhile.
    fluid_settings_setint(settings_, "synth.polyphony", 64);
    // Chorus adds little to this song and costs a good share of the rendering time.
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    // Pinning the samples in memory needs privileges the game does not have.
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    // Only the instruments the song plays are held in memory, not the whole soundfont.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    synth_ = new_fluid_synth(settings_);
    loadSoundFont(soundFontPath);
}

void MidiMusic::loadSoundFont(const QString& path) {
    // The synthesizer guards itself, so the user-interface thread may go on opening and
    // playing the song meanwhile.
    if (!synth_ || soundFont_ >= 0 || path.isEmpty() || !QFileInfo(path).isReadable())
        return;
    const int id = fluid_synth_sfload(synth_, QFile::encodeName(path).constData(), 1);
    if (id != FLUID_FAILED)
        soundFont_ = id;
}

MidiMusic::~MidiMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (player_)
        delete_fluid_player(player_);
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

bool MidiMusic::Open(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    const std::optional<MidiSummary> song = ScanMidiFile(bytes);

    std::lock_guard<std::mutex> lock(mutex_);
    // Opening again closes the song that was open, even when the new one is no good.
    songChanged_ = true;
    song_.clear();
    pending_ = Pending::None;
    state_ = State::Closed;
    length_ = 0;
    if (!song || !synth_)
        return song.has_value();
    song_ = bytes;
    length_ = song->lengthTicks;
    state_ = State::Stopped;
    return true;
}

// The synthesizer is touched only here and in Render, on the renderer's thread: while it
// loads the soundfont it holds its own lock, and the user-interface thread must not wait.
void MidiMusic::applyRequests() {
    if (songChanged_) {
        songChanged_ = false;
        if (player_) {
            delete_fluid_player(player_);
            player_ = nullptr;
            fluid_synth_system_reset(synth_);
        }
        if (!song_.isEmpty()) {
            player_ = new_fluid_player(synth_);
            if (player_ && fluid_player_add_mem(player_, song_.constData(), size_t(song_.size())) !=
                               FLUID_OK) {
                delete_fluid_player(player_);
                player_ = nullptr;
            }
            if (!player_)
                state_ = State::Closed; // a good file that the synthesizer cannot take stays silent
        }
    }
    if (player_ && pending_ == Pending::Start) {
        fluid_player_play(player_);
    } else if (player_ && pending_ == Pending::Restart) {
        // Played to its end: start again from the beginning, cutting off what still rings.
        fluid_synth_all_sounds_off(synth_, -1);
        fluid_player_seek(player_, 0);
        fluid_player_play(player_);
    }
    pending_ = Pending::None;
}

void MidiMusic::Play() {
    std::lock_guard<std::mutex> lock(mutex_);
    switch (state_) {
    case State::Stopped:
        pending_ = Pending::Start;
        state_ = State::Playing;
        break;
    case State::Paused:
        state_ = State::Playing; // rendering picks up where it stopped
        break;
    case State::Ended:
        pending_ = Pending::Restart;
        tailFrames_ = 0;
        state_ = State::Playing;
        break;
    case State::Closed:
    case State::Playing:
        break;
    }
}

void MidiMusic::Pause() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ == State::Playing)
        state_ = State::Paused; // no rendering, so the song and its sounding notes hold still
    else if (state_ == State::Paused)
        state_ = State::Playing; // a pause of a paused song resumes it
}

bool MidiMusic::songFinished() const {
    if (!player_)
        return false;
    if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE)
        return true;
    const int total = fluid_player_get_total_ticks(player_); // 0 until the song is loaded
    return total > 0 && fluid_player_get_current_tick(player_) >= total;
}

void MidiMusic::Render(std::int16_t* stereo, int frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (synth_)
        applyRequests();
    const bool sounding = state_ == State::Playing || (state_ == State::Ended && tailFrames_ > 0);
    if (!sounding || frames <= 0) {
        std::memset(stereo, 0, sizeof(std::int16_t) * 2 * std::size_t(std::max(frames, 0)));
        return;
    }
    fluid_synth_write_s16(synth_, frames, stereo, 0, 2, stereo, 1, 2);
    if (soundFont_ < 0) // the song moves on, but without instruments only dither comes out
        std::memset(stereo, 0, sizeof(std::int16_t) * 2 * std::size_t(frames));
    if (state_ == State::Ended) {
        tailFrames_ -= frames;
    } else if (songFinished()) {
        state_ = State::Ended;
        tailFrames_ = int(kTailSeconds * sampleRate_);
    }
}

MidiMusic::State MidiMusic::state() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_;
}

int MidiMusic::position() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return player_ ? fluid_player_get_current_tick(player_) : 0;
}

int MidiMusic::length() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return length_;
}
