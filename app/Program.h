// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "DataFolder.h"

class TForm1;

// The whole program as it starts: the sound, the message boxes, chance seeded from the
// time of day and the main window are made, connected, and then started (the main window's
// FormCreate); the other three windows, sharing its game state, are made when first opened.
// The main window is not shown yet; the sound module is loaded after its first frame. The data
// files are beside the executable when its folder can be written, otherwise in the player's own
// folder (see DataFolder.h).
class Program {
  public:
    // soundModule: the path of the sound module (SoundModule.h); the game is silent without it.
    Program(const QString& exeDir, const QString& soundModule);
    // With the data folder chosen already (chooseDataFolder).
    Program(const QString& exeDir, const DataFolder& data, const QString& soundModule);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1& mainWindow();

    // Brings the main window to the front, restored if it was minimized, with the game's other
    // open windows and any message box still above it. On Wayland the compositor does so only
    // for the token of a launcher's (xdg-activation), which activationToken may hold.
    void bringToFront(const QByteArray& activationToken = {});

    // The player's own choices beyond the game's options (the sound switch), kept apart from
    // the game's files.
    static QString preferencesFile();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
