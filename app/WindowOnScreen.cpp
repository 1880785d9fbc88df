// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowOnScreen.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// A window manager maps a new window within milliseconds; the first look leaves it ample time,
// and the last comes when even a slow desktop has started.
constexpr int kFirstLookMs = 250;
constexpr int kLastLookMs = 8000;

bool offScreen(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return window->isVisible() && handle && !handle->isExposed() && !window->isMinimized();
}

void lookAfter(QWidget* window, int delayMs) {
    QTimer::singleShot(delayMs, window, [window = QPointer<QWidget>(window), delayMs] {
        // Once on the screen, a later hiding is the player's or the window manager's.
        if (!window || !showAgainIfOffScreen(window))
            return;
        if (delayMs < kLastLookMs)
            lookAfter(window, delayMs * 2);
    });
}

} // namespace

void showOnScreen(QWidget* window) {
    window->show();
    lookAfter(window, kFirstLookMs);
}

bool showAgainIfOffScreen(QWidget* window) {
    if (!offScreen(window))
        return false;
    window->hide();
    window->show();
    return true;
}
