// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The CPU time of one mouse move while a tile is carried, beside the same moves over a bare
// window with mouse tracking. Run: build/bench/bench_tile_move
//
// The main window runs with silent sound and message boxes in a folder holding one
// ten-letter word. A tile is picked up with a click, then the moves are sent through the
// window, so that hit-testing picks the receiver as for a real pointer: the tile follows
// the pointer over the bare window and snaps into each free slot it passes. After every
// move the pending events are processed, so the repaint of the moved tile counts: the
// figure is the cost of one frame of carrying. Measured on this thread's CPU clock; the
// countdown is stopped so that its ticks do not land among the moves.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BenchSupport.h"
#include "Controls.h"
#include "TForm1.h"
#include "VclTimer.h"
#include "WindowBench.h"

namespace {

constexpr int kMoves = 4000;
constexpr int kBatches = 7;

// Counts the paint events of every widget, to show what a move costs on screen.
struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void send(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(at), QPointF(window->mapToGlobal(at)), button,
                      held, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &event);
}

// A pointer path between the upper edge of the answer slots' row and the bare band above
// it, sweeping across all ten slots, a few pixels per move as a hand moves a mouse.
QPoint pathPoint(int i) {
    const double t = 2 * M_PI * i / kMoves;
    return {int(275 + 240 * std::sin(3 * t)), int(235 + 45 * std::sin(7 * t))};
}

// CPU milliseconds per move for one batch of moves through the window.
double movesMs(QWidget* window) {
    const double start = bench::threadCpuSeconds();
    for (int i = 0; i < kMoves; ++i) {
        send(window, QEvent::MouseMove, pathPoint(i), Qt::NoButton);
        QApplication::processEvents();
    }
    return (bench::threadCpuSeconds() - start) * 1000 / kMoves;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);

    QTemporaryDir folder;
    const QString exeDir = folder.path() + QLatin1Char('/');
    if (!bench::writeOneWordFolder(exeDir, QStringLiteral("WORTSPIELE"))) {
        std::fprintf(stderr, "cannot write the data folder\n");
        return 1;
    }
    bench::SilentGame silent(exeDir);
    TForm1& game = silent.form;
    QWidget bare;
    bare.setFixedSize(550, 450);
    bare.setMouseTracking(true);
    if (!bench::showAndWait(&game) || !bench::showAndWait(&bare)) {
        std::fprintf(stderr, "the windows were never shown\n");
        return 1;
    }

    game.NeuesSpiel1Click();
    game.ZeitTimer->setEnabled(false);
    const QPoint tile = game.TilePanels[1]->geometry().center();
    send(&game, QEvent::MouseMove, tile, Qt::NoButton);
    send(&game, QEvent::MouseButtonPress, tile, Qt::LeftButton);
    send(&game, QEvent::MouseButtonRelease, tile, Qt::LeftButton);
    QApplication::processEvents();
    if (game.sharedState().board.PickedTile() != 1) {
        std::fprintf(stderr, "the click did not pick the tile up\n");
        return 1;
    }

    PaintCounter counter;
    application.installEventFilter(&counter);
    std::vector<double> gameMs, bareMs;
    for (int b = 0; b < kBatches; ++b) {
        gameMs.push_back(movesMs(&game));
        bareMs.push_back(movesMs(&bare));
    }
    if (game.sharedState().board.PickedTile() != 1) {
        std::fprintf(stderr, "the tile was put down during the moves\n");
        return 1;
    }
    std::fprintf(stderr, "%.1f paint events per move of the carried tile\n",
                 double(counter.paints) / (double(kMoves) * kBatches));
    bench::printFigure("carried_tile_mouse_move_cpu", bench::median(gameMs), "ms",
                       "bare_window_mouse_move_cpu", bench::median(bareMs));
    return 0;
}
