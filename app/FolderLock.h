// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The lock that keeps a second game off a data folder: the system's lock (flock) on a file
// of the folder. The system gives it up with the process that held it, however that ended,
// so no lock outlives its game: not after a crash, not after a power cut that left the file
// empty, not from another machine sharing the folder. Its file holds nothing, so a full disk
// takes it as well as any.
//
// Whatever else stands in the file's place (a link, a FIFO, an empty folder) is no game's lock
// and is removed; a folder with something in it is left as it is, and no lock is made.
class FolderLock {
  public:
    enum class Result {
        Taken,       // this process holds the lock now
        HeldByAGame, // a process that runs holds it
        Impossible,  // no lock can be made there (read-only, missing, a folder in the way)
    };

    explicit FolderLock(const QString& path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Result tryLock();
    // Removes the file and gives the lock up; nothing when it is not held.
    void unlock();

  private:
    bool clearTheWay();

    QByteArray path_;
    int fd_ = -1;
};
