// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

// What the game does with the signals the system sends it from outside. SIGTERM (a shutdown,
// kill) and SIGHUP (the session logging out) end the game through `end`, as "Beenden" does, so
// that it gives its data folder and its socket up. SIGXFSZ, sent when a save reaches the
// file-size limit (ulimit -f), is ignored: the save then fails as on a full disk and is refused
// with its box, and the old file stays whole. One at a time; the signals' earlier handling
// comes back with its end.
class ProcessSignals : public QObject {
  public:
    explicit ProcessSignals(std::function<void()> end);
    ~ProcessSignals() override;
    ProcessSignals(const ProcessSignals&) = delete;
    ProcessSignals& operator=(const ProcessSignals&) = delete;

  private:
    std::function<void()> end_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction before_[3]{};
};
