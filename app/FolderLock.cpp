// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderLock.h"

#include <QDebug>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FolderLock::FolderLock(const QString& path) : path_(QFile::encodeName(path)) {}

FolderLock::~FolderLock() {
    unlock();
}

FolderLock::Result FolderLock::tryLock() {
    if (fd_ >= 0)
        return Result::Taken;
    // A game that ends removes the file it held: a lock taken on it in that moment locks a
    // file no one else sees. Then the lock is taken again on the file of the name.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (!clearTheWay())
            return Result::Impossible;
        // Never through a link, and without waiting for a FIFO put there in the meantime.
        const int fd =
            ::open(path_.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO)
                continue; // something else came in its place: looked at once more
            return Result::Impossible;
        }
        struct stat locked {};
        if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Result::HeldByAGame : Result::Impossible;
        }
        struct stat named {};
        if (::lstat(path_.constData(), &named) == 0 && named.st_dev == locked.st_dev &&
            named.st_ino == locked.st_ino) {
            fd_ = fd;
            return Result::Taken;
        }
        ::close(fd);
    }
    return Result::HeldByAGame;
}

// The lock's file is the game's own: anything else of its name is no lock of a game, left by
// a mishap (a folder made by hand, a link restored from a backup, a FIFO).
bool FolderLock::clearTheWay() {
    struct stat found {};
    if (::lstat(path_.constData(), &found) != 0 || S_ISREG(found.st_mode))
        return true;
    const bool removed =
        S_ISDIR(found.st_mode) ? ::rmdir(path_.constData()) == 0 : ::unlink(path_.constData()) == 0;
    if (!removed && errno != ENOENT) {
        qWarning().noquote() << "cannot make the lock" << QFile::decodeName(path_) << "-"
                             << std::strerror(errno);
        return false;
    }
    return true;
}

void FolderLock::unlock() {
    if (fd_ < 0)
        return;
    // Removed while still held, so that no start takes the lock on a file about to go.
    ::unlink(path_.constData());
    ::close(fd_);
    fd_ = -1;
}
