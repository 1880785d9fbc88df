// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MidiMusic.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fluidsynth.h>
#include <mutex>
#include <vector>

#include "MidiFile.h"
#include "SoundLog.h"

namespace {

// Loud enough to carry the welcome screen, quiet enough that the cues sound clearly over
// it and the mix does not clip at the song's fullest bars.
constexpr double kSynthGain = 0.55;
// How long the last notes and the reverb ring on after the song's final tick.
constexpr double kTailSeconds = 2.0;
// Long enough that a pause or a resume makes no click, short enough not to be heard as a fade.
constexpr double kFadeSeconds = 0.005;

// The word's layout: three bits of state, two of pending request, the rest the Open's number.
constexpr std::uint32_t kStateBits = 0x7;
constexpr std::uint32_t kPendingShift = 3;
constexpr std::uint32_t kPendingBits = 0x3;
constexpr std::uint32_t kGenerationShift = 5;
constexpr std::uint32_t kGenerationBits = ~std::uint32_t(0) >> kGenerationShift;

// Scales the first `frames` frames from silence up to full (`rising`) or down to silence,
// along half a cosine, which starts and ends without a bend.
void applyFade(std::int16_t* stereo, int frames, bool rising) {
    constexpr double kPi = 3.14159265358979323846;
    for (int i = 0; i < frames; ++i) {
        const double up = 0.5 - 0.5 * std::cos(kPi * (i + 0.5) / frames);
        const double gain = rising ? up : 1.0 - up;
        for (int c = 0; c < 2; ++c) {
            std::int16_t& s = stereo[2 * i + c];
            s = std::int16_t(std::lround(s * gain));
        }
    }
}

} // namespace

void MidiMusic::SettingsDeleter::operator()(fluid_settings_t* settings) const {
    delete_fluid_settings(settings);
}
void MidiMusic::SynthDeleter::operator()(fluid_synth_t* synth) const {
    delete_fluid_synth(synth);
}
void MidiMusic::PlayerDeleter::operator()(fluid_player_t* player) const {
    delete_fluid_player(player);
}

std::uint32_t MidiMusic::pack(Word w) {
    return std::uint32_t(w.state) | std::uint32_t(w.pending) << kPendingShift |
           w.generation << kGenerationShift;
}

MidiMusic::Word MidiMusic::unpack(std::uint32_t bits) {
    return {State(bits & kStateBits), Pending(bits >> kPendingShift & kPendingBits),
            bits >> kGenerationShift};
}

template <typename Change> bool MidiMusic::update(Change change) {
    std::uint32_t old = word_.load();
    for (;;) {
        Word w = unpack(old);
        if (!change(w))
            return false;
        if (word_.compare_exchange_weak(old, pack(w)))
            return true;
    }
}

MidiMusic::MidiMusic(int sampleRate, const QString& soundFontPath)
    : sampleRate_(sampleRate), fadeFrames_(std::max(1, int(kFadeSeconds * sampleRate))) {
    if (!soundFontPath.isEmpty())
        loadSoundFont(soundFontPath);
}

MidiMusic::~MidiMusic() {
    delete newSong_.load();
}

bool MidiMusic::startSynth() {
    if (synth_ || synthFailed_)
        return bool(synth_);
    synthFailed_ = true; // until it is done
    // The synthesizer renders into the game's own buffer and plays through none of
    // FluidSynth's audio drivers. Left to itself, making the settings would set them all up,
    // and SDL's asks SDL for its devices while the sound's start-up thread is starting SDL's
    // audio. The list is FluidSynth's own, made once and before any settings.
    static std::once_flag noAudioDrivers;
    std::call_once(noAudioDrivers, [] {
        const char* none[] = {nullptr};
        fluid_audio_driver_register(none);
    });
    settings_.reset(new_fluid_settings());
    if (!settings_) {
        qCWarning(lcSound) << "the synthesizer's settings cannot be created; no music";
        return false;
    }
    fluid_settings_t* s = settings_.get();
    fluid_settings_setnum(s, "synth.sample-rate", double(sampleRate_));
    fluid_settings_setnum(s, "synth.gain", kSynthGain);
    // The song never needs many voices; a low ceiling bounds the rendering time of a block,
    // and the memory the voices take.
    fluid_settings_setint(s, "synth.polyphony", 64);
    // Chorus adds little to this song and costs a good share of the rendering time.
    fluid_settings_setint(s, "synth.chorus.active", 0);
    // Pinning the samples in memory needs privileges the game does not have.
    fluid_settings_setint(s, "synth.lock-memory", 0);
    // Only the samples of the instruments the song plays are held in memory, not all of them.
    fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
    synth_.reset(new_fluid_synth(s));
    if (!synth_) {
        qCWarning(lcSound) << "the synthesizer cannot be started; no music";
        return false;
    }
    addSoundFontSubsetLoader(synth_.get(), s);
    synthFailed_ = false;
    return true;
}

