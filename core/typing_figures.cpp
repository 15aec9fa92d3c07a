// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing_figures.h"

namespace vroomtap {

// Turns key counts and time into speed and accuracy, returning 0 before a divisor could be zero.
double KeysPerMinute(double keys, std::int64_t elapsedMs) {
  if (elapsedMs <= 0) return 0;
  return keys * 60000.0 / static_cast<double>(elapsedMs);
}

double AccuracyPercent(int hitCount, int missCount) {
  if (hitCount <= 0) return 0;
  const double missPercent = static_cast<double>(missCount) / hitCount * 100;
  // 50 hits with 10 misses give 80; with 50 misses or more, 0.
  return missPercent >= 100 ? 0 : 100 - missPercent;
}

}  // namespace vroomtap
