// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program costs a laptop in the states a player leaves it in, beside the bare
// window (bench/bare_window) in the same run: CPU time per minute and wake-ups per second
// of the whole process, over a window of 30 s after the state has settled, median of 3.
// Run: build/bench/bench_quiet [folder holding mirelo and its sound module]
//
// The states:
//   welcome_music     the welcome screen with its music playing
//   welcome_muted     the welcome screen with the sound switched off (as Ctrl+M leaves it)
//   song_ended        the welcome screen after the song has played to its end (a song of
//                     one short note, so that its end comes within the settling time)
//   round_alone       a round left alone, its countdown running (needs an X server and
//                     xdotool: F10 and Return start a game)
//   minimized         the welcome screen, music playing, the window minimized (needs a
//                     window manager: openbox is started on the X server when installed)
//   no_device         the welcome screen without any audio device: the floor
// A wake-up is a switch of one of the process's threads onto a processor: the voluntary and
// involuntary context switches of every thread (/proc/PID/task/*/status).
//
// The music thread's own CPU while the music plays is set beside the synthesis alone: the
// same stretch of the song rendered here in the feed's blocks, timed on this thread's
// clock.
//
// MIRELO_BENCH_QUIET_SECONDS and MIRELO_BENCH_QUIET_RUNS shorten the window and the runs;
// MIRELO_BENCH_QUIET_STATES (names, comma-separated) picks states.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>

#include "BenchSupport.h"
#include "MidiFeed.h"
#include "MidiMusic.h"
#include "SoundOutput.h"
#include "WordTable.h"

namespace {

constexpr int kRate = 44100;

double envNumber(const char* name, double fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const double n = value.toDouble(&ok);
    return ok && n > 0 ? n : fallback;
}

void sleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

QByteArray commandOutput(const QString& program, const QStringList& arguments,
                         int timeoutMs = 15000) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput().trimmed();
}

bool haveTool(const QString& name) {
    return !QStandardPaths::findExecutable(name).isEmpty();
}

bool onX11() {
    return qEnvironmentVariableIsSet("DISPLAY") && qgetenv("QT_QPA_PLATFORM") == "xcb" &&
           haveTool(QStringLiteral("xdotool"));
}

// What every thread of a process has run and how often it was switched in, so far.
struct ThreadTotals {
    double cpuSeconds = 0;
    long long switches = 0;
    std::map<int, double> cpuByThread;
    std::map<int, QByteArray> nameByThread;
};

ThreadTotals threadTotals(pid_t pid) {
    ThreadTotals totals;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& id : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString task = tasks + QLatin1Char('/') + id;
        const double cpu = bench::readProcFile(task + QStringLiteral("/schedstat"))
                               .split(' ')
                               .value(0)
                               .toDouble() *
                           1e-9;
        totals.cpuSeconds += cpu;
        totals.cpuByThread[id.toInt()] = cpu;
        totals.nameByThread[id.toInt()] =
            bench::readProcFile(task + QStringLiteral("/comm")).trimmed();
        for (const QByteArray& line :
             bench::readProcFile(task + QStringLiteral("/status")).split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") ||
                line.startsWith("nonvoluntary_ctxt_switches:"))
                totals.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return totals;
}

struct Figures {
    double cpuMsPerMinute = -1;
    double wakeupsPerSecond = 0;
    double musicThreadMsPerMinute = 0; // the thread that renders the music, when one is found
    double residentMiB = 0;
};

// A data folder as the program expects it, with what a state needs.
struct StateSetup {
    QString name;
    double settleSeconds = 6;
    QStringList environment;          // extra KEY=VALUE
    std::function<bool(pid_t)> enter; // brings the running program into the state
    std::function<void(bench::DataFolder&)> prepare;
};

