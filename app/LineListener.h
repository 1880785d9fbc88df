// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QSocketNotifier;

// Listens on a local socket for short messages: each connection sends one line, which gets the
// answer the given function makes of it, and is closed. A sender cannot make the program hold
// more than a short line: a longer one is dropped with its connection. When a connection cannot
// be taken (no file descriptor left), the listening goes on: the waiting connections stay
// queued and are taken a moment later.
class LineListener : public QObject {
  public:
    static constexpr int kMaxLine = 256; // bytes, its newline included
    static constexpr int kRetryMs = 500;

    using Answer = std::function<QByteArray(const QByteArray& line)>;

    explicit LineListener(Answer answer);
    ~LineListener() override;
    LineListener(const LineListener&) = delete;
    LineListener& operator=(const LineListener&) = delete;

    // Listens on the socket file at path, which only its owner may use. A socket file left
    // there by a program that crashed is replaced. False when it cannot listen.
    bool listen(const QString& path);

  private:
    void takeWaitingConnections();
    void answer(int connection);

    Answer answer_;
    QByteArray path_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer retry_;
};

// Sends one line to the listener on the socket file at path and returns its answer, a line,
// waiting no longer than the time given for the whole exchange; empty when no answer came.
QByteArray askOneLine(const QString& path, const QByteArray& line, int timeoutMs);
