// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "LineListener.h"

namespace {

constexpr char kBringToFront[] = "front\n";
constexpr char kBroughtToFront[] = "ok\n";
// A later start may add the launcher's activation token to its line: "front <token>\n".
constexpr char kBringToFrontWithToken[] = "front ";
constexpr int kAnswerMs = 1000; // for a game that listens, to take the message and answer

// The folder at path, made for the player alone if missing; empty when it is not the
// player's own (another user could have made it first) or cannot be made so.
QString ownFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return {};
    struct stat folder {};
    if (::lstat(name.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode) ||
        folder.st_uid != ::geteuid())
        return {};
    if ((folder.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(name.constData(), S_IRWXU) != 0)
        return {};
    return path;
}

// The player's runtime folder, which only the player can reach: the session's
// ($XDG_RUNTIME_DIR), or where there is none, runtime-<user> in the temporary folder, as Qt
// names it. Another user can make a file of any name in the temporary folder, a socket
// among them; in a folder of the player's own they can make nothing.
QString runtimeFolder() {
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(session) && !ownFolder(session).isEmpty())
        return session;
    const passwd* user = ::getpwuid(::geteuid());
    const QString userName = user ? QFile::decodeName(user->pw_name) : QString::number(::geteuid());
    return ownFolder(QDir::tempPath() + QStringLiteral("/runtime-") + userName);
}

// The longest token that fits the line a game reads.
constexpr int kMaxToken =
    LineListener::kMaxLine - int(sizeof kBringToFrontWithToken - 1) - 1; // and the newline

// An xdg-activation token as a launcher hands it on: printable ASCII without spaces. Anything
// else is not passed on to the compositor.
bool isActivationToken(const QByteArray& token) {
    return !token.isEmpty() && token.size() <= kMaxToken &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The socket's name: the data folder's real path as raw bytes (a link or a name that is not
// valid UTF-8 names the same folder as its target), in the player's runtime folder. Empty
// without a runtime folder.
QString socketName(const QString& dataDir) {
    const QString runtime = runtimeFolder();
    if (runtime.isEmpty())
        return {};
    QByteArray folder = QFile::encodeName(QDir::cleanPath(dataDir));
    if (char* real = ::realpath(folder.constData(), nullptr)) {
        folder = real;
        std::free(real);
    }
    const QByteArray key = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex();
    return runtime + QStringLiteral("/mirelo-") + QLatin1String(key.left(24)) +
           QStringLiteral(".socket");
}

} // namespace

SingleInstance::SingleInstance(const QString& dataDir, int answerWaitMs)
    : lock_(dataDir + QLatin1String(kLockFileName)) {
    const QString name = socketName(dataDir);
    // The running game may still be starting (not listening yet) or ending (the lock about to
    // be given up): try both again until the wait is over.
    const QDeadlineTimer deadline(answerWaitMs);
    for (;;) {
        const FolderLock::Result lock = lock_.tryLock();
        if (lock == FolderLock::Result::Taken) {
            if (!listen(name))
                qWarning().noquote()
                    << "cannot listen for later starts on" << (name.isEmpty() ? dataDir : name)
                    << "- a later start on this folder will say that a game runs on it";
            outcome_ = Outcome::First;
            return;
        }
        if (lock == FolderLock::Result::Impossible)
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
    if (name.isEmpty())
        return false;
    server_ = std::make_unique<LineListener>([this](const QByteArray& line) -> QByteArray {
        QByteArray token;
        if (line.startsWith(kBringToFrontWithToken) && line.endsWith('\n'))
            token = line.mid(qstrlen(kBringToFrontWithToken)).chopped(1);
        else if (line != kBringToFront)
            return {};
        if (!token.isEmpty() && !isActivationToken(token))
            return {};
        activationToken_ = token;
        if (bringToFront_)
            bringToFront_();
        activationToken_.clear();
        return kBroughtToFront;
    });
    if (server_->listen(name))
        return true;
    server_.reset();
    return false;
}

// Counts only the running game's answer: a game that is stopped or hung has its connection
// and message taken by the system all the same, and never shows.
bool SingleInstance::tellRunningGame(const QString& name) {
    if (name.isEmpty())
        return false;
    // The launcher's token lets a Wayland compositor bring the running game forward.
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    const QByteArray message =
        isActivationToken(token) ? kBringToFrontWithToken + token + '\n' : kBringToFront;
    return askOneLine(name, message, kAnswerMs) == kBroughtToFront;
}

void SingleInstance::release() {
    server_.reset();
    if (outcome_ == Outcome::First)
        lock_.unlock();
}
