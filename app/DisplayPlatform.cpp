// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayPlatform.h"

#include <QtGlobal>

// Picks the platform list purely from the three values passed in, while askForPlatform feeds it
// the process environment and writes a non-empty result back.
QByteArray platformToAskFor(const DisplayEnvironment& environment) {
    if (!environment.qpaPlatform.isEmpty() || environment.waylandDisplay.isEmpty() ||
        environment.x11Display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

void askForPlatform() {
    // qgetenv returns an empty array for an unset variable, so unset and set-but-empty count
    // alike.
    const QByteArray platform = platformToAskFor(
        {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")});
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
