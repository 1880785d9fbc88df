// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the program takes from being started to its first painted main window, beside
// a bare Qt window of the same size (bench/bare_window) measured the same way in this run,
// and beside the same window with one line of text.
// Run: build/bench/bench_startup
//
// Each run is a fresh process, timed from just before it is spawned (dynamic loading,
// QApplication, the sound device, the windows, the first frame) to the moment its first
// frame is painted and flushed, which the child reports on the shared monotonic clock.
// The game's child is this program again with --main-window: it builds the windows just
// as app/main.cpp does, with the real sound and message boxes, in a data folder holding
// the default files. The real program stays free of measuring hooks.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

#include "BenchSupport.h"
#include "FirstPaintReporter.h"
#include "FontWarmUp.h"
#include "Program.h"
#include "SoundModule.h"
#include "TForm1.h"

namespace {

constexpr int kRuns = 31;

// app/main.cpp with the data folder given instead of the executable's own, and the first
// paint reported.
int showMainWindow(int argc, char* argv[], const QString& exeDir) {
    FontWarmUp fonts;
    QApplication application(argc, argv);
    const FontWarmUp::WhileApplicationLives fontsInApplication = fonts.applicationMade();
    application.setApplicationName(QStringLiteral("Mirelo"));
    application.setQuitOnLastWindowClosed(false);

    Program program(exeDir, bench::buildDir() + QLatin1Char('/') + QLatin1String(kSoundModuleFile));
    fonts.wait();
    FirstPaintReporter reporter(&program.mainWindow());
    program.mainWindow().show();
    return application.exec();
}

// Seconds from the spawn to the reported first paint; negative when the child reports none.
double timeToFirstPaint(const QString& program, const QStringList& arguments) {
    bench::Child child(program, arguments);
    if (!child.started())
        return -1;
    const QByteArray line = child.readLine(30);
    child.stop();
    if (!line.startsWith("painted "))
        return -1;
    return line.mid(8).toDouble() - child.startedAt;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2 && std::strcmp(argv[1], "--main-window") == 0)
        return showMainWindow(argc, argv, QString::fromLocal8Bit(argv[2]));

    bench::DataFolder data;
    if (!data.isValid()) {
        std::fprintf(stderr, "missing data files: %s (build the default_data target)\n",
                     qPrintable(data.missing()));
        return 1;
    }
    const QString self = bench::benchDir() + QStringLiteral("/bench_startup");
    const QString bare = bench::benchDir() + QStringLiteral("/bare_window");
    const QStringList gameArguments{QStringLiteral("--main-window"), data.path()};
    const QStringList bareArguments{QStringLiteral("--report-first-paint")};
    const QStringList captionedArguments{QStringLiteral("--report-first-paint"),
                                         QStringLiteral("--with-caption")};

    // One unmeasured start of each brings the libraries and files into the page cache; the
    // measured starts then alternate, so that a noisy neighbour hits all alike.
    timeToFirstPaint(self, gameArguments);
    timeToFirstPaint(bare, bareArguments);
    timeToFirstPaint(bare, captionedArguments);
    std::vector<double> game, bareWindow, captioned;
    for (int i = 0; i < kRuns; ++i) {
        const double g = timeToFirstPaint(self, gameArguments);
        const double b = timeToFirstPaint(bare, bareArguments);
        const double c = timeToFirstPaint(bare, captionedArguments);
        if (g < 0 || b < 0 || c < 0) {
            std::fprintf(stderr, "a child reported no painted window (%s)\n",
                         g < 0   ? "the game"
                         : b < 0 ? "the bare window"
                                 : "the captioned window");
            return 1;
        }
        game.push_back(g * 1000);
        bareWindow.push_back(b * 1000);
        captioned.push_back(c * 1000);
    }
    bench::printFigure("startup_to_first_paint", bench::median(game), "ms",
                       "bare_window_startup_to_first_paint", bench::median(bareWindow));
    // What a single line of text adds to the bare window: reading the font configuration,
    // the font and its glyphs. The game's first frame cannot cost less than this.
    bench::printFigure("captioned_bare_window_startup_to_first_paint", bench::median(captioned),
                       "ms", "bare_window_startup_to_first_paint", bench::median(bareWindow));
    return 0;
}
