// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VclTimer.h"

// Keeps the QTimer running just while enabled_ is true and held_ is false; the setters ignore a
// repeated value, so the current period runs on.
VclTimer::VclTimer(int interval, std::function<void()> onTimer, QObject* parent)
    : QObject(parent), onTimer_(std::move(onTimer)) {
    // Qt's default coarse timer may be 5% off, 25 ms in 500.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { onTimer_(); });
}

void VclTimer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // Enabling while held only records the switch; setHeld(false) starts the ticks later.
    if (enabled && !held_)
        timer_.start();
    else
        timer_.stop();
}

void VclTimer::setHeld(bool held) {
    if (held == held_)
        return;
    held_ = held;
    if (held)
        timer_.stop();
    else if (enabled_)
        timer_.start();
}

void VclTimer::setInterval(int interval) {
    if (interval != timer_.interval())
        timer_.setInterval(interval); // QTimer restarts an active timer here
}
