// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SecondaryWindow.h"

#include <QApplication>
#include <QHideEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

const QLatin1String kActivationHandOff("activationHandOff");

// Made once per window: while the window is shown and the main window locked, the main
// window's activation goes on to the window. While a message box is open, its own modality
// decides where the activation goes.
void handActivationOn(QWidget* window, QWidget* mainWindow) {
    if (window->findChild<QObject*>(kActivationHandOff, Qt::FindDirectChildrenOnly))
        return;
    auto* handOff = new QObject(window);
    handOff->setObjectName(kActivationHandOff);
    const QPointer<QWidget> locked(mainWindow);
    QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, handOff, [window, locked](QWindow* focus) {
            if (!focus || !locked || locked->isEnabled() || !window->isVisible() ||
                focus != locked->window()->windowHandle() || QApplication::activeModalWidget())
                return;
            window->raise();
            window->activateWindow();
        });
}

} // namespace

void showLockingMainWindow(QWidget* window, QWidget* mainWindow) {
    if (mainWindow) {
        mainWindow->setEnabled(false);
        handActivationOn(window, mainWindow);
    }
    if (mainWindow && mainWindow->window()->windowHandle()) {
        window->winId(); // the native window must exist to take a transient parent
        window->windowHandle()->setTransientParent(mainWindow->window()->windowHandle());
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void releaseMainWindowOnHide(QWidget* window, QHideEvent* event, QWidget* mainWindow) {
    if (event->spontaneous() && window->isMinimized()) {
        QTimer::singleShot(0, window, [window] {
            if (window->isVisible() && window->isMinimized())
                window->showNormal();
        });
        return;
    }
    if (mainWindow)
        mainWindow->setEnabled(true);
}
