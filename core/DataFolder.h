// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

// Where the game keeps its word list, options and high scores.
//
// A copy of the game in a folder of its own that its player can write keeps them beside the
// executable. An installed copy, and a copy in a folder the player cannot write, give every
// player a folder of their own instead, filled at the first start with the word list and
// options that came with the game, never over files already there. If that folder cannot be
// made, the game plays on with the shipped files and problem says why, in the player's
// language. A folder of the player's that holds their word list but cannot be written is
// read as it is, and problem says that nothing is saved there.
struct DataFolder {
    QString dir;               // with its trailing separator
    bool besideProgram = true; // dir is the program's own folder
    QString problem;           // empty when dir is where the player's changes are kept
    // An installed copy that finds no folder of the player's plays on a copy of the shipped
    // files in here, which goes with the program.
    std::shared_ptr<QTemporaryDir> scratch;
};

// A copy of the game in a folder of its own (a build folder, a copy unpacked anywhere).
// exeDir and playerDir with or without their trailing separator; playerDir may be empty
// when the system names no folder for the player's data.
DataFolder chooseDataFolder(const QString& exeDir, const QString& playerDir);

// An installed copy: its shipped folder belongs to the install and is never written, nor
// even tried, whoever runs the game (root can write /usr, a player may own the prefix). The
// player's folder is chosen as above; where it cannot be used, the game plays on a copy of
// the shipped files in a temporary folder, which is gone when the game ends, and problem says
// that nothing is saved. Only when not even that folder can be made does dir name the shipped
// folder.
DataFolder chooseInstalledDataFolder(const QString& shippedDir, const QString& playerDir);

// The folder the system names for the player's own data of this program
// ($XDG_DATA_HOME/<program>, or ~/.local/share/<program>). A relative XDG_DATA_HOME is
// invalid by the XDG rules and is ignored: taken as it is, it would put the player's words
// under whatever folder the game was started from.
QString playerDataFolder();

// True when a file can be made in dir: tried for real, since permissions alone do not
// tell (a read-only mount, or root).
bool canWriteFolder(const QString& dir);
