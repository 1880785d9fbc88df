// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The program's own folder, found from the executable's path as the system holds it, byte
// for byte. A name that is not valid UTF-8 (a byte 0xC4 from an old archive) cannot be held
// in a QString: the folder is then held open and reached as /proc/self/fd/N/. The current
// folder is never taken instead.
class ProgramFolder {
  public:
    // executable: the executable's path as raw bytes, as /proc/self/exe gives it.
    explicit ProgramFolder(const QByteArray& executable);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // The running program's executable as raw bytes; empty when the system does not tell.
    static QByteArray runningExecutable();

    // An absolute path with its trailing separator; empty when the folder cannot be found.
    QString path() const { return path_; }

  private:
    int fd_ = -1;
    QString path_;
};

// What the program ships with (the word list, the options and the music it starts from, and
// its sound module), and whether it is an installed copy. A copy in a folder of its own (the
// build folder, a copy unpacked anywhere) has it all beside the executable and keeps the
// player's data there when it can. An install has its own folders for it, found from the
// executable's folder by the layout that the install rules lay out (<prefix>/games or
// <prefix>/bin for the program, <prefix>/share/games/mirelo/ for the data,
// <prefix>/lib/games/mirelo/ for the module): those belong to the install, and the game
// never writes there. The layout is the mark of an install because nothing else could mark
// it: the build folder and its install hold the very same executable, and the folder beside
// the executable (/usr/games) is shared with every other game.
struct ProgramFiles {
    QString shippedDir;  // with its trailing separator; empty when the program's folder is
                         // unknown
    QString soundModule; // the sound module's path
    bool installed = false;
};

// exeDir: ProgramFolder::path().
ProgramFiles findProgramFiles(const QString& exeDir);
