// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;
class QWindow;

// What a Wayland compositor does to the game's windows, made harmless where Qt 6.4's Wayland
// platform would let it end or lock the game. Made once, after the application, and only on
// Qt's Wayland platform: X11 and the offscreen tests never see it.
//
// - Maximize. Where Qt draws the title bar itself (weston, mutter), it offers maximize on every
//   window, fixed size or not, and a compositor's own key maximizes too. Qt answers a maximized
//   configure of a fixed-size window with the window's own size, which weston treats as a
//   protocol error and ends the connection. So a fixed-size window there takes any size the
//   compositor gives (its maximum lifted, its minimum kept), and goes straight back to its own
//   size in the normal state: a maximize comes back as the window was, a fullscreen shows it
//   at its own size on the compositor's backdrop. Where the compositor draws the title bar
//   (KWin, sway) the window keeps its fixed size, so that sway floats it and KWin offers no
//   maximize.
// - Locking. Wayland tells no program that one of its windows was minimized, so a minimized
//   box or settings window would leave the main window locked behind it with nothing to bring
//   it back. Whenever the keyboard goes to a locked window, and at every press or key on one,
//   the window that locks it is raised and activated; a press carries the input serial that a
//   compositor (mutter, KWin) asks of an activation request. Only a minimize at Qt's own title
//   bar is told to the program: the locking window then comes straight back, mapped anew.
// - Polish where Qt draws the title bar: a window narrower than its title grows to show it,
//   and the title bar shows the arrow, not the game's hand.
class WaylandWindows : public QObject {
  public:
    explicit WaylandWindows(QObject* parent = nullptr);

    // Whether Qt's Wayland platform is the one running, and so whether to make this at all.
    static bool needed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void focusChanged(QWindow* focus);
    void watchPresses();
    void shown(QWidget* window);
    void keepOwnSize(QWidget* window);

    QTimer pressWatch_;
    quintptr serial_ = 0;
};

// The window a modal box or a locking window keeps the player in while `window` is locked: the
// open modal box, else a shown and enabled window whose transient parent is `window`; none
// while `window` is not locked.
QWidget* windowThatLocks(QWidget* window);

// The size a window keeps in the normal state, from its fixed size when it was first shown;
// empty for a window whose size may change.
QSize ownSize(const QWidget* window);
