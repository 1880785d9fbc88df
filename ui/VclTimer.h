// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

// An interval timer with an Enabled switch. Enabling a running timer leaves its rhythm alone;
// disabling and enabling again starts a fresh period. A held timer keeps its Enabled switch
// but does not tick; let go, it starts a fresh period if enabled.
class VclTimer : public QObject {
    Q_OBJECT

  public:
    VclTimer(int interval, std::function<void()> onTimer, QObject* parent = nullptr);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Stops the ticks without changing Enabled (while nobody can see what they draw).
    void setHeld(bool held);
    bool isHeld() const { return held_; }
    int Interval() const { return timer_.interval(); }
    // Milliseconds to the next tick; -1 when disabled or held.
    int remainingTime() const { return timer_.remainingTime(); }
    // A new interval restarts a running timer; the same interval changes nothing.
    void setInterval(int interval);
    // Runs the handler as a tick does; tests drive the timers with it.
    void tick() { onTimer_(); }

  private:
    bool enabled_ = false;
    bool held_ = false;
    QTimer timer_;
    std::function<void()> onTimer_;
};
