// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VclTimer.h"

// Forwards the timeouts of a QTimer to a stored handler; the timer starts out stopped, so nothing
// ticks until setEnabled(true).
VclTimer::VclTimer(int interval, std::function<void()> onTimer, QObject* parent)
    : QObject(parent), onTimer_(std::move(onTimer)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(interval);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { onTimer_(); });
}

void VclTimer::setEnabled(bool enabled) {
    // Calling start() on an active QTimer would begin its period again, delaying the next tick.
    if (enabled == timer_.isActive())
        return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void VclTimer::setInterval(int interval) {
    if (interval != timer_.interval())
        timer_.setInterval(interval); // QTimer restarts an active timer here
}
