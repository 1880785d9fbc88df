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
