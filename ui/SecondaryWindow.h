// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QHideEvent;
class QWidget;

// The secondary windows (the new-record dialog, the high-score window and the settings
// window) lock the main window while they are open; only their own button is meant to
// close them. Each holds the main window as a QPointer, so that it never touches a main
// window that is gone.

// Disables the main window and shows the window. The window stays a top-level window of
// its own, because a child of the main window would be disabled along with it; the main
// window only becomes its transient parent, so that clicking the locked main window
// cannot bury the window that holds the way out, and a task bar lists the game once. A
// window manager that activates the locked main window (a click on it) sees the
// activation handed on to the window, as a modal dialog's owner hands it on: what the
// player types then goes to the window that takes it.
void showLockingMainWindow(QWidget* window, QWidget* mainWindow);

// Whatever hides the window (its own button, a window manager's close, Alt+F4) must hand
// the main window back, or the game would sit disabled behind a window that is gone.
// Minimising is the exception: the windows have no minimised state of their own, so one
// minimised from outside comes straight back and the main window stays locked meanwhile;
// treating it as a close would throw away a record the player has not entered yet.
void releaseMainWindowOnHide(QWidget* window, QHideEvent* event, QWidget* mainWindow);
