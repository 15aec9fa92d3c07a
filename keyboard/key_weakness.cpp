// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/key_weakness.h"

#include <algorithm>
#include <vector>

namespace vroomtap {
namespace {

// Scores keys by how much slower and more error-prone they are than the typist's middle key, and
// lists the weakest. WeaknessOf goes over the totals twice, since the medians must be known before
// a key can be scored: the first pass collects rates and times, the second compares each counted
// key with their medians. WeakestKeys then works from the finished scores alone.
std::int64_t Presses(const KeyTotal& t) { return t.hits + t.misses; }

bool Counted(const KeyTotal& t) { return Presses(t) >= kMinKeyPresses; }

// Divides by the presses, so call it only for a key that passed Counted, which rules out zero.
double RateOf(const KeyTotal& t) { return static_cast<double>(t.misses) / static_cast<double>(Presses(t)); }

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const size_t half = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + half, values.end());
  const double upper = values[half];
  if (values.size() % 2 == 1) return upper;
  // nth_element left nothing greater than upper before half, so the largest there is the lower
  // middle value: 1, 2, 4, 9 gives (4 + 2) / 2 = 3.
  return (upper + *std::max_element(values.begin(), values.begin() + half)) / 2;
}

}  // namespace

KeyWeakness WeaknessOf(std::span<const KeyTotal> totals) {
  KeyWeakness weakness;
  std::vector<double> rates, times;
  for (const KeyTotal& t : totals) {
    weakness.presses += Presses(t);
    if (!Counted(t)) continue;
    rates.push_back(RateOf(t));
    if (t.meanMs) times.push_back(*t.meanMs);
  }
  weakness.enoughHistory = weakness.presses >= kMinHistoryPresses;
  const double medianRate = Median(rates), medianTime = Median(std::move(times));
  for (const KeyTotal& t : totals) {
    if (!Counted(t)) continue;
    const double slowness = t.meanMs && medianTime > 0 ? std::max(0.0, *t.meanMs / medianTime - 1) : 0;
    const double misses = std::max(0.0, (RateOf(t) - medianRate) * kMissRateWeight);
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    weakness.score[static_cast<unsigned char>(t.key)] = std::min(kMaxKeyWeakness, slowness + misses);
  }
  return weakness;
}

std::string WeakestKeys(const KeyWeakness& weakness, std::size_t count) {
  std::string keys;
  for (int b = 0; b < 256; ++b) {
    if (weakness.score[b] > 0) keys += static_cast<char>(b);
  }
  // keys was filled in ascending byte order, and only a stable sort keeps that order among equal
  // scores.
  std::stable_sort(keys.begin(), keys.end(), [&](char a, char b) { return weakness.Of(a) > weakness.Of(b); });
  if (keys.size() > count) keys.resize(count);
  return keys;
}

}  // namespace vroomtap
