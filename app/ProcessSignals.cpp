// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProcessSignals.h"

#include <QSocketNotifier>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr int kHandled[] = {SIGTERM, SIGHUP, SIGXFSZ};

sigset_t endSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

// A signal handler may do next to nothing: it writes a byte to a pipe, which the event loop
// reads. It can reach the pipe only through a variable of the process.
std::atomic<int> endRequests{-1};

extern "C" void requestEnd(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(endRequests.load(), &byte, 1);
    errno = saved;
}

} // namespace

ProcessSignals::ProcessSignals(std::function<void()> end) : end_(std::move(end)) {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    endRequests.store(pipe_[1]);
    notifier_ = new QSocketNotifier(qintptr(pipe_[0]), QSocketNotifier::Read, this);
    // QCoreApplication::exit ends only the loops that run. Asked for in the loop of a box that
    // start-up shows, it closes the box, and the main loop, begun later, would run on.
    endAgain_ = new QTimer(this);
    endAgain_->setInterval(0);
    connect(endAgain_, &QTimer::timeout, this, [this] { end_(); });
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
        }
        endAgain_->start();
        end_();
    });
    for (size_t i = 0; i < std::size(kHandled); ++i) {
        struct sigaction action {};
        action.sa_handler = kHandled[i] == SIGXFSZ ? SIG_IGN : requestEnd;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(kHandled[i], &action, &before_[i]);
    }
    // A signal held back since main began is delivered now, into the pipe.
    const sigset_t held = endSignals();
    ::pthread_sigmask(SIG_UNBLOCK, &held, &maskBefore_);
}

ProcessSignals::~ProcessSignals() {
    if (pipe_[0] < 0)
        return;
    // Held again first: one that comes while the program winds up waits for its end, which is
    // already under way, instead of cutting it short.
    ::pthread_sigmask(SIG_SETMASK, &maskBefore_, nullptr);
    for (size_t i = 0; i < std::size(kHandled); ++i)
        ::sigaction(kHandled[i], &before_[i], nullptr);
    endRequests.store(-1);
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void ProcessSignals::holdUntilHandled() {
    const sigset_t held = endSignals();
    ::pthread_sigmask(SIG_BLOCK, &held, nullptr);
}

void ProcessSignals::stopHolding() {
    const sigset_t held = endSignals();
    ::pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}
