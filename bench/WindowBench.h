// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the benchmarks that drive the main window in their own process share: silent sound
// and message boxes, a data folder holding one word, and a window shown and exposed.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QWidget>
#include <QWindow>

#include "Dialogs.h"
#include "RandomSource.h"
#include "SoundPlayers.h"
#include "TForm1.h"
#include "WordTable.h"

namespace bench {

struct SilentCues : CuePlayer {
    void PlayCue(Cue) override {}
};

struct SilentMusic : MusicPlayer {
    bool Open(const QString&) override { return true; }
    void Play() override {}
    void Pause() override {}
};

struct SilentDialogs : Dialogs {
    bool ask(const QString&) override { return true; }
    void inform(const QString&) override {}
    void error(const QString&) override {}
};

// Writes WordData.dat with the one word and a hint, and Settings.dat with HelpMode 1 and
// LetterOrder 0; SilentGame's fixed seed lays the tiles out alike in every run. False when the
// folder cannot be written.
inline bool writeOneWordFolder(const QString& exeDir, const QString& word) {
    WordTable table{};
    table[1].Word.setText(word);
    table[1].Hint.setText(QStringLiteral("Was hier gespielt wird"));
    QFile words(exeDir + QStringLiteral("WordData.dat"));
    QFile settings(exeDir + QStringLiteral("Settings.dat"));
    if (!words.open(QIODevice::WriteOnly) || !settings.open(QIODevice::WriteOnly))
        return false;
    words.write(reinterpret_cast<const char*>(&table), sizeof table);
    settings.write(QByteArray("\x01\x00", 2));
    return true;
}

// The main window over a data folder, with silent sound and message boxes, made as the
// program makes it.
struct SilentGame {
    explicit SilentGame(const QString& exeDir)
        : form({cues, music, dialogs, random, exeDir, QString(), nullptr, {}}) {
        form.FormCreate();
    }
    SilentCues cues;
    SilentMusic music;
    SilentDialogs dialogs;
    RandomSource random{1};
    TForm1 form;
};

inline bool showAndWait(QWidget* window) {
    window->show();
    for (int i = 0; i < 1000 && !window->windowHandle()->isExposed(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
    return window->windowHandle()->isExposed();
}

} // namespace bench
