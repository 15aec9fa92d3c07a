#include "keyboard/key_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace vroomtap {
namespace {

KeyTotal Total(char key, std::int64_t hits, std::int64_t misses, std::optional<double> meanMs) {
  KeyTotal t;
  t.key = key;
  t.hits = hits;
  t.misses = misses;
  t.meanMs = meanMs;
  return t;
}

const std::vector<KeyTotal> kTotals = {
    Total('A', 10, 0, 400),      // taken with a below
    Total('a', 90, 10, 200),     // with A: 10 of 110 missed, (90 × 200 + 10 × 400) / 100 ms
    Total('d', 0, 5, std::nullopt),
    Total('f', 40, 0, 333),
    Total('\xb1', 50, 50, 900),  // no key types it: left out, of the scale too
};

TEST(KeyMapOf, AFigureForEveryKeyTypedAndAScaleThatHoldsThem) {
  const KeyMap rates = KeyMapOf(kTotals, KeyMeasure::MissRate);
  EXPECT_NEAR(*rates.values[KeyIndexOf('a')], 100.0 * 10 / 110, 1e-9);
  EXPECT_EQ(*rates.values[KeyIndexOf('d')], 100);
  EXPECT_EQ(*rates.values[KeyIndexOf('f')], 0);
  EXPECT_FALSE(rates.values[KeyIndexOf('s')]);
  EXPECT_EQ(rates.low, 0);
  EXPECT_EQ(rates.high, 100);

  const KeyMap times = KeyMapOf(kTotals, KeyMeasure::MeanTime);
  EXPECT_DOUBLE_EQ(*times.values[KeyIndexOf('a')], 220);
  EXPECT_FALSE(times.values[KeyIndexOf('d')]);  // never hit
  EXPECT_EQ(times.low, 200);
  EXPECT_EQ(times.high, 350);
  EXPECT_EQ(times.Position(200), 0);
  EXPECT_DOUBLE_EQ(times.Position(275), 0.5);
  EXPECT_EQ(times.Position(100), 0);  // clamped
  EXPECT_EQ(times.Position(900), 1);
}

TEST(KeyMapOf, ScaleKeepsAMinimumSpan) {
  const struct {
    std::vector<KeyTotal> totals;
    KeyMeasure measure;
    double low, high;
  } cases[] = {
      {{}, KeyMeasure::MissRate, 0, 5},
      {{}, KeyMeasure::MeanTime, 0, 50},
      {{Total('a', 100, 0, 250)}, KeyMeasure::MissRate, 0, 5},    // no misses at all
      {{Total('a', 100, 0, 250)}, KeyMeasure::MeanTime, 250, 300},  // one time
      {{Total('a', 93, 7, 250)}, KeyMeasure::MissRate, 0, 10},
  };
  for (const auto& c : cases) {
    const KeyMap map = KeyMapOf(c.totals, c.measure);
    EXPECT_EQ(map.low, c.low);
    EXPECT_EQ(map.high, c.high);
  }
}

}  // namespace
}  // namespace vroomtap
