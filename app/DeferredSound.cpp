// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredSound.h"

#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

#include "MidiFile.h"

namespace {
// Puts a queue before a sound system that arrives late. Until load() is called, request() stores
// closures; load() replays them on the new system, and later ones run directly. After a failed
// load they are dropped. PlayCue() bypasses the queue, and Open() must also answer its caller at
// once.
Q_LOGGING_CATEGORY(lcSoundModule, "mirelo.sound")
}

DeferredSound::DeferredSound() = default;

DeferredSound::~DeferredSound() = default;

void DeferredSound::load(const QString& modulePath) {
    if (loadTried_)
        return;
    // Set before the attempt, so a failure is final too and request() stops queueing.
    loadTried_ = true;
    // The loader would wait forever on a FIFO in the module's place.
    if (const QFileInfo module(modulePath); module.exists() && !module.isFile()) {
        qCWarning(lcSoundModule) << "no sound:" << modulePath << "is no regular file";
        requests_.clear();
        return;
    }
    library_ = std::make_unique<QLibrary>(modulePath);
    const auto make = reinterpret_cast<MakeSoundSystem>(library_->resolve(kSoundModuleEntry));
    if (!make) {
        qCWarning(lcSoundModule) << "no sound:" << library_->errorString();
        requests_.clear();
        return;
    }
    sound_.reset(make());
    // sound_ is already set, so a request made during the replay would run directly and not grow
    // the vector being walked.
    for (const auto& what : requests_)
        what(*sound_);
    requests_.clear();
}

void DeferredSound::request(std::function<void(SoundSystem&)> what) {
    if (sound_)
        what(*sound_);
    else if (!loadTried_)
        requests_.push_back(std::move(what));
}

void DeferredSound::PlayCue(Cue cue) {
    if (sound_)
        sound_->cues().PlayCue(cue);
}

bool DeferredSound::Open(const QString& path) {
    if (sound_)
        return sound_->music().Open(path);
    // The result of a replayed Open() is lost; the caller gets the verdict of the scan below, even
    // after a failed load.
    request([path](SoundSystem& sound) { sound.music().Open(path); });
    const std::optional<QByteArray> song = ReadSongFile(path);
    return song && ScanMidiFile(*song).has_value();
}

void DeferredSound::Play() {
    request([](SoundSystem& sound) { sound.music().Play(); });
}

void DeferredSound::Pause() {
    request([](SoundSystem& sound) { sound.music().Pause(); });
}

void DeferredSound::setMuted(bool muted) {
    request([muted](SoundSystem& sound) { sound.soundSwitch().setMuted(muted); });
}
