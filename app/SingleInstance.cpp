// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr char kBringToFront[] = "front\n";
constexpr char kActivationToken[] = "token "; // a line before kBringToFront, with the token
constexpr char kTokenProperty[] = "activationToken";
constexpr int kAnswerMs = 1000; // for a game that listens, to take the message

// An xdg-activation token as a launcher hands it on: printable ASCII without spaces. Anything
// else is not passed on to the compositor.
bool isActivationToken(const QByteArray& token) {
    return !token.isEmpty() && token.size() <= 256 &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The socket's name: the data folder's real path as raw bytes (a link or a name that is not
// valid UTF-8 names the same folder as its target), in the player's runtime folder, which only
// the player can reach.
QString socketName(const QString& dataDir) {
    QByteArray folder = QFile::encodeName(QDir::cleanPath(dataDir));
    if (char* real = ::realpath(folder.constData(), nullptr)) {
        folder = real;
        std::free(real);
    }
    const QByteArray key = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex();
    // Without a runtime folder of the system's the socket goes to the temporary folder; its
    // name still says which data folder it stands for, and its permissions keep others out.
    const QString xdgRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString runtime = QDir::isAbsolutePath(xdgRuntime)
                                ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                : QDir::tempPath();
    return runtime + QStringLiteral("/mirelo-") + QLatin1String(key.left(24)) +
           QStringLiteral(".socket");
}

} // namespace

SingleInstance::SingleInstance(const QString& dataDir, int answerWaitMs)
    : lock_(dataDir + QLatin1String(kLockFileName)) {
    // The lock is held for the whole game: it must never count as stale for its age, only
    // when its game is gone.
    lock_.setStaleLockTime(0);
    const QString name = socketName(dataDir);
    // The running game may still be starting (not listening yet) or ending (the lock about to
    // be given up): try both again until the wait is over.
    const QDeadlineTimer deadline(answerWaitMs);
    for (;;) {
        if (lock_.tryLock(0)) {
            listen(name);
            outcome_ = Outcome::First;
            return;
        }
        if (lock_.error() != QLockFile::LockFailedError)
            return; // Unguarded
        if (tellRunningGame(name)) {
            outcome_ = Outcome::HandedOver;
            return;
        }
        if (deadline.hasExpired()) {
            outcome_ = Outcome::Unreachable;
            return;
        }
        QThread::msleep(50);
    }
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::onStartedAgain(std::function<void()> bringToFront) {
    bringToFront_ = std::move(bringToFront);
}

bool SingleInstance::listen(const QString& name) {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a game that crashed: the lock says no game listens on it any more.
    if (!server_->listen(name) && server_->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(name);
        server_->listen(name);
    }
    if (!server_->isListening())
        return false;
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket,
                             &QLocalSocket::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                while (socket->canReadLine()) {
                    const QByteArray line = socket->readLine();
                    if (line.startsWith(kActivationToken)) {
                        const QByteArray token = line.mid(qstrlen(kActivationToken)).chopped(1);
                        if (isActivationToken(token))
                            socket->setProperty(kTokenProperty, token);
                    } else if (line == kBringToFront && bringToFront_) {
                        activationToken_ = socket->property(kTokenProperty).toByteArray();
                        bringToFront_();
                        activationToken_.clear();
                    }
                }
            });
        }
    });
    return true;
}

bool SingleInstance::tellRunningGame(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kAnswerMs))
        return false;
    // The launcher's token lets a Wayland compositor bring the running game forward.
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (isActivationToken(token))
        socket.write(kActivationToken + token + '\n');
    socket.write(kBringToFront);
    const bool told = socket.waitForBytesWritten(kAnswerMs);
    socket.disconnectFromServer();
    return told;
}

void SingleInstance::release() {
    server_.reset();
    if (outcome_ == Outcome::First)
        lock_.unlock();
}
