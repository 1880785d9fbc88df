// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window opens: in the middle of the screen's free area, and, when it is larger than
// that area, with its top-left corner still inside it, so that a title bar stays on the
// screen to move it by.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "Controls.h"

class WindowPlacementTest : public QObject {
    Q_OBJECT
  private slots:
    // Sizes as fractions of the free area, so that the rows hold on any screen.
    void centredButNeverBeyondTheTopLeft_data() {
        QTest::addColumn<double>("widthShare");
        QTest::addColumn<double>("heightShare");
        QTest::newRow("fits") << 0.5 << 0.5;
        QTest::newRow("fits nearly") << 0.95 << 0.95;
        QTest::newRow("wider than the screen") << 1.4 << 0.5;
        QTest::newRow("taller than the screen") << 0.5 << 1.25;
        QTest::newRow("larger both ways") << 1.4 << 1.25;
    }
    void centredButNeverBeyondTheTopLeft() {
        QFETCH(double, widthShare);
        QFETCH(double, heightShare);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size(int(available.width() * widthShare),
                         int(available.height() * heightShare));
        QWidget window;
        window.setFixedSize(size);
        centreOnScreen(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QPoint centred = available.center() - window.rect().center();
        if (available.contains(centred)) {
            // The window's own area is centred, and its frame goes around it.
            QCOMPARE(window.geometry().topLeft(), centred);
            return;
        }
        // Too large: the outer corner, frame included, lies where the window's own corner
        // would, but never above or left of the free area.
        const QPoint corner(qMax(centred.x(), available.left()),
                            qMax(centred.y(), available.top()));
        QCOMPARE(window.frameGeometry().topLeft(), corner);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "tst_window_placement.moc"