void MidiMusic::loadSoundFont(const QString& path) {
    // The user-interface thread may go on opening and playing the song meanwhile: it only
    // ever changes the request word.
    if (!startSynth() || hasSoundFont_ || path.isEmpty())
        return;
    // A FIFO would hold the renderer in fluid_synth_sfload, and the program's end with it.
    if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) {
        qCWarning(lcSound) << "no soundfont at" << path << "- the music stays silent";
        return;
    }
    soundFontPath_ = path;
    // A soundfont that can be cut down waits for the song, which says what to keep; any
    // other is loaded whole, now.
    cuttable_ = MakeSoundFontSubset(path, ProgramSet()).has_value();
    if (cuttable_)
        hasSoundFont_ = true;
    else
        loadPresets(ProgramSet().set());
}

void MidiMusic::loadPresets(ProgramSet programs) {
    programs.set(0);
    if (soundFontPath_.isEmpty() || (soundFont_ >= 0 && (programs & ~fontPrograms_).none()))
        return;
    if (soundFont_ >= 0) { // another song with other instruments: this one's go
        fluid_synth_sfunload(synth_.get(), soundFont_, 0); // the load below resets the channels
        soundFont_ = -1;
    }
    const QByteArray name = cuttable_ ? soundFontSubsetName(soundFontPath_, programs)
                                      : QFile::encodeName(soundFontPath_);
    const int id = fluid_synth_sfload(synth_.get(), name.constData(), 1);
    fontPrograms_ = cuttable_ ? programs : ProgramSet().set();
    hasSoundFont_ = id != FLUID_FAILED;
    if (id == FLUID_FAILED)
        qCWarning(lcSound) << "the soundfont" << soundFontPath_
                           << "does not load - the music stays silent";
    else
        soundFont_ = id;
}

void MidiMusic::noteRequest() {
    lastRequestAt_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
}

bool MidiMusic::Open(const QString& path) {
    noteRequest();
    const QByteArray bytes = ReadSongFile(path).value_or(QByteArray());
    const std::optional<MidiSummary> song = ScanMidiFile(bytes);

    // Opening again closes the song that was open, even when the new one is no good. Only
    // this thread numbers the Opens; the song goes to the renderer before the word that
    // names it, so the renderer that reads the word finds its song.
    const std::uint32_t generation = (unpack(word_.load()).generation + 1) & kGenerationBits;
    delete newSong_.exchange(song ? new Song{bytes, song->programs, generation}
                                  : new Song{QByteArray(), {}, generation});
    length_ = song ? song->lengthTicks : 0;
    position_ = 0;
    update([&](Word& w) {
        w = {song ? State::Stopped : State::Closed, Pending::None, generation};
        return true;
    });
    return song.has_value();
}

void MidiMusic::Play() {
    noteRequest();
    update([](Word& w) {
        switch (w.state) {
        case State::Stopped:
            w.state = State::Playing;
            w.pending = Pending::Start;
            return true;
        case State::Paused:
            w.state = State::Playing; // rendering picks up where it stopped
            return true;
        case State::Ended:
            w.state = State::Playing;
            w.pending = Pending::Restart;
            return true;
        case State::Closed:
        case State::Playing:
            break;
        }
        return false;
    });
}

void MidiMusic::Pause() {
    // No rendering while paused, so the song and its sounding notes hold still; a pause of
    // a paused song resumes it.
    noteRequest();
    update([](Word& w) {
        if (w.state == State::Playing)
            w.state = State::Paused;
        else if (w.state == State::Paused)
            w.state = State::Playing;
        else
            return false;
        return true;
    });
}

void MidiMusic::rebuildPlayer(const Song& song) {
    if (player_) {
        player_.reset();
        fluid_synth_system_reset(synth_.get());
    }
    tailFrames_ = 0;
    totalTicks_ = 0;
    fadeIn_ = false;
    if (song.bytes.isEmpty())
        return;
    loadPresets(song.programs);
    player_.reset(new_fluid_player(synth_.get()));
    if (player_ && fluid_player_add_mem(player_.get(), song.bytes.constData(),
                                        size_t(song.bytes.size())) != FLUID_OK)
        player_.reset();
    if (!player_) {
        // A good file that the synthesizer cannot take stays silent.
        qCWarning(lcSound) << "the synthesizer does not take the song; no music";
        update([&](Word& w) {
            if (w.generation != songGeneration_)
                return false; // opened again meanwhile
            w.state = State::Closed;
            w.pending = Pending::None;
            return true;
        });
    }
}

// The synthesizer is touched only here, in render and in loadSoundFont, on the renderer's
// thread.
MidiMusic::Word MidiMusic::applyRequests() {
    if (const std::unique_ptr<Song> song{newSong_.exchange(nullptr)}) {
        songGeneration_ = song->generation;
        rebuildPlayer(*song);
    }
    Pending pending = Pending::None;
    update([&](Word& w) {
        if (w.generation != songGeneration_ || w.pending == Pending::None)
            return false;
        pending = w.pending;
        w.pending = Pending::None;
        return true;
    });
    if (player_ && pending == Pending::Start) {
        fluid_player_play(player_.get());
    } else if (player_ && pending == Pending::Restart) {
        // Played to its end: start again from the beginning, cutting off what still rings.
        fluid_synth_all_sounds_off(synth_.get(), -1);
        fluid_player_seek(player_.get(), 0);
        fluid_player_play(player_.get());
        tailFrames_ = 0;
    }
    return unpack(word_.load());
}

