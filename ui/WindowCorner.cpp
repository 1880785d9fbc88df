// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowCorner.h"

#include <QGuiApplication>
#include <QRect>
#include <QWidget>

namespace {

// Qt 6.4's own title bar on Wayland: 30 pixels above the client, 3 at either side.
constexpr QPoint kQtFrameCorner(3, 30);

} // namespace

QPoint outerCorner(const QRect& frame, const QRect& client, const QString& platformName) {
    if (frame == client && platformName.startsWith(QLatin1String("wayland")))
        return client.topLeft() - kQtFrameCorner;
    return frame.topLeft();
}

QPoint outerCorner(const QWidget* window) {
    return outerCorner(window->frameGeometry(), window->geometry(),
                       QGuiApplication::platformName());
}