// The X window of a process, found by its _NET_WM_PID.
QString windowOf(pid_t pid) {
    return QString::fromLatin1(commandOutput(QStringLiteral("xdotool"),
                                             {QStringLiteral("search"), QStringLiteral("--sync"),
                                              QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--pid"), QString::number(pid)})
                                   .split('\n')
                                   .value(0));
}

void xdotool(const QStringList& arguments) {
    commandOutput(QStringLiteral("xdotool"), arguments);
}

// Thirteen words of two letters, no letter in two of them: typed backwards, the drawn word
// fills its row wrongly (every other letter finds no tile); typed forwards, rightly.
const char* const kPairWords[] = {"AB", "CD", "EF", "GH", "IJ", "KL", "MN",
                                  "OP", "QR", "ST", "UV", "WX", "YZ"};

// Plays a whole game with the keyboard, as a player who first gets every word wrong: each
// round sounds its start, the letters put down, the wrong word and the status line's blinks,
// the right word and its box; the game's end the new record and its dialog's button.
bool playWholeGame(pid_t pid) {
    const QString window = windowOf(pid);
    if (window.isEmpty())
        return false;
    QString backwards, forwards;
    for (const char* word : kPairWords) {
        forwards += QString::fromLatin1(word).toLower();
        backwards += QString::fromLatin1(word).toLower().at(1);
        backwards += QString::fromLatin1(word).toLower().at(0);
    }
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    xdotool({QStringLiteral("key"), QStringLiteral("F10")});
    sleepSeconds(0.5);
    xdotool({QStringLiteral("key"), QStringLiteral("Return")}); // "Neues Spiel"
    for (int round = 1; round <= 10; ++round) {
        sleepSeconds(2); // the round's cue
        xdotool(
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), backwards});
        sleepSeconds(3.5); // the wrong word's cue and the status line's three blinks
        xdotool({QStringLiteral("key"), QStringLiteral("BackSpace"), QStringLiteral("BackSpace")});
        xdotool(
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), forwards});
        sleepSeconds(1);
        xdotool({QStringLiteral("key"), QStringLiteral("Return")}); // the points' box
    }
    sleepSeconds(2); // the new record's cue and dialog
    xdotool({QStringLiteral("type"), QStringLiteral("Bench")});
    xdotool({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("Return")});
    sleepSeconds(1);
    // The game was played to its end: the record is in the program's folder.
    const QString folder =
        QFileInfo(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget()).path();
    QFile records(folder + QStringLiteral("/Rekorde.dat"));
    if (!records.open(QIODevice::ReadOnly) || !records.readAll().contains("Bench")) {
        std::fprintf(stderr, "the game played with the keyboard did not reach its record\n");
        return false;
    }
    return true;
}

void writePairWords(bench::DataFolder& data) {
    WordTable table{};
    int entry = 1;
    for (const char* word : kPairWords) {
        table[entry].Word.setText(QString::fromLatin1(word));
        table[entry].Hint.setText(QStringLiteral("Zwei Buchstaben"));
        ++entry;
    }
    QFile words(data.path() + QStringLiteral("WordData.dat"));
    if (words.open(QIODevice::WriteOnly))
        words.write(reinterpret_cast<const char*>(&table), sizeof table);
}

