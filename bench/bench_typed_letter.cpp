// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The CPU time of one key of keyboard play, beside the same keys sent to a bare window.
// Run: build/bench/bench_typed_letter
//
// The main window runs with silent sound and message boxes in a folder holding one
// ten-letter word. Nine of its letters are typed, each carrying a tile into a slot, then
// nine Backspaces send them home again, and the slots' releases run out; the row is never
// full, so no word is checked. After every key the pending events are processed, so the
// repaints count: the figure is the cost of one key on screen. Measured on this thread's CPU
// clock; the countdown is stopped so that its ticks do not land among the keys.
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "TForm1.h"
#include "VclTimer.h"
#include "WindowBench.h"

namespace {

constexpr int kRounds = 200; // of nine letters and nine Backspaces each
constexpr int kBatches = 7;
const char kWord[] = "WORTSPIELE";

void press(QWidget* window, int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(window, &up);
    QApplication::processEvents();
}

// Nine letters typed and taken back again; the game's slots are released after each round.
void typeAndTakeBack(QWidget* window, TForm1* game) {
    for (int i = 0; i < 9; ++i)
        press(window, Qt::Key_A + (kWord[i] - 'A'), QString(QLatin1Char(kWord[i] + ('a' - 'A'))));
    for (int i = 0; i < 9; ++i)
        press(window, Qt::Key_Backspace, QStringLiteral("\b"));
    if (game)
        for (int j = 1; j <= Board::kColumns; ++j)
            if (game->Timer1[j]->Enabled())
                game->Timer1[j]->tick();
}

// CPU milliseconds per key for one batch.
double keysMs(QWidget* window, TForm1* game) {
    const double start = bench::threadCpuSeconds();
    for (int r = 0; r < kRounds; ++r)
        typeAndTakeBack(window, game);
    return (bench::threadCpuSeconds() - start) * 1000 / (kRounds * 18);
}

} // namespace

int main(int argc, char* argv[]) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);

    QTemporaryDir folder;
    const QString exeDir = folder.path() + QLatin1Char('/');
    if (!bench::writeOneWordFolder(exeDir, QString::fromLatin1(kWord))) {
        std::fprintf(stderr, "cannot write the data folder\n");
        return 1;
    }
    bench::SilentGame silent(exeDir);
    TForm1& game = silent.form;
    QWidget bare;
    bare.setFixedSize(550, 450);
    if (!bench::showAndWait(&game) || !bench::showAndWait(&bare)) {
        std::fprintf(stderr, "the windows were never shown\n");
        return 1;
    }
    game.NeuesSpiel1Click();
    game.ZeitTimer->setEnabled(false);

    typeAndTakeBack(&game, &game);
    const Board& board = game.sharedState().board;
    for (int i = 0; i < 9; ++i)
        press(&game, Qt::Key_A + (kWord[i] - 'A'), QString(QLatin1Char(kWord[i] + ('a' - 'A'))));
    const bool typed = board.lastFilledSlot() == 9;
    for (int i = 0; i < 9; ++i)
        press(&game, Qt::Key_Backspace, QStringLiteral("\b"));
    for (int j = 1; j <= Board::kColumns; ++j)
        if (game.Timer1[j]->Enabled())
            game.Timer1[j]->tick();
    if (!typed || board.lastFilledSlot() != 0) {
        std::fprintf(stderr, "the keys did not place and take back the tiles\n");
        return 1;
    }

    std::vector<double> gameMs, bareMs;
    for (int b = 0; b < kBatches; ++b) {
        gameMs.push_back(keysMs(&game, &game));
        bareMs.push_back(keysMs(&bare, nullptr));
    }
    bench::printFigure("typed_key_cpu", bench::median(gameMs), "ms", "bare_window_key_cpu",
                       bench::median(bareMs));
    return 0;
}
