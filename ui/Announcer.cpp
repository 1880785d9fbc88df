// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QTimer>

#include "Accessibility.h"

namespace {

// Sentences run on as they would be read: one that ends without its own mark gets a full stop.
QString joined(const QStringList& texts) {
    QString text;
    for (const QString& part : texts) {
        if (!text.isEmpty())
            text += text.endsWith(QLatin1Char('!')) || text.endsWith(QLatin1Char('.'))
                        ? QStringLiteral(" ")
                        : QStringLiteral(". ");
        text += part;
    }
    return text;
}

} // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1); // paints nothing
    setSpokenRole(this, QAccessible::Notification);
    hide();
}

void Announcer::say(const QString& text) {
    if (text.isEmpty())
        return;
    if (waiting_.isEmpty())
        QTimer::singleShot(0, this, &Announcer::speakWaiting);
    waiting_ << text;
}

void Announcer::speakWaiting() {
    const QString text = joined(waiting_);
    waiting_.clear();
    // Shown again, even with the same text: the screen reader speaks a notification when it
    // appears. It is hidden again at once, so that reading the window never meets it.
    hide();
    setAccessibleName(text);
    show();
    hide();
    emit saidAloud(text);
}
