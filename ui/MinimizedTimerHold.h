// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;
class VclTimer;

// Holds timers that only animate what a window shows while that window is minimized: an
// animation nobody sees would wake the processor twice a second for nothing. Shown again,
// each enabled timer takes up its rhythm with a fresh period. The timers' Enabled switches
// stay as the game sets them, so its steps see no difference.
class MinimizedTimerHold : public QObject {
  public:
    MinimizedTimerHold(QWidget* window, std::vector<VclTimer*> timers);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void follow();

    QWidget* window_;
    std::vector<QPointer<VclTimer>> timers_;
};
