// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineListener.h"

#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

LineListener::LineListener(Answer answer) : answer_(std::move(answer)) {
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { notifier_->setEnabled(true); });
}

LineListener::~LineListener() {
    if (fd_ < 0)
        return;
    ::close(fd_);
    ::unlink(path_.constData());
}

bool LineListener::listen(const QString& path) {
    path_ = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path_.isEmpty() || size_t(path_.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path_.constData(), size_t(path_.size()));
    struct stat left {};
    if (::lstat(path_.constData(), &left) == 0 && S_ISSOCK(left.st_mode))
        ::unlink(path_.constData());

    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return false;
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path_.constData(), S_IRWXU) != 0 || ::listen(fd_, SOMAXCONN) != 0) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    notifier_ = new QSocketNotifier(QSocketNotifier::Read, this);
    notifier_->setSocket(qintptr(fd_));
    connect(notifier_, &QSocketNotifier::activated, this, &LineListener::takeWaitingConnections);
    notifier_->setEnabled(true);
    return true;
}

void LineListener::takeWaitingConnections() {
    for (;;) {
        const int connection = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection >= 0) {
            answer(connection);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            // Out of file descriptors or memory: the connection waits in the queue, and the
            // socket would wake the program again at once.
            notifier_->setEnabled(false);
            retry_.start();
        }
        return;
    }
}

void LineListener::answer(int connection) {
    auto* socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(qintptr(connection))) {
        ::close(connection);
        delete socket;
        return;
    }
    socket->setReadBufferSize(kMaxLine);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (socket->canReadLine()) {
            socket->write(answer_(socket->readLine(kMaxLine + 1)));
            socket->disconnectFromServer();
        } else if (socket->bytesAvailable() >= kMaxLine) {
            socket->abort();
        }
    });
}
