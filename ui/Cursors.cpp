// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cursors.h"

#include <QPixmap>

#include "Pictures.h"

namespace {

// The hot spot (7, 7) is a pixel of the small hand. The windowing system takes a cursor's hot
// spot in the pixels of its picture (X11 does so, and does not scale either), so for the
// double-size hand it is (14, 14), the top left of the same spot.
QCursor loadCursor(const QString& resource, Qt::CursorShape fallback) {
    const QPixmap picture = loadPicture(resource);
    if (picture.isNull())
        return QCursor(fallback);
    const int hotSpot = qRound(7 * picture.devicePixelRatio());
    return QCursor(picture, hotSpot, hotSpot);
}

} // namespace

GameCursors loadGameCursors() {
    return {loadCursor(QStringLiteral(":/cursors/Grab.png"), Qt::OpenHandCursor),
            loadCursor(QStringLiteral(":/cursors/Grabbing.png"), Qt::ClosedHandCursor)};
}