bool MidiMusic::songFinished() {
    if (!player_)
        return false;
    if (fluid_player_get_status(player_.get()) == FLUID_PLAYER_DONE)
        return true;
    // The player counts the length by walking every event of every track: once per song,
    // not once per block. Until the song is loaded it has no tracks and answers 0 at once.
    if (totalTicks_ <= 0)
        totalTicks_ = fluid_player_get_total_ticks(player_.get());
    return totalTicks_ > 0 && fluid_player_get_current_tick(player_.get()) >= totalTicks_;
}

void MidiMusic::publishPosition() {
    position_ = player_ ? fluid_player_get_current_tick(player_.get()) : 0;
}

void MidiMusic::render(std::int16_t* stereo, int frames) {
    if (frames <= 0)
        return;
    if (!startSynth()) {
        update([](Word& w) {
            if (w.state == State::Closed)
                return false;
            w.state = State::Closed; // no synthesizer: the song cannot be followed
            w.pending = Pending::None;
            return true;
        });
        delete newSong_.exchange(nullptr);
        std::memset(stereo, 0, sizeof(std::int16_t) * 2 * std::size_t(frames));
        return;
    }
    renderWith(stereo, frames, applyRequests());
}

void MidiMusic::renderWith(std::int16_t* stereo, int frames, Word w) {
    lastWord_ = w;
    const bool current = w.generation == songGeneration_; // else its song is still on the way
    const bool sounding =
        current && (w.state == State::Playing || (w.state == State::Ended && tailFrames_ > 0));
    auto synthesize = [&](int count) {
        fluid_synth_write_s16(synth_.get(), count, stereo, 0, 2, stereo, 1, 2);
        if (soundFont_ < 0) // the song moves on, but without instruments only dither comes out
            std::memset(stereo, 0, sizeof(std::int16_t) * 2 * std::size_t(count));
    };

    if (!sounding) {
        int faded = 0;
        if (wasSounding_ && current && w.state == State::Paused && player_) {
            // The block that would have been next, cut to a few milliseconds that fade out.
            faded = std::min(fadeFrames_, frames);
            synthesize(faded);
            applyFade(stereo, faded, false);
            fadeIn_ = true;
        }
        std::memset(stereo + 2 * faded, 0, sizeof(std::int16_t) * 2 * std::size_t(frames - faded));
        wasSounding_ = false;
        publishPosition();
        return;
    }
    synthesize(frames);
    if (fadeIn_) {
        applyFade(stereo, std::min(fadeFrames_, frames), true);
        fadeIn_ = false;
    }
    wasSounding_ = true;
    if (w.state == State::Ended) {
        tailFrames_ -= frames;
    } else if (songFinished() && update([&](Word& x) {
                   if (x.generation != songGeneration_ || x.state != State::Playing)
                       return false; // paused or opened again meanwhile: seen next block
                   x.state = State::Ended;
                   return true;
               })) {
        tailFrames_ = int(kTailSeconds * sampleRate_);
        lastWord_.state = State::Ended;
    }
    publishPosition();
}

bool MidiMusic::wantsBlocks() const {
    if (synthFailed_)
        return false;
    if (newSong_.load())
        return true;
    const Word w = unpack(word_.load());
    if (w.generation != songGeneration_ || w.pending != Pending::None)
        return true;
    switch (w.state) {
    case State::Playing:
        return true;
    case State::Ended:
        return tailFrames_ > 0;
    case State::Paused:
        return wasSounding_; // the fade-out
    case State::Closed:
    case State::Stopped:
        break;
    }
    return false;
}

void MidiMusic::followClock(int framesBefore, int framesAfter) {
    if (!synth_ || (framesBefore <= 0 && framesAfter <= 0))
        return;
    constexpr int kBlock = 1024;
    std::vector<std::int16_t> unheard(2 * kBlock);
    // Up to the requests: on as the last block went, whatever the word says now.
    const Word before = lastWord_;
    while (framesBefore > 0 && wasSounding_) {
        const int n = std::min(framesBefore, kBlock);
        renderWith(unheard.data(), n, before);
        framesBefore -= n;
    }
    while (framesAfter > 0 && wantsBlocks()) {
        const int n = std::min(framesAfter, kBlock);
        render(unheard.data(), n);
        framesAfter -= n;
    }
}

MidiMusic::State MidiMusic::state() const {
    return unpack(word_.load()).state;
}

int MidiMusic::position() const {
    return position_;
}

int MidiMusic::length() const {
    return length_;
}
