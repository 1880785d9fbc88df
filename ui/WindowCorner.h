// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

class QRect;
class QString;
class QWidget;

// The window's outer top-left corner on the screen, frame and caption included: what a point
// "from the window's corner" is measured from. Where a Wayland compositor draws the frame
// (KWin, sway), Qt learns nothing of it and its frame is the client area; the corner is then
// taken as if Qt's own title bar stood around the client, so that such a point lands at the
// same place over the window's content on every compositor, not a caption's height lower.
QPoint outerCorner(const QWidget* window);

// The same from the window's frame and client area on the screen, on the named platform.
QPoint outerCorner(const QRect& frame, const QRect& client, const QString& platformName);
