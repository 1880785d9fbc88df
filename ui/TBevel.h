#pragma once

#include <QPainter>
#include <QWidget>

// A raised box frame: a one-pixel line, light along the top and left edges and dark
// along the bottom and right. It only draws; the mouse passes through to what lies
// beneath.
class TBevel : public QWidget {
  public:
    explicit TBevel(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect r = rect();
        painter.setPen(QColor(255, 255, 255));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(QColor(160, 160, 160));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
};
