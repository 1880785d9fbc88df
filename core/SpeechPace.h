// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <array>

// How often the game may speak unasked: at most kMost utterances in any kWindowMs
// milliseconds, so that a screen reader's user is not talked over. What the player's own key
// or click causes is not counted.
class SpeechPace {
  public:
    static constexpr int kMost = 4;
    static constexpr qint64 kWindowMs = 10000;

    // Whether an unasked utterance may be spoken at nowMs (a monotonic clock); one that may is
    // counted.
    bool allow(qint64 nowMs);

  private:
    std::array<qint64, kMost> spokenAt_{}; // the last kMost, oldest first
    int count_ = 0;
};
