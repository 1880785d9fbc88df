// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>

class QWidget;

// The two hand cursors of the game, with their hot spot at (7, 7).
struct GameCursors {
    QCursor crGrab;     // an open hand
    QCursor crGrabbing; // a closed hand
};

// Loads the cursors from the program's resources.
GameCursors loadGameCursors();

// Gives a window its cursor and shows it at once, wherever the pointer rests in it. Qt shows
// the cursor of the control it last found under the pointer, none at all when that control
// has been disabled meanwhile (as a tile is when it is picked up), and looks again only when
// the pointer moves; the window's own platform window is given the cursor straight away.
void showWindowCursor(QWidget* window, const QCursor& cursor);

// Where the hot spot (7, 7) of the small hand lies, along each axis, in the units the
// windowing platform of that name reads for a picture drawn at the scale pictureScale.
int cursorHotSpot(qreal pictureScale, const QString& platformName);
