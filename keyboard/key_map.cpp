// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/key_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/kana_keys.h"
#include "core/text_lookup.h"

namespace vroomtap {
namespace {

// Gathers the per-key totals onto the drawn keys of one keyboard, reduces each key to a single
// figure and fits a colour scale around the figures. KeyMapOf drives the work: SumPerKey adds the
// totals up by key index, ValueOf turns each sum into a miss rate, a mean time or nothing, and the
// lowest and highest figures then set the ends of the scale. Position reads those ends to place a
// figure between them.
constexpr double kRateStep = 5;   // percent
constexpr double kTimeStep = 50;  // ms

struct Sum {
  std::int64_t hits = 0;
  std::int64_t misses = 0;
  double timedHits = 0;
  double timedMs = 0;
};

std::array<Sum, kMostLayoutKeys> SumPerKey(std::span<const KeyTotal> totals, KeyboardKind keyboard, bool kanaKeys) {
  std::array<Sum, kMostLayoutKeys> sums{};
  for (const KeyTotal& t : totals) {
    if (IsKanaByte(t.key) != kanaKeys) continue;
    const int key = KeyIndexToType(t.key, keyboard);
    // A negative index means no drawn key types the byte, and it must not reach sums.
    if (key < 0) continue;
    Sum& s = sums[key];
    s.hits += t.hits;
    s.misses += t.misses;
    if (t.meanMs) {
      // A lone timed key with no hits recorded still has its time.
      const double weight = static_cast<double>(std::max<std::int64_t>(t.hits, 1));
      // Means are weighted by their hits: 100 ms over 3 hits and 200 ms over 1 give 500 / 4 = 125
      // ms.
      s.timedHits += weight;
      s.timedMs += *t.meanMs * weight;
    }
  }
  return sums;
}

std::optional<double> ValueOf(const Sum& s, KeyMeasure measure) {
  if (measure == KeyMeasure::MissRate) {
    if (s.hits + s.misses == 0) return std::nullopt;
    return MissRate(s.hits, s.misses);
  }
  if (s.timedHits <= 0) return std::nullopt;
  return s.timedMs / s.timedHits;
}

}  // namespace

double KeyMap::Position(double value) const {
  // A scale without width would divide by zero, so everything sits at its low end.
  if (high <= low) return 0;
  return std::clamp((value - low) / (high - low), 0.0, 1.0);
}

const char* MeasureChoiceText(KeyMeasure measure) {
  return measure == KeyMeasure::MissRate ? Tr("KeyMap", "ミス率") : Tr("KeyMap", "平均時間");
}

KeyMap KeyMapOf(std::span<const KeyTotal> totals, KeyMeasure measure, KeyboardKind keyboard, bool kanaKeys) {
  KeyMap map;
  map.measure = measure;
  map.keyboard = keyboard;
  const auto sums = SumPerKey(totals, keyboard, kanaKeys);
  // Starting the wrong way round keeps lowest <= highest false until a figure has been found.
  double lowest = INFINITY, highest = -INFINITY;
  const int keys = static_cast<int>(KeyboardLayout(keyboard).size());
  for (int i = 0; i < keys; ++i) {
    map.values[i] = ValueOf(sums[i], measure);
    if (!map.values[i]) continue;
    lowest = std::min(lowest, *map.values[i]);
    highest = std::max(highest, *map.values[i]);
  }
  const bool any = lowest <= highest;
  if (measure == KeyMeasure::MissRate) {
    map.low = 0;
    // A highest rate of 7 gives ceil(1.4) * 5 = 10; with no figures, or all at 0, the scale still
    // ends at 5.
    map.high = std::max(kRateStep, any ? std::ceil(highest / kRateStep) * kRateStep : 0);
  } else {
    // Times from 130 to 220 give a scale of 100 to 250. A lone 150 rounds to 150 both ways, and
    // the step added to low stretches it to 200.
    map.low = any ? std::floor(lowest / kTimeStep) * kTimeStep : 0;
    map.high = std::max(map.low + kTimeStep, any ? std::ceil(highest / kTimeStep) * kTimeStep : 0);
  }
  return map;
}

}  // namespace vroomtap
