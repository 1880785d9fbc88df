// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// A window manager that starts in the same moment as the game (an autostart entry, a session
// that restores its programs) can swallow the game's request to map its window: openbox, for
// one, takes the screen's root over and then loses a map request that comes during the next
// few milliseconds of its start-up. The window then exists and counts as shown, but nothing
// puts it on the screen, and Qt never asks again: a second show() of a shown window does
// nothing.

// Shows the window and, while the program starts, looks a few times, further and further
// apart, whether it has reached the screen; a window still not there (and not minimized) is
// hidden and shown again, which asks the window manager, running by then, once more.
void showOnScreen(QWidget* window);

// Shows a window that counts as shown but is not on the screen once more; true when it did.
// A window the window manager has minimized is on the screen as far as this goes.
bool showAgainIfOffScreen(QWidget* window);
