// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Dialogs.h"

class QWidget;

// The German message boxes, shown modal over the window that owns them: each window that
// asks has boxes of its own, so a box never stands over a locked window.
class MessageBoxes : public Dialogs {
  public:
    explicit MessageBoxes(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    bool ask(const QString& text) override;
    void inform(const QString& text) override;
    void error(const QString& text) override;

  private:
    QWidget* owner_;
};
