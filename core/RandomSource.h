// SPDX-FileCopyrightText: 2026 The Mirelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// Uniform random integers; seeded from the time of day in the program, fixed in tests.
class RandomSource {
  public:
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}
    // A uniformly drawn integer from low to high, both included.
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }

  private:
    std::mt19937 engine_;
};
