// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <future>
#include <thread>

// Prepares the fonts of the first frame on a thread of its own while Qt and the windows are
// made. First it reads the system's font configuration (fontconfig's files and caches), from
// the top of main. Then, once the application is made, it fills Qt's font database and finds
// the fallback fonts of the main window's typeface, which Qt otherwise does at the first
// paint: on X11 and Wayland, whose platforms make their font database with the application.
// fontconfig and Qt's font database are thread-safe, and Qt's own calls find the work done.
class FontWarmUp {
  public:
    // The thread's work, in its order; tests give work of their own.
    struct Steps {
        std::function<void()> readConfiguration;
        // Asked on the main thread once the application is made: whether fillDatabase runs.
        std::function<bool()> databaseMadeWithApplication;
        std::function<void()> fillDatabase;
    };
    // fontconfig's files, then Qt's font database where the platform made it.
    static Steps systemSteps();

    explicit FontWarmUp(Steps steps = systemSteps());
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // While this lives, the thread may use the application's font database. Made after the
    // application, it ends before it: its end waits for the thread.
    class WhileApplicationLives {
      public:
        explicit WhileApplicationLives(FontWarmUp& fonts) : fonts_(fonts) {}
        ~WhileApplicationLives() { fonts_.wait(); }
        WhileApplicationLives(const WhileApplicationLives&) = delete;
        WhileApplicationLives& operator=(const WhileApplicationLives&) = delete;

      private:
        FontWarmUp& fonts_;
    };

    // Called once the application is made, on the main thread; the thread goes on with the
    // font database while what it returns lives.
    [[nodiscard]] WhileApplicationLives applicationMade();

    // Returns once the work is done. Called before the first window shows: a paint that came
    // earlier would read the configuration a second time beside it.
    void wait();

  private:
    std::function<bool()> databaseMadeWithApplication_;
    std::promise<bool> withDatabase_;
    bool told_ = false;
    std::thread reader_;
};
