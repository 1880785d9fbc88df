// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InputRouting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Turns Enter and Return into Space for the one button it watches.
class EnterAsSpace : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Replaces both the press and the release, since a button goes down on one and clicks on the
    // other. The Space sent from here passes through this filter again and is let through by the
    // key test.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Enter on the number pad carries the keypad modifier, which a real Space does not.
        QKeyEvent space(event->type(), Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier,
                        QStringLiteral(" "), key->isAutoRepeat());
        QCoreApplication::sendEvent(watched, &space);
        // Qt offers an unaccepted key to the parent widget, so the original event has to carry the
        // button's answer.
        event->setAccepted(space.isAccepted());
        return true;
    }
};

} // namespace

void pressOnEnter(QAbstractButton* button) {
    button->installEventFilter(new EnterAsSpace(button));
}

void showTextFromStart(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}

RightReleaseRouter::RightReleaseRouter(QWidget* window) : QObject(window), window_(window) {
    // Filters the whole application, because the release may be addressed to any control in the
    // window.
    qApp->installEventFilter(this);
}

bool RightReleaseRouter::eventFilter(QObject* watched, QEvent* event) {
    // While routing_ is set, the release sent below passes straight through instead of being
    // routed again.
    if (routing_ || event->type() != QEvent::MouseButtonRelease || !watched->isWidgetType() ||
        !window_)
        return false;
    auto* release = static_cast<QMouseEvent*>(event);
    auto* receiver = static_cast<QWidget*>(watched);
    if (release->button() != Qt::RightButton || receiver->window() != window_)
        return false;
    const QPointF global = release->globalPosition();
    const QPoint at = window_->mapFromGlobal(global.toPoint());
    if (!window_->rect().contains(at))
        return true; // released over another window: none of this window's business
    // Skips controls that are transparent to the mouse, such as those turned off by
    // setControlEnabled. Null means the bare window surface.
    QWidget* target = window_->childAt(at);
    if (!target)
        target = window_;
    if (target == receiver)
        return false;
    // Only the local position changes: for a target at (100, 50) in the window, a release at (110,
    // 60) arrives as (10, 10).
    QMouseEvent routed(QEvent::MouseButtonRelease, target->mapFrom(window_.data(), QPointF(at)),
                       release->scenePosition(), global, release->button(), release->buttons(),
                       release->modifiers());
    routing_ = true;
    QCoreApplication::sendEvent(target, &routed);
    routing_ = false;
    return true;
}
