// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandWindows.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

namespace {

const char* const kOwnSize = "waylandOwnSize";
const char* const kLeavingMaximized = "waylandLeavingMaximized";
const char* const kWatched = "waylandStateWatched";
constexpr int kPressWatchMs = 10;
// What Qt's title bar keeps for its buttons at the right, and so also at the left of a
// centred title.
constexpr int kTitleBarEnds = 80;

QWidget* widgetOf(QWindow* window) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window)
            return top;
    return nullptr;
}

bool drawsOwnTitleBar(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle && handle->frameMargins().top() > 0;
}

// The serial of the seat's latest input event, as Qt's Wayland platform tells it.
quintptr inputSerial() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? reinterpret_cast<quintptr>(native->nativeResourceForIntegration("serial")) : 0;
}

// Qt's title bar centres the title between the window's icon and its three buttons, and cuts
// off what does not fit: a narrow box would show "Bestätigur". Such a box grows wide enough.
void widenForTitle(QWidget* window) {
    const int needed =
        QFontMetrics(window->font()).horizontalAdvance(window->windowTitle()) + 2 * kTitleBarEnds;
    if (window->width() >= needed)
        return;
    // A message box sets its size from its text as it shows, and again whenever its layout
    // is asked: its text grows instead.
    if (auto* text = window->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setMinimumWidth(text->width() + needed - window->width());
    window->setFixedWidth(needed);
}

// Whether the window is the one that locks another: the open modal box, or a shown window
// whose transient parent is disabled.
bool locksAnother(QWidget* window) {
    if (QWidget* box = QApplication::activeModalWidget())
        return box == window;
    const QWindow* parent =
        window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
    const QWidget* locked = parent ? widgetOf(const_cast<QWindow*>(parent)) : nullptr;
    return locked && !locked->isEnabled();
}

// A locking window minimized at Qt's own title bar comes straight back, as it does on X11:
// no compositor un-minimizes a window at a program's request, so its surface is made anew,
// which the compositor maps as a new window, in front and with the keyboard. The widget
// stays shown meanwhile: a message box whose widget hid would end as if answered No.
void showAgain(QWidget* window) {
    // Qt's platform may have put the state back by now: the compositor keeps it to itself.
    QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible())
        return;
    handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
    if (QPlatformWindow* platform = handle->handle()) {
        platform->setVisible(false);
        platform->setVisible(true);
    }
    window->update();
}

void raiseAndActivate(QWidget* window) {
    window->raise();
    window->activateWindow();
}

} // namespace

QWidget* windowThatLocks(QWidget* window) {
    if (!window)
        return nullptr;
    window = window->window();
    if (QWidget* box = QApplication::activeModalWidget())
        return box == window || box->isAncestorOf(window) ? nullptr : box;
    if (window->isEnabled())
        return nullptr;
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->isEnabled() && other->windowHandle() &&
            window->windowHandle() &&
            other->windowHandle()->transientParent() == window->windowHandle())
            return other;
    return nullptr;
}

QSize ownSize(const QWidget* window) {
    return window->property(kOwnSize).toSize();
}

bool WaylandWindows::needed() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

WaylandWindows::WaylandWindows(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WaylandWindows::focusChanged);
    pressWatch_.setInterval(kPressWatchMs);
    connect(&pressWatch_, &QTimer::timeout, this, &WaylandWindows::watchPresses);
}

// A window that is locked behind a hidden one still takes the keyboard: a compositor hands it
// the focus when the box is minimized, and a click on it keeps the focus where it is. Qt lets
// no press or key on a window blocked by a modal box through to the program, and a click can
// come and go between two looks at the buttons; but each press and key gives the seat a new
// input serial, which Qt's platform tells. So the serial is watched while such a window has
// the focus, and the activation request that follows goes out with that very serial.
void WaylandWindows::focusChanged(QWindow* focus) {
    QWidget* locker = windowThatLocks(widgetOf(focus));
    if (!locker) {
        pressWatch_.stop();
        return;
    }
    raiseAndActivate(locker);
    serial_ = inputSerial();
    pressWatch_.start();
}

