// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of the whole-program benchmarks: a Qt program that shows nothing but an
// empty window of the main window's size and linking only Qt Widgets.
//   bare_window                       idles until it is ended
//   bare_window --report-first-paint  prints the clock at its first painted frame and ends
#include <QApplication>
#include <QWidget>
#include <cstring>
#include <memory>

#include "FirstPaintReporter.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Mirelo V1.0"));
    window.setFixedSize(550, 450);
    std::unique_ptr<FirstPaintReporter> reporter;
    if (argc > 1 && std::strcmp(argv[1], "--report-first-paint") == 0)
        reporter = std::make_unique<FirstPaintReporter>(&window);
    window.show();
    return application.exec();
}
