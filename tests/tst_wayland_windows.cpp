// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game does about a Wayland compositor's doings: where a point measured from a
// window's outer corner lands when the compositor draws the frame, and which window a locked
// window hands the player on to.
#include <QtTest>

#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "WaylandWindows.h"
#include "WindowCorner.h"

class WaylandWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void corner_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QPoint>("corner");
        const QRect client(100, 80, 550, 450);
        QTest::newRow("X11, the window manager's frame")
            << QRect(96, 56, 558, 478) << client << "xcb" << QPoint(96, 56);
        QTest::newRow("X11 without a window manager")
            << client << client << "xcb" << QPoint(100, 80);
        QTest::newRow("Wayland, Qt's own title bar")
            << QRect(97, 50, 556, 483) << client << "wayland" << QPoint(97, 50);
        QTest::newRow("Wayland, the compositor's title bar")
            << client << client << "wayland" << QPoint(97, 50);
        QTest::newRow("Wayland with EGL, the compositor's title bar")
            << client << client << "wayland-egl" << QPoint(97, 50);
        QTest::newRow("offscreen") << client << client << "offscreen" << QPoint(100, 80);
    }
    void corner() {
        QFETCH(QRect, frame);
        QFETCH(QRect, client);
        QFETCH(QString, platform);
        QFETCH(QPoint, corner);
        QCOMPARE(outerCorner(frame, client, platform), corner);
    }

    // A disabled main window hands on to the shown window it is the transient parent of;
    // an enabled one, or one whose window is hidden again, to none.
    void lockingWindow() {
        QWidget main;
        main.show();
        QWidget other;
        other.winId();
        other.windowHandle()->setTransientParent(main.windowHandle());
        QWidget stranger;
        stranger.show();
        QCOMPARE(windowThatLocks(&main), nullptr);
        main.setEnabled(false);
        QCOMPARE(windowThatLocks(&main), nullptr);
        other.show();
        QCOMPARE(windowThatLocks(&main), &other);
        QCOMPARE(windowThatLocks(&other), nullptr);
        QCOMPARE(windowThatLocks(&stranger), nullptr);
        other.hide();
        QCOMPARE(windowThatLocks(&main), nullptr);
    }

    // While a modal box is open, every other window hands on to it, the box itself to none.
    void modalBox() {
        QWidget main;
        main.show();
        QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigung"),
                        QStringLiteral("Programm verlassen?"), QMessageBox::Yes | QMessageBox::No,
                        &main);
        QWidget* forMain = nullptr;
        QWidget* forBox = &main;
        QTimer::singleShot(0, &box, [&] {
            forMain = windowThatLocks(&main);
            forBox = windowThatLocks(&box);
            box.reject();
        });
        box.exec();
        QCOMPARE(forMain, &box);
        QCOMPARE(forBox, nullptr);
        QCOMPARE(windowThatLocks(&main), nullptr);
    }
};

QTEST_MAIN(WaylandWindowsTest)
#include "tst_wayland_windows.moc"