void WaylandWindows::watchPresses() {
    QWidget* locker = windowThatLocks(widgetOf(QGuiApplication::focusWindow()));
    if (!locker) {
        pressWatch_.stop();
        return;
    }
    // Only a press, a key or the focus coming or going gives a new serial.
    const quintptr serial = inputSerial();
    if (serial != serial_)
        raiseAndActivate(locker);
    serial_ = serial;
}

bool WaylandWindows::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press on a disabled window does reach the program: hand on at once.
        if (QWidget* locker = windowThatLocks(widget))
            raiseAndActivate(locker);
        break;
    case QEvent::Show:
        if (widget->isWindow())
            shown(widget);
        break;
    case QEvent::Leave:
    case QEvent::Enter:
        // Qt's title bar shows the window's cursor, which is the cursor of the widget the
        // pointer was over last: the game's hand would stand over the title bar. Leaving the
        // client area for the title bar, the pointer shows the plain arrow; back in it, the
        // window's own cursor again (a widget of its own cursor sets that as it is entered).
        if (widget->isWindow() && drawsOwnTitleBar(widget)) {
            if (event->type() == QEvent::Leave)
                widget->windowHandle()->setCursor(Qt::ArrowCursor);
            else if (widget->testAttribute(Qt::WA_SetCursor))
                widget->windowHandle()->setCursor(widget->cursor());
            else
                widget->windowHandle()->unsetCursor();
        }
        break;
    case QEvent::WindowStateChange:
    case QEvent::Resize:
        if (widget->isWindow() && ownSize(widget).isValid())
            QTimer::singleShot(0, widget, [window = QPointer<QWidget>(widget), this] {
                if (window)
                    keepOwnSize(window);
            });
        break;
    default:
        break;
    }
    return false;
}

void WaylandWindows::shown(QWidget* window) {
    // Qt's own title bar minimizes through the window alone; the widget hears nothing of it.
    if (QWindow* handle = window->windowHandle(); handle && !window->property(kWatched).toBool()) {
        window->setProperty(kWatched, true);
        connect(handle, &QWindow::windowStateChanged, window,
                [window = QPointer<QWidget>(window)](Qt::WindowState state) {
                    if (window && (state & Qt::WindowMinimized) && locksAnother(window))
                        QTimer::singleShot(0, window, [window] {
                            if (window)
                                showAgain(window);
                        });
                });
    }
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen ||
        ownSize(window).isValid())
        return;
    // Qt knows whose title bar it is only once the window is shown, and a message box takes
    // its fixed size only as it shows.
    QTimer::singleShot(0, window, [window = QPointer<QWidget>(window), this] {
        if (!window || window->minimumSize() != window->maximumSize() || !drawsOwnTitleBar(window))
            return;
        widenForTitle(window);
        window->setProperty(kOwnSize, window->size());
        keepOwnSize(window);
    });
}

void WaylandWindows::keepOwnSize(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    const QSize own = ownSize(window);
    const Qt::WindowStates states = handle->windowStates();
    if (states & Qt::WindowFullScreen) {
        // A fullscreen surface may be smaller than the output: the compositor centres it.
        handle->setMaximumSize(own);
        return;
    }
    // The window's limit, not the widget's: a message box fixes its widget's size again
    // whenever its layout is asked, which would put the limit back.
    handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    if (states & Qt::WindowMaximized) {
        // Through the window, not the widget: the widget would take its normal size back at
        // once, before the compositor has let go of the maximized size it holds the window to.
        // Qt's platform gives the window its normal size back as the compositor agrees.
        window->setProperty(kLeavingMaximized, true);
        handle->setWindowStates(states & ~Qt::WindowMaximized);
        return;
    }
    if (window->size() == own)
        window->setProperty(kLeavingMaximized, false);
    else if (!window->property(kLeavingMaximized).toBool())
        window->resize(own); // after a drag on the frame's edge
}
