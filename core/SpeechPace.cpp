// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpeechPace.h"

#include <algorithm>

// Slides a window over the last four allowed times; a refused call leaves them unchanged.
bool SpeechPace::allow(qint64 nowMs) {
    if (count_ == kMost) {
        // With the oldest at 0, 9999 is refused and 10000 passes.
        if (nowMs - spokenAt_.front() < kWindowMs)
            return false;
        std::rotate(spokenAt_.begin(), spokenAt_.begin() + 1, spokenAt_.end());
        --count_;
    }
    spokenAt_[static_cast<std::size_t>(count_++)] = nowMs;
    return true;
}
