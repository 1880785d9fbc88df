// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A sound module for the tests: every sound it makes writes what it is asked into one list,
// which a test reads through fake_sound_calls().
#include <QFileInfo>
#include <QStringList>

#include "SoundModule.h"

namespace {

QStringList& calls() {
    static QStringList list;
    return list;
}

class RecordingSound : public SoundSystem,
                       public CuePlayer,
                       public MusicPlayer,
                       public SoundSwitch {
  public:
    ~RecordingSound() override { calls() << QStringLiteral("ended"); }
    CuePlayer& cues() override { return *this; }
    MusicPlayer& music() override { return *this; }
    SoundSwitch& soundSwitch() override { return *this; }

    void PlayCue(Cue cue) override { calls() << QStringLiteral("cue %1").arg(int(cue)); }
    bool Open(const QString& path) override {
        calls() << QStringLiteral("open ") + QFileInfo(path).fileName();
        return true;
    }
    void Play() override { calls() << QStringLiteral("play"); }
    void Pause() override { calls() << QStringLiteral("pause"); }
    void setMuted(bool muted) override {
        calls() << (muted ? QStringLiteral("muted") : QStringLiteral("heard"));
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) SoundSystem* mirelo_make_sound_system() {
    calls() << QStringLiteral("made");
    return new RecordingSound;
}

extern "C" __attribute__((visibility("default"))) QStringList* fake_sound_calls() {
    return &calls();
}