// Runs `program` in the state and measures it over `seconds`.
Figures measure(const QString& program, const StateSetup& state, double seconds) {
    Figures figures;
    bench::DataFolder data;
    QTemporaryDir config;
    if (state.prepare)
        state.prepare(data);
    QString target = program;
    if (!program.endsWith(QStringLiteral("bare_window")))
        target = data.addProgram(program);
    QStringList environment = state.environment;
    environment << QStringLiteral("XDG_CONFIG_HOME=") + config.path();
    if (state.name == QStringLiteral("welcome_muted")) {
        QDir(config.path()).mkpath(QStringLiteral("Mirelo"));
        QFile ini(config.path() + QStringLiteral("/Mirelo/Mirelo.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[Sound]\nMuted=true\n");
    }
    bench::Child child(target, {}, environment);
    if (!child.started())
        return figures;
    sleepSeconds(1);
    if (state.enter && !state.enter(child.pid()))
        return figures;
    sleepSeconds(state.settleSeconds);
    if (kill(child.pid(), 0) != 0)
        return figures;
    const ThreadTotals before = threadTotals(child.pid());
    const double start = bench::monotonicSeconds();
    sleepSeconds(seconds);
    const ThreadTotals after = threadTotals(child.pid());
    const double elapsed = bench::monotonicSeconds() - start;
    const pid_t pid = child.pid();
    figures.residentMiB = bench::residentKiB(pid) / 1024;
    if (qEnvironmentVariableIsSet("MIRELO_BENCH_QUIET_DEBUG")) {
        QFile copy(QStringLiteral("/tmp/smaps-%1-%2").arg(state.name).arg(pid));
        if (copy.open(QIODevice::WriteOnly))
            copy.write(bench::readProcFile(QStringLiteral("/proc/%1/smaps").arg(pid)));
    }
    child.stop();
    figures.cpuMsPerMinute = (after.cpuSeconds - before.cpuSeconds) / elapsed * 60000;
    figures.wakeupsPerSecond = double(after.switches - before.switches) / elapsed;
    // The music thread is named so; an older build's is the busiest thread that carries no
    // name of its own.
    const QByteArray processName =
        after.nameByThread.count(pid) ? after.nameByThread.at(pid) : QByteArray();
    double named = -1, busiestUnnamed = 0;
    for (const auto& [id, cpu] : after.cpuByThread) {
        if (id == pid || !before.cpuByThread.count(id))
            continue;
        const double used = cpu - before.cpuByThread.at(id);
        const QByteArray& name = after.nameByThread.at(id);
        if (name == "mirelo-music")
            named = used;
        else if (name == processName)
            busiestUnnamed = std::max(busiestUnnamed, used);
    }
    figures.musicThreadMsPerMinute = (named >= 0 ? named : busiestUnnamed) / elapsed * 60000;
    if (qEnvironmentVariableIsSet("MIRELO_BENCH_QUIET_DEBUG"))
        for (const auto& [id, cpu] : after.cpuByThread)
            std::fprintf(stderr, "%d %s %.3f\n", id, after.nameByThread.at(id).constData(), cpu);
    return figures;
}

// A Standard MIDI File of one quarter note: the song that has ended by the time it is measured.
QByteArray oneNoteSong() {
    const char track[] = {0x00, char(0xC0), 0x00,       // piano
                          0x00, char(0x90), 0x3C, 0x60, // middle C
                          0x60, char(0x80), 0x3C, 0x00, // a quarter note later, off
                          0x00, char(0xFF), 0x2F, 0x00};
    QByteArray song("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
    song += "MTrk";
    song += QByteArray("\0\0\0", 3) + char(sizeof track);
    song += QByteArray(track, sizeof track);
    return song;
}

// The synthesis alone: the song's stretch from `from` to `from + seconds` rendered in the
// feed's blocks, in CPU milliseconds per minute of song.
double synthesisMsPerMinute(double from, double seconds) {
    MidiMusic music(kRate, defaultSoundFontPath());
    if (!music.hasSoundFont() ||
        !music.Open(bench::sourceDir() + QStringLiteral("/assets/music/Song1.mid")))
        return 0;
    music.Play();
    std::vector<std::int16_t> block(2 * MidiFeed::kRenderFrames);
    const int skip = int(from * kRate / MidiFeed::kRenderFrames);
    const int blocks = int(seconds * kRate / MidiFeed::kRenderFrames);
    for (int i = 0; i < skip; ++i)
        music.render(block.data(), MidiFeed::kRenderFrames);
    const double start = bench::threadCpuSeconds();
    for (int i = 0; i < blocks; ++i)
        music.render(block.data(), MidiFeed::kRenderFrames);
    return (bench::threadCpuSeconds() - start) /
           (blocks * double(MidiFeed::kRenderFrames) / kRate) * 60000;
}

} // namespace

int main(int argc, char* argv[]) {
    const double seconds = envNumber("MIRELO_BENCH_QUIET_SECONDS", 30);
    const int runs = int(envNumber("MIRELO_BENCH_QUIET_RUNS", 3));
    const QString programDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : bench::buildDir();
    const QString game = programDir + QStringLiteral("/mirelo");
    const QString bare = bench::benchDir() + QStringLiteral("/bare_window");
    if (!QFile::exists(game)) {
        std::fprintf(stderr, "no program at %s (build the mirelo target)\n", qPrintable(game));
        return 1;
    }
    {
        bench::DataFolder data;
        if (!data.isValid()) {
            std::fprintf(stderr, "missing data files: %s (build the default_data target)\n",
                         qPrintable(data.missing()));
            return 1;
        }
    }

    // A window manager, so that the window can be minimized; the bare window runs under it too.
    QProcess windowManager;
    if (onX11() && haveTool(QStringLiteral("openbox"))) {
        windowManager.start(QStringLiteral("openbox"), {});
        windowManager.waitForStarted();
        sleepSeconds(1);
    }
    const bool canMinimize = windowManager.state() == QProcess::Running;

    std::vector<StateSetup> states;
    states.push_back({QStringLiteral("welcome_music"), 5, {}, {}, {}});
    states.push_back({QStringLiteral("welcome_muted"), 10, {}, {}, {}});
    states.push_back({QStringLiteral("song_ended"), 10, {}, {}, [](bench::DataFolder& data) {
                          QFile song(data.path() + QStringLiteral("Song1.mid"));
                          if (song.open(QIODevice::WriteOnly))
                              song.write(oneNoteSong());
                      }});
    if (onX11()) {
        states.push_back({QStringLiteral("round_alone"),
                          10,
                          {},
                          [](pid_t pid) {
                              const QString window = windowOf(pid);
                              if (window.isEmpty())
                                  return false;
                              // The menu opens on "Neues Spiel"; Return chooses it.
                              commandOutput(QStringLiteral("xdotool"),
                                            {QStringLiteral("windowfocus"),
                                             QStringLiteral("--sync"), window,
                                             QStringLiteral("key"), QStringLiteral("F10")});
                              sleepSeconds(0.5);
                              commandOutput(QStringLiteral("xdotool"),
                                            {QStringLiteral("key"), QStringLiteral("Return")});
                              return true;
                          },
                          [](bench::DataFolder& data) {
                              // One ten-letter word: a minute on the countdown.
                              WordTable table{};
                              table[1].Word.setText(QStringLiteral("WORTSPIELE"));
                              table[1].Hint.setText(QStringLiteral("Was hier gespielt wird"));
                              QFile words(data.path() + QStringLiteral("WordData.dat"));
                              if (words.open(QIODevice::WriteOnly))
                                  words.write(reinterpret_cast<const char*>(&table), sizeof table);
                          }});
        // Measured once: the game takes more than a minute to play.
        states.push_back({QStringLiteral("after_game"), 10, {}, playWholeGame, writePairWords});
    } else {
        std::fprintf(stderr,
                     "round_alone and after_game left out: they need an X server and xdotool\n");
    }
    if (canMinimize) {
        states.push_back({QStringLiteral("minimized"),
                          5,
                          {},
                          [](pid_t pid) {
                              const QString window = windowOf(pid);
                              if (window.isEmpty())
                                  return false;
                              commandOutput(QStringLiteral("xdotool"),
                                            {QStringLiteral("windowminimize"),
                                             QStringLiteral("--sync"), window});
                              return true;
                          },
                          {}});
    } else {
        std::fprintf(stderr, "minimized left out: it needs an X server, xdotool and openbox\n");
    }
    states.push_back({QStringLiteral("no_device"),
                      5,
                      {QStringLiteral("SDL_AUDIODRIVER=no-such-driver")},
                      {},
                      {}});

    // MIRELO_BENCH_QUIET_STATES, a list of names, measures only those.
    const QStringList only = QString::fromLocal8Bit(qgetenv("MIRELO_BENCH_QUIET_STATES"))
                                 .split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!only.isEmpty())
        states.erase(std::remove_if(states.begin(), states.end(),
                                    [&](const StateSetup& s) { return !only.contains(s.name); }),
                     states.end());
    std::vector<double> bareCpu, bareWakeups, bareMemory;
    std::map<QString, std::vector<Figures>> results;
    for (int run = 0; run < runs; ++run) {
        const Figures b = measure(bare, {QStringLiteral("bare_window"), 5, {}, {}, {}}, seconds);
        if (b.cpuMsPerMinute < 0) {
            std::fprintf(stderr, "the bare window ended before it was measured\n");
            return 1;
        }
        bareCpu.push_back(b.cpuMsPerMinute);
        bareMemory.push_back(b.residentMiB);
        bareWakeups.push_back(b.wakeupsPerSecond);
        for (const StateSetup& state : states) {
            if (run > 0 && state.name == QStringLiteral("after_game"))
                continue;
            const Figures f = measure(game, state, seconds);
            if (f.cpuMsPerMinute < 0) {
                std::fprintf(stderr, "the game ended or missed its state %s\n",
                             qPrintable(state.name));
                return 1;
            }
            results[state.name].push_back(f);
        }
    }
    const double bareCpuMedian = bench::median(bareCpu);
    const double bareWakeupsMedian = bench::median(bareWakeups);
    auto medianOf = [](const std::vector<Figures>& all, double Figures::*field) {
        std::vector<double> values;
        for (const Figures& f : all)
            values.push_back(f.*field);
        return bench::median(values);
    };
    for (const StateSetup& state : states) {
        const std::vector<Figures>& r = results[state.name];
        const QByteArray cpuName = ("quiet_cpu_per_minute_" + state.name).toUtf8();
        const QByteArray wakeName = ("quiet_wakeups_per_second_" + state.name).toUtf8();
        bench::printFigure(cpuName.constData(), medianOf(r, &Figures::cpuMsPerMinute), "ms",
                           "bare_window_cpu_per_minute", bareCpuMedian);
        bench::printFigure(wakeName.constData(), medianOf(r, &Figures::wakeupsPerSecond), "/s",
                           "bare_window_wakeups_per_second", bareWakeupsMedian);
    }
    for (const char* name : {"welcome_music", "after_game"}) {
        const auto r = results.find(QString::fromLatin1(name));
        if (r == results.end())
            continue;
        const QByteArray figure = QByteArray("resident_memory_") + name;
        bench::printFigure(figure.constData(), medianOf(r->second, &Figures::residentMiB), "MiB",
                           "bare_window_resident_memory", bench::median(bareMemory));
    }
    // The song's stretch the window covered: from about the settling time into it.
    const double music =
        medianOf(results[QStringLiteral("welcome_music")], &Figures::musicThreadMsPerMinute);
    bench::printFigure("music_thread_cpu_per_minute", music, "ms", "music_synthesis_cpu_per_minute",
                       synthesisMsPerMinute(6, seconds));
    if (windowManager.state() == QProcess::Running) {
        windowManager.terminate();
        windowManager.waitForFinished(3000);
    }
    return 0;
}
