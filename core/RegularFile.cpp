#include "RegularFile.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    // Opened without blocking, then looked at: a check before the open could be fooled by a
    // FIFO put there in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // Never more than the file holds: read() makes room for all it is asked for first.
    QByteArray bytes = file.read(qMin(maxBytes, qint64(status.st_size)));
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
