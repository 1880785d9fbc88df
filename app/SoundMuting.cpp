// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundMuting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QWidget>

#include "SoundPlayers.h"

namespace {
const QString kMutedKey = QStringLiteral("Sound/Muted");
}

SoundMuting::SoundMuting(SoundSwitch& sound, QString preferencesFile)
    : sound_(sound), preferencesFile_(std::move(preferencesFile)) {
    const QSettings preferences(preferencesFile_, QSettings::IniFormat);
    apply(preferences.value(kMutedKey, false).toBool());
    // Seen before any window's own handling, so the key works in every window and box.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

void SoundMuting::toggle() {
    apply(!muted_);
    QSettings preferences(preferencesFile_, QSettings::IniFormat);
    preferences.setValue(kMutedKey, muted_);
    preferences.sync(); // a folder that cannot be written leaves the choice for this run only
}

void SoundMuting::setMainWindow(QWidget* mainWindow) {
    mainWindow_ = mainWindow;
    title_ = mainWindow->windowTitle();
    showInTitle();
}

void SoundMuting::apply(bool muted) {
    muted_ = muted;
    sound_.setMuted(muted);
    showInTitle();
}

void SoundMuting::showInTitle() {
    if (mainWindow_)
        mainWindow_->setWindowTitle(muted_ ? title_ + QStringLiteral(" (Ton aus)") : title_);
}

bool SoundMuting::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_M && held == Qt::ControlModifier) {
            if (!key->isAutoRepeat())
                toggle();
            key->accept();
            return true; // the key is the switch's alone: no window types an "m"
        }
    }
    return QObject::eventFilter(watched, event);
}
