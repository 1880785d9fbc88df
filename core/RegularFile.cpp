// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegularFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DataLog.h"

namespace {

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("no regular file");
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    // Opened without blocking, then looked at: a check before the open could be fooled by a
    // FIFO put there in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error != ENOENT)
            qCWarning(lcData).noquote() << "cannot read" << path << "-" << std::strerror(error);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        qCWarning(lcData).noquote() << "cannot read" << path << "- it is" << kindOf(status.st_mode);
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        qCWarning(lcData).noquote() << "cannot read" << path << "-" << file.errorString();
        ::close(fd);
        return std::nullopt;
    }
    // Never more than the file holds: read() makes room for all it is asked for first.
    QByteArray bytes = file.read(qMin(maxBytes, qint64(status.st_size)));
    if (file.error() != QFileDevice::NoError) {
        qCWarning(lcData).noquote() << "cannot read" << path << "-" << file.errorString();
        return std::nullopt;
    }
    return bytes;
}
