// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineListener.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <poll.h>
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

namespace {

// One connection to the listener: reads its line, sends the answer and closes. The
// connection is non-blocking; its end deletes this.
class Connection : public QObject {
  public:
    Connection(int fd, const LineListener::Answer& answer, QObject* parent)
        : QObject(parent), fd_(fd), answer_(answer), notifier_(fd, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Connection::read);
    }
    ~Connection() override { ::close(fd_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

  private:
    void read() {
        char bytes[LineListener::kMaxLine];
        const ssize_t n = ::recv(fd_, bytes, sizeof bytes - size_t(line_.size()), 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (n <= 0)
            return end(); // closed by the sender, or broken
        line_.append(bytes, n);
        const qsizetype newline = line_.indexOf('\n');
        if (newline >= 0) {
            // A short answer fits the empty send buffer of a new connection whole.
            const QByteArray reply = answer_(line_.left(newline + 1));
            (void)!::send(fd_, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
            return end();
        }
        if (line_.size() >= LineListener::kMaxLine)
            end(); // too long for a line of ours
    }
    void end() {
        notifier_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    const LineListener::Answer& answer_;
    QSocketNotifier notifier_;
    QByteArray line_;
};

} // namespace

void LineListener::answer(int connection) {
    new Connection(connection, answer_, this);
}

QByteArray askOneLine(const QString& path, const QByteArray& line, int timeoutMs) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return {};
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    // A listener whose queue is full keeps a connection waiting for room, as long as the
    // socket's send timeout lets it.
    const timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    const QDeadlineTimer deadline(timeoutMs);
    // Waits for the socket to be ready, at most until the deadline.
    const auto ready = [fd, &deadline](short events) {
        pollfd wanted{fd, events, 0};
        int n;
        do
            n = ::poll(&wanted, 1, int(deadline.remainingTime()));
        while (n < 0 && errno == EINTR);
        return n > 0 && (wanted.revents & events);
    };
    QByteArray answer;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ready(POLLOUT) &&
        ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) == line.size()) {
        while (!answer.endsWith('\n') && answer.size() < LineListener::kMaxLine && ready(POLLIN)) {
            char bytes[LineListener::kMaxLine];
            const ssize_t n = ::recv(fd, bytes, sizeof bytes - size_t(answer.size()), 0);
            if (n <= 0)
                break;
            answer.append(bytes, n);
        }
    }
    ::close(fd);
    return answer.endsWith('\n') ? answer : QByteArray();
}
