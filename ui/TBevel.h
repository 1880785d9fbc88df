// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QWidget>

#include "Accessibility.h"
#include "Controls.h"

// A raised box frame: a one-pixel line, light along the top and left edges and dark
// along the bottom and right. It only draws; the mouse passes through to what lies
// beneath, and a screen reader passes over it.
class TBevel : public QWidget {
    Q_OBJECT

  public:
    explicit TBevel(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        markAsDecoration(this);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRect frame = rect();
        drawBevel(painter, frame, Bevel::Raised, 1);
    }
};
