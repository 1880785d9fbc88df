// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline of the whole-program benchmarks: a Qt program that shows nothing but an
// empty window of the main window's size and linking only Qt Widgets.
//   bare_window                       idles until it is ended
//   bare_window --report-first-paint  prints the clock at its first painted frame and ends
//   bare_window --with-caption ...    shows one line of text in the window, in Qt's default
//                                     font: the least a window with any text costs
#include <QApplication>
#include <QLabel>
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
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--report-first-paint") == 0)
            reporter = std::make_unique<FirstPaintReporter>(&window);
        else if (std::strcmp(argv[i], "--with-caption") == 0)
            (new QLabel(QStringLiteral("Mirelo"), &window))->move(10, 10);
    }
    window.show();
    return application.exec();
}
