// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MinimizedTimerHold.h"

#include <QEvent>
#include <QWidget>

#include "VclTimer.h"

// Passes the window's minimized state to the timers as their held flag, once at construction,
// since the window may already be minimized, and again on each state change.
MinimizedTimerHold::MinimizedTimerHold(QWidget* window, std::vector<VclTimer*> timers)
    : QObject(window), window_(window) {
    for (VclTimer* timer : timers)
        timers_.emplace_back(timer);
    window->installEventFilter(this);
    follow();
}

bool MinimizedTimerHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowStateChange)
        follow();
    return QObject::eventFilter(watched, event);
}

void MinimizedTimerHold::follow() {
    const bool minimized = window_->isMinimized();
    // A timer deleted before the window leaves a null QPointer, which is skipped.
    for (const QPointer<VclTimer>& timer : timers_)
        if (timer)
            timer->setHeld(minimized);
}
