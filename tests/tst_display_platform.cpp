// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windowing platform the program asks Qt for: X11 through XWayland on a Wayland desktop
// that offers both, and whatever the player chose or Qt picks everywhere else; and the hand
// cursor's hot spot in the units of each platform.
#include <QtTest>

#include "Cursors.h"
#include "DisplayPlatform.h"

// Each case pairs a _data function, which fills a table, with a function of the same name that Qt
// Test runs once per row. The platform choice is tested twice: as a plain function of three
// values, then through the process environment. The hot spot needs only a scale and a platform
// name, so no cursor is made.
class DisplayPlatformTest : public QObject {
    Q_OBJECT

  private slots:
    void platform_data() {
        QTest::addColumn<QByteArray>("qpaPlatform");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("x11Display");
        // Empty means that nothing is asked for and Qt's own choice or the player's stands.
        QTest::addColumn<QByteArray>("asked");
        // Qt tries the names in a semicolon list from left to right, so Wayland remains the
        // fallback if X11 cannot start.
        QTest::newRow("Wayland with XWayland") << QByteArray() << QByteArray("wayland-0")
                                               << QByteArray(":0") << QByteArray("xcb;wayland");
        QTest::newRow("Wayland alone")
            << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray();
        QTest::newRow("X11 alone")
            << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
        QTest::newRow("no display") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("the player's Wayland")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
        QTest::newRow("the player's X11")
            << QByteArray("xcb") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
    }
    void platform() {
        QFETCH(QByteArray, qpaPlatform);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, x11Display);
        QFETCH(QByteArray, asked);
        QCOMPARE(platformToAskFor({qpaPlatform, waylandDisplay, x11Display}), asked);
    }

    // The choice reaches Qt through the environment, and a choice of the player's stays.
    void environment_data() {
        QTest::addColumn<QByteArray>("qpaPlatform");
        QTest::addColumn<QByteArray>("afterwards");
        QTest::newRow("not chosen") << QByteArray() << QByteArray("xcb;wayland");
        QTest::newRow("chosen") << QByteArray("wayland") << QByteArray("wayland");
    }
    void environment() {
        QFETCH(QByteArray, qpaPlatform);
        QFETCH(QByteArray, afterwards);
        // Taken before any change; a null copy marks a variable that was not set, so that it is
        // unset again below instead of being left empty.
        const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                    qgetenv("DISPLAY")};
        if (qpaPlatform.isEmpty())
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", qpaPlatform);
        // Both displays are set, so the row's outcome does not depend on the desktop the test runs
        // on.
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        qputenv("DISPLAY", ":0");
        askForPlatform();
        const QByteArray result = qgetenv("QT_QPA_PLATFORM");
        const char* names[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the changed values to later rows.
        for (int i = 0; i < 3; ++i)
            if (saved[i].isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], saved[i]);
        QCOMPARE(result, afterwards);
    }

    void cursorHotSpot_data() {
        QTest::addColumn<qreal>("pictureScale");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("hotSpot");
        QTest::newRow("X11, scale 1") << qreal(1) << QStringLiteral("xcb") << 7;
        // X11 counts in the picture's own pixels: 7 at scale 2 gives 14. Wayland counts in logical
        // pixels and stays at 7.
        QTest::newRow("X11, scale 2") << qreal(2) << QStringLiteral("xcb") << 14;
        QTest::newRow("Wayland, scale 1") << qreal(1) << QStringLiteral("wayland") << 7;
        QTest::newRow("Wayland, scale 2") << qreal(2) << QStringLiteral("wayland") << 7;
        // The EGL variant has a name of its own but must be counted as Wayland, giving 7 and not
        // 14.
        QTest::newRow("Wayland with EGL, scale 2")
            << qreal(2) << QStringLiteral("wayland-egl") << 7;
        QTest::newRow("offscreen, scale 2") << qreal(2) << QStringLiteral("offscreen") << 14;
    }
    void cursorHotSpot() {
        QFETCH(qreal, pictureScale);
        QFETCH(QString, platform);
        QFETCH(int, hotSpot);
        // The leading :: reaches the free function, which this method's name would otherwise hide.
        QCOMPARE(::cursorHotSpot(pictureScale, platform), hotSpot);
    }
};

// Without a GUI application no platform plugin is loaded, so the test needs no display.
QTEST_GUILESS_MAIN(DisplayPlatformTest)
#include "tst_display_platform.moc"
