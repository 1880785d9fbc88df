// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;
class QTimer;

// What the game does with the signals the system sends it from outside. SIGTERM (a shutdown,
// kill) and SIGHUP (the session logging out) end the game through `end`, as "Beenden" does, so
// that it gives its data folder and its socket up. SIGXFSZ, sent when a save reaches the
// file-size limit (ulimit -f), is ignored: the save then fails as on a full disk and is refused
// with its box, and the old file stays whole. One at a time; the signals' earlier handling
// comes back with its end.
//
// `end` is called again at every turn of the event loop until this object is gone: an end
// asked for while the program starts (in the loop of a start-up box, before the main loop
// runs) would otherwise be forgotten when the main loop begins.
class ProcessSignals : public QObject {
  public:
    explicit ProcessSignals(std::function<void()> end);
    ~ProcessSignals() override;
    ProcessSignals(const ProcessSignals&) = delete;
    ProcessSignals& operator=(const ProcessSignals&) = delete;

    // Holds SIGTERM and SIGHUP back from the first line of main until a ProcessSignals takes
    // them over, so that one sent while the program starts neither kills it nor is lost. Call it
    // before any thread is started: threads keep them held, and they reach the main thread.
    static void holdUntilHandled();
    // Lets them through with their earlier handling, for a start that ends before the game is
    // made.
    static void stopHolding();

  private:
    std::function<void()> end_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    QTimer* endAgain_ = nullptr;
    struct sigaction before_[3]{};
    sigset_t maskBefore_{};
};
