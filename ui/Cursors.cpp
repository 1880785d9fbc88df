// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cursors.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include "Pictures.h"

namespace {

QCursor loadCursor(const QString& resource, Qt::CursorShape fallback) {
    const QPixmap picture = loadPicture(resource);
    if (picture.isNull())
        return QCursor(fallback);
    const int hotSpot = cursorHotSpot(picture.devicePixelRatio(), QGuiApplication::platformName());
    return QCursor(picture, hotSpot, hotSpot);
}

} // namespace

GameCursors loadGameCursors() {
    return {loadCursor(QStringLiteral(":/cursors/Grab.png"), Qt::OpenHandCursor),
            loadCursor(QStringLiteral(":/cursors/Grabbing.png"), Qt::ClosedHandCursor)};
}

// The hot spot (7, 7) is a pixel of the small hand. X11 takes a cursor's hot spot in the pixels of
// its picture, and does not scale it, so for the double-size hand it is (14, 14), the top left of
// the same spot. Qt's Wayland platform hands the hot spot on as it is given, and Wayland reads it
// in the window's logical pixels, where it stays (7, 7) at any scale.
int cursorHotSpot(qreal pictureScale, const QString& platformName) {
    if (platformName.startsWith(QLatin1String("wayland")))
        return 7;
    return qRound(7 * pictureScale);
}

void showWindowCursor(QWidget* window, const QCursor& cursor) {
    window->setCursor(cursor);
    if (QWindow* shown = window->windowHandle())
        shown->setCursor(cursor);
}
