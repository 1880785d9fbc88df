// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// Which of Qt's windowing platforms the game asks for, before the application is made.
//
// On a Wayland desktop that also offers X11 (XWayland, as GNOME and KDE do) the game runs as
// an X11 program, unless the player named a platform in QT_QPA_PLATFORM: Qt 6.4's own title
// bar on Wayland offers buttons the game cannot keep from harm (maximizing the fixed-size main
// window ends the connection on weston; a minimized box leaves the main window locked on
// mutter), and mutter does not let a click on the locked main window hand the keyboard on to
// the window that locks it. Through XWayland the window manager draws the frame and the game
// behaves as on any X11 desktop. With Wayland alone, Qt goes on choosing Wayland.
struct DisplayEnvironment {
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM, the player's own choice
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray x11Display;     // DISPLAY
};

// The value for QT_QPA_PLATFORM, or an empty one to leave Qt's own choice alone. X11 comes
// first, Wayland after it for a desktop whose XWayland does not answer.
QByteArray platformToAskFor(const DisplayEnvironment& environment);

// Reads the environment and asks Qt for the platform platformToAskFor names, if any.
void askForPlatform();
