// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How weak the typist is on each key, from the per-key totals of a period of history.
//
// A key counts once it has been due kMinKeyPresses times (hits + misses); fewer presses
// say too little about it, and it scores 0. For a counted key, against the typist's own
// median over the counted keys (median miss rate R, median mean time T):
//
//   slowness = max(0, meanMs / T - 1)       half again as slow as the median key: 0.5
//   misses   = max(0, (rate - R) * 10)      rate and R as fractions: each point of miss
//                                           rate above R weighs like being 10 % slower
//   weakness = min(4, slowness + misses)
//
// So a key only as good as the typist's middle key scores 0, and one very bad key cannot
// crowd out every other. With fewer than kMinHistoryPresses presses in the period in
// all, the history is too little to aim at anything.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "history/history_figures.h"

namespace vroomtap {

inline constexpr std::int64_t kMinHistoryPresses = 500;  // about two runs
inline constexpr std::int64_t kMinKeyPresses = 10;
inline constexpr double kMissRateWeight = 10;
inline constexpr double kMaxKeyWeakness = 4;

struct KeyWeakness {
  std::int64_t presses = 0;         // hits and misses of every key
  bool enoughHistory = false;       // presses >= kMinHistoryPresses
  std::array<double, 256> score{};  // by key byte

  double Of(char key) const { return score[static_cast<unsigned char>(key)]; }
};

KeyWeakness WeaknessOf(std::span<const KeyTotal> totals);

// Up to count keys with a weakness above 0, weakest first (ties to the lower byte): what
// a weak-key run says it aims at.
std::string WeakestKeys(const KeyWeakness& weakness, std::size_t count = 5);

}  // namespace vroomtap
