// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Watches a window for its first paint and, once that frame is painted and handed to the
// screen, prints the machine's monotonic clock and ends the event loop. The parent that
// started the process reads the line and subtracts the moment it spawned it.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>

class FirstPaintReporter : public QObject {
    Q_OBJECT

  public:
    explicit FirstPaintReporter(QObject* window) : window_(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The window's paint event opens the frame; its children are painted and the
            // frame flushed in the same pass, so a zero timer fires after all of it.
            QTimer::singleShot(0, this, [] {
                timespec ts{};
                clock_gettime(CLOCK_MONOTONIC, &ts);
                std::printf("painted %lld.%09ld\n", static_cast<long long>(ts.tv_sec), ts.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

  private:
    QObject* window_;
    bool seen_ = false;
};
