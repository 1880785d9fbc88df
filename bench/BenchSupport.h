// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the benchmarks that run whole programs share: figure lines, clocks, the folders of
// the build and the sources, a data folder laid out as the program expects, and child
// processes started with a known environment.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "SoundModule.h"

extern char** environ;

namespace bench {

inline void printFigure(const char* name, double value, const char* unit, const char* baselineName,
                        double baseline) {
    char ratio[32];
    if (baseline > 0)
        std::snprintf(ratio, sizeof ratio, "%.3g", value / baseline);
    else
        std::snprintf(ratio, sizeof ratio, "%s", value > 0 ? "inf" : "1");
    std::printf("%s: %.4g %s (baseline %s: %.4g %s, ratio %s)\n", name, value, unit, baselineName,
                baseline, unit, ratio);
    std::fflush(stdout);
}

inline double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Seconds on the machine-wide monotonic clock, which a parent and its child read alike.
inline double monotonicSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

inline double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The folder that holds the running benchmark (<build>/bench); the build folder is its parent.
inline QString benchDir() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return QDir::currentPath();
    return QFileInfo(QString::fromLocal8Bit(path, int(n))).absolutePath();
}

inline QString buildDir() {
    return QDir(benchDir() + QStringLiteral("/..")).absolutePath();
}

inline QString sourceDir() {
    return QDir(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/.."))
        .absolutePath();
}

// A temporary folder holding what the program keeps beside its executable: the default
// word list of the build, the shipped options and the song; optionally a copy of the
// program itself, so that it reads these files and never the developer's own.
class DataFolder {
  public:
    DataFolder() {
        copy(buildDir() + QStringLiteral("/default-data/WordData.dat"));
        copy(sourceDir() + QStringLiteral("/assets/data/Settings.dat"));
        copy(sourceDir() + QStringLiteral("/assets/music/Song1.mid"));
    }
    bool isValid() const { return dir_.isValid() && missing_.isEmpty(); }
    QString missing() const { return missing_.join(QStringLiteral(", ")); }
    // With the trailing separator, as the program's ExeDir has it.
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    // Copies the executable in, with the sound module beside it, and returns where it lies
    // now; empty when it cannot.
    QString addProgram(const QString& executable) {
        const QFileInfo program(executable);
        const QString module = QLatin1String(kSoundModuleFile);
        const QString target = path() + program.fileName();
        if (!QFile::copy(executable, target) ||
            !QFile::copy(program.absolutePath() + QLatin1Char('/') + module, path() + module))
            return {};
        QFile::setPermissions(target, QFile::permissions(executable));
        return target;
    }

  private:
    void copy(const QString& from) {
        if (!QFile::copy(from, path() + QFileInfo(from).fileName()))
            missing_ << from;
    }
    QTemporaryDir dir_;
    QStringList missing_;
};

// A child process with its standard output on a pipe. Runs headless unless the caller's
// environment names a platform, and with SDL's dummy audio driver, which pulls the mix at
// the pace of a real device, so the music is rendered as it would be for speakers.
// `environment` holds KEY=VALUE entries that replace the inherited ones (and the driver).
class Child {
  public:
    Child(const QString& program, const QStringList& arguments,
          const QStringList& environment = {}) {
        std::vector<std::string> args{program.toStdString()};
        for (const QString& a : arguments)
            args.push_back(a.toStdString());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        std::vector<std::string> replaced{"SDL_AUDIODRIVER="};
        for (const QString& e : environment)
            replaced.push_back(e.left(e.indexOf(QLatin1Char('=')) + 1).toStdString());
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            if (std::none_of(replaced.begin(), replaced.end(),
                             [&](const std::string& key) { return entry.rfind(key, 0) == 0; }))
                env.push_back(entry);
        }
        if (!std::getenv("QT_QPA_PLATFORM"))
            env.emplace_back("QT_QPA_PLATFORM=offscreen");
        bool driverGiven = false;
        for (const QString& e : environment) {
            env.push_back(e.toStdString());
            driverGiven = driverGiven || e.startsWith(QStringLiteral("SDL_AUDIODRIVER="));
        }
        if (!driverGiven)
            env.emplace_back("SDL_AUDIODRIVER=dummy");
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        startedAt = monotonicSeconds();
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        out_ = fds[0];
    }
    ~Child() {
        stop();
        if (out_ >= 0)
            close(out_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // The next line the child prints, or an empty string when none comes in time.
    QByteArray readLine(double timeoutSeconds) {
        const double end = monotonicSeconds() + timeoutSeconds;
        for (;;) {
            const qsizetype newline = buffer_.indexOf('\n');
            if (newline >= 0) {
                const QByteArray line = buffer_.left(newline);
                buffer_.remove(0, newline + 1);
                return line;
            }
            const double left = end - monotonicSeconds();
            if (left <= 0 || out_ < 0)
                return {};
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, int(std::ceil(left * 1000))) <= 0)
                continue;
            char chunk[512];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0)
                return {};
            buffer_.append(chunk, int(n));
        }
    }

    // Ends the child (a terminate signal, a kill if it lingers) and returns its resource
    // use as the kernel kept it; ru_maxrss is its peak resident memory in KiB.
    rusage stop() {
        if (pid_ <= 0)
            return usage_;
        kill(pid_, SIGTERM);
        const double end = monotonicSeconds() + 5;
        int status = 0;
        while (wait4(pid_, &status, WNOHANG, &usage_) == 0) {
            if (monotonicSeconds() > end) {
                kill(pid_, SIGKILL);
                wait4(pid_, &status, 0, &usage_);
                break;
            }
            usleep(10000);
        }
        pid_ = -1;
        return usage_;
    }

    double startedAt = 0; // monotonic seconds just before the spawn

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    QByteArray buffer_;
    rusage usage_{};
};

inline QByteArray readProcFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// CPU seconds a process has run so far, split into its main thread and all others; read
// from the scheduler's nanosecond account of each thread.
struct ThreadCpu {
    double mainThread = 0;
    double otherThreads = 0;
    double total() const { return mainThread + otherThreads; }
};

inline ThreadCpu processCpu(pid_t pid) {
    ThreadCpu cpu;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList ids = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids) {
        const QByteArray stat = readProcFile(tasks + QLatin1Char('/') + id + "/schedstat");
        const double seconds = stat.split(' ').value(0).toDouble() * 1e-9;
        if (id.toInt() == pid)
            cpu.mainThread += seconds;
        else
            cpu.otherThreads += seconds;
    }
    return cpu;
}

// A figure of /proc/PID/status in KiB ("VmHWM:", "VmRSS:").
inline double statusKiB(pid_t pid, const char* field) {
    const QByteArray status = readProcFile(QStringLiteral("/proc/%1/status").arg(pid));
    const int length = int(std::strlen(field));
    for (const QByteArray& line : status.split('\n'))
        if (line.startsWith(field))
            return line.mid(length).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// The peak resident memory of a running process so far, in KiB.
inline double peakResidentKiB(pid_t pid) {
    return statusKiB(pid, "VmHWM:");
}

// The resident memory of a running process now, in KiB.
inline double residentKiB(pid_t pid) {
    return statusKiB(pid, "VmRSS:");
}

} // namespace bench
