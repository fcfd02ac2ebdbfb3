// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's one random generator. It is seeded once at start-up; tests
// seed it themselves so that their draws repeat.

#include <cstdint>
#include <random>

namespace sermora {

using TRandom = std::mt19937;

// A uniform whole number 0 to n-1; n must be at least 1.
inline std::uint32_t Draw(TRandom& random, std::uint32_t n) {
    return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(random);
}

} // namespace sermora
