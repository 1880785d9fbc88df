// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program costs while the welcome screen idles, beside a bare Qt window of the
// same size (bench/bare_window) run the same way in this run:
//  - its peak resident memory after three seconds on the welcome screen;
//  - its share of one core over the ten seconds after that, with the welcome animation
//    and the music playing; split into the main thread (animation, painting) and the
//    other threads (the audio device's thread, which renders the song).
// Run: build/bench/bench_idle
//
// The real program (build/mirelo) runs unchanged: it is copied into a temporary folder
// beside the default data files and started headless with SDL's dummy audio driver. That
// driver asks for the mix at the pace of a real device, so the song is rendered at the cost
// it has for speakers. The figures are medians over three runs of each program.
#include <QString>
#include <chrono>
#include <cstdio>
#include <thread>

#include "BenchSupport.h"

namespace {

constexpr int kRuns = 3;
constexpr double kSettleSeconds = 3;
constexpr double kIdleSeconds = 10;

struct IdleFigures {
    double peakMiB = -1;
    double cpuShare = 0; // percent of one core
    double mainThreadShare = 0;
    double otherThreadsShare = 0;
};

void sleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

IdleFigures idle(const QString& program) {
    IdleFigures figures;
    bench::Child child(program, {});
    if (!child.started())
        return figures;
    sleepSeconds(kSettleSeconds);
    if (kill(child.pid(), 0) != 0)
        return figures;
    figures.peakMiB = bench::peakResidentKiB(child.pid()) / 1024;
    const bench::ThreadCpu before = bench::processCpu(child.pid());
    const double start = bench::monotonicSeconds();
    sleepSeconds(kIdleSeconds);
    const bench::ThreadCpu after = bench::processCpu(child.pid());
    const double elapsed = bench::monotonicSeconds() - start;
    child.stop();
    figures.cpuShare = (after.total() - before.total()) / elapsed * 100;
    figures.mainThreadShare = (after.mainThread - before.mainThread) / elapsed * 100;
    figures.otherThreadsShare = (after.otherThreads - before.otherThreads) / elapsed * 100;
    return figures;
}

} // namespace

int main() {
    bench::DataFolder data;
    if (!data.isValid()) {
        std::fprintf(stderr, "missing data files: %s (build the default_data target)\n",
                     qPrintable(data.missing()));
        return 1;
    }
    const QString game = data.addProgram(bench::buildDir() + QStringLiteral("/mirelo"));
    if (game.isEmpty()) {
        std::fprintf(stderr, "no program at %s/mirelo (build the mirelo target)\n",
                     qPrintable(bench::buildDir()));
        return 1;
    }
    const QString bare = bench::benchDir() + QStringLiteral("/bare_window");

    std::vector<IdleFigures> games, bares;
    for (int i = 0; i < kRuns; ++i) {
        games.push_back(idle(game));
        bares.push_back(idle(bare));
        if (games.back().peakMiB < 0 || bares.back().peakMiB < 0) {
            std::fprintf(stderr, "%s ended before it was measured\n",
                         games.back().peakMiB < 0 ? "the game" : "the bare window");
            return 1;
        }
    }
    auto medianOf = [](const std::vector<IdleFigures>& runs, double IdleFigures::*field) {
        std::vector<double> values;
        for (const IdleFigures& f : runs)
            values.push_back(f.*field);
        return bench::median(values);
    };
    bench::printFigure("idle_peak_memory", medianOf(games, &IdleFigures::peakMiB), "MiB",
                       "bare_window_peak_memory", medianOf(bares, &IdleFigures::peakMiB));
    bench::printFigure("idle_cpu_share", medianOf(games, &IdleFigures::cpuShare), "%",
                       "bare_window_idle_cpu_share", medianOf(bares, &IdleFigures::cpuShare));
    bench::printFigure("idle_cpu_share_main_thread", medianOf(games, &IdleFigures::mainThreadShare),
                       "%", "bare_window_idle_cpu_share_main_thread",
                       medianOf(bares, &IdleFigures::mainThreadShare));
    bench::printFigure("idle_cpu_share_other_threads",
                       medianOf(games, &IdleFigures::otherThreadsShare), "%",
                       "bare_window_idle_cpu_share_other_threads",
                       medianOf(bares, &IdleFigures::otherThreadsShare));
    return 0;
}
