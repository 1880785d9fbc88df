// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// Reads the system's font configuration (fontconfig's files and caches) on a thread of its own
// while Qt and the windows are made. The first frame needs it for its captions, and reading it
// takes about as long as building the windows, which the main thread does meanwhile.
// fontconfig is thread-safe, and Qt's own first call finds it read.
class FontWarmUp {
  public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the configuration is read. Called before the first window shows: a paint
    // that came earlier would read the configuration a second time beside it.
    void wait();

  private:
    std::thread reader_;
};
