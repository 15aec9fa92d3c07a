// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two figures every run is judged by, whichever window it was typed in, so that
// practice runs and game runs compare in the history.

#include <cstdint>

namespace vroomtap {

// Keys per minute over elapsedMs; 0 for a run with no time on the clock.
double KeysPerMinute(double keys, std::int64_t elapsedMs);

// 100 less the misses as a percentage of the correct keys, never below 0; 0 without a
// correct key.
double AccuracyPercent(int hitCount, int missCount);

}  // namespace vroomtap
