// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"

#include <QApplication>
#include <QTimer>

#include "Accessibility.h"

namespace {

constexpr int kWaitStepMs = 50;
constexpr int kMostWaitMs = 1000;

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

Notice::Notice(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1); // paints nothing
    setSpokenRole(this, QAccessible::Notification);
    hide();
}

void Notice::speak(const QString& text) {
    // Shown again, even with the same text: the screen reader speaks a notification when it
    // appears. It is hidden again at once, so that reading the window never meets it.
    hide();
    setAccessibleName(text);
    QWidget::show();
    hide();
}

Announcer::Announcer(QWidget* window) : QObject(window) {
    setObjectName(QStringLiteral("Announcer"));
    for (Notice*& voice : voices_)
        voice = new Notice(window);
}

void Announcer::say(const QString& text) {
    if (text.isEmpty())
        return;
    if (waiting_.isEmpty())
        QTimer::singleShot(0, this, &Announcer::speakWaiting);
    waiting_ << text;
}

void Announcer::speakWaiting() {
    // Right after a box closes no window of the game is active until the main window is
    // again, and the screen reader then tells the focus anew, which would cut the text off:
    // it waits for that, a second at most (the player may be in another program).
    if (QApplication::activeWindow() == nullptr && waitedMs_ < kMostWaitMs) {
        waitedMs_ += kWaitStepMs;
        QTimer::singleShot(kWaitStepMs, this, &Announcer::speakWaiting);
        return;
    }
    waitedMs_ = 0;
    spoken_ = joined(waiting_);
    waiting_.clear();
    voices_[static_cast<std::size_t>(nextVoice_)]->speak(spoken_);
    nextVoice_ = (nextVoice_ + 1) % kVoices;
    emit saidAloud(spoken_);
}
