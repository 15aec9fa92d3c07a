// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/key_map.h"

#include <gtest/gtest.h>

#include <vector>
#include "tests/support/key_totals.h"

namespace vroomtap {
namespace {

using testing::Total;

// clang-format off
const std::vector<KeyTotal> kTotals = {
    Total('A', 10, 0, 400),      // taken with a below
    Total('a', 90, 10, 200),     // with A: 10 of 110 missed, (90 × 200 + 10 × 400) / 100 ms
    Total('d', 0, 5, std::nullopt),
    Total('f', 40, 0, 333),
    Total('\xb1', 50, 50, 900),  // no key types it: left out, of the scale too
};
// clang-format on

TEST(KeyMapOf, AFigureForEveryKeyTypedAndAScaleThatHoldsThem) {
  const KeyMap rates = KeyMapOf(kTotals, KeyMeasure::MissRate, KeyboardKind::Jis);
  EXPECT_NEAR(*rates.values[KeyIndexOf('a', KeyboardKind::Jis)], 100.0 * 10 / 110, 1e-9);
  EXPECT_EQ(*rates.values[KeyIndexOf('d', KeyboardKind::Jis)], 100);
  EXPECT_EQ(*rates.values[KeyIndexOf('f', KeyboardKind::Jis)], 0);
  EXPECT_FALSE(rates.values[KeyIndexOf('s', KeyboardKind::Jis)]);
  EXPECT_EQ(rates.low, 0);
  EXPECT_EQ(rates.high, 100);

  const KeyMap times = KeyMapOf(kTotals, KeyMeasure::MeanTime, KeyboardKind::Jis);
  EXPECT_DOUBLE_EQ(*times.values[KeyIndexOf('a', KeyboardKind::Jis)], 220);
  EXPECT_FALSE(times.values[KeyIndexOf('d', KeyboardKind::Jis)]);  // never hit
  EXPECT_EQ(times.low, 200);
  EXPECT_EQ(times.high, 350);
  EXPECT_EQ(times.Position(200), 0);
  EXPECT_DOUBLE_EQ(times.Position(275), 0.5);
  EXPECT_EQ(times.Position(100), 0);  // clamped
  EXPECT_EQ(times.Position(900), 1);
}

TEST(KeyMapOf, ScaleKeepsAMinimumSpan) {
  // clang-format off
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
  // clang-format on
  for (const auto& c : cases) {
    const KeyMap map = KeyMapOf(c.totals, c.measure, KeyboardKind::Jis);
    EXPECT_EQ(map.low, c.low);
    EXPECT_EQ(map.high, c.high);
  }
}

// A byte's figures go to the key that types it on the keyboard chosen: on US '@' is
// Shift+2, so it is summed with 2, and ':' with ';'.
TEST(KeyMapOf, SumsEachByteOnTheKeyOfTheKeyboardChosen) {
  const std::vector<KeyTotal> totals = {Total('@', 10, 10, 300), Total('2', 30, 0, 100), Total(':', 5, 5, 200),
                                        Total(';', 10, 0, 200)};
  const KeyMap jis = KeyMapOf(totals, KeyMeasure::MissRate, KeyboardKind::Jis);
  const KeyMap us = KeyMapOf(totals, KeyMeasure::MissRate, KeyboardKind::Us);
  EXPECT_EQ(jis.keyboard, KeyboardKind::Jis);
  EXPECT_EQ(us.keyboard, KeyboardKind::Us);
  EXPECT_EQ(*jis.values[KeyIndexOf('@', KeyboardKind::Jis)], 50);
  EXPECT_EQ(*jis.values[KeyIndexOf('2', KeyboardKind::Jis)], 0);
  EXPECT_EQ(*jis.values[KeyIndexOf(':', KeyboardKind::Jis)], 50);
  EXPECT_EQ(*jis.values[KeyIndexOf(';', KeyboardKind::Jis)], 0);
  EXPECT_EQ(*us.values[KeyIndexOf('2', KeyboardKind::Us)], 20);
  EXPECT_EQ(*us.values[KeyIndexOf(';', KeyboardKind::Us)], 25);
  EXPECT_FALSE(us.values[KeyIndexOf('[', KeyboardKind::Us)]);  // the US key where JIS has @
  const KeyMap usTimes = KeyMapOf(totals, KeyMeasure::MeanTime, KeyboardKind::Us);
  EXPECT_DOUBLE_EQ(*usTimes.values[KeyIndexOf('2', KeyboardKind::Us)], (10 * 300 + 30 * 100) / 40.0);

  // On QWERTZ y is the key left of X, where US has Z; on AZERTY 2 is Shift+é.
  const std::vector<KeyTotal> letters = {Total('y', 10, 10, 300), Total('z', 20, 0, 100)};
  const KeyMap de = KeyMapOf(letters, KeyMeasure::MissRate, KeyboardKind::De);
  EXPECT_EQ(*de.values[KeyIndexAt(key_positions::kBottomRowFirst, KeyboardKind::De)], 50);
  EXPECT_EQ(*de.values[KeyIndexAt(key_positions::kTopRowFirst + 5, KeyboardKind::De)], 0);
  const KeyMap fr = KeyMapOf(totals, KeyMeasure::MissRate, KeyboardKind::Fr);
  EXPECT_EQ(*fr.values[KeyIndexAt(key_positions::kNumberRowOne + 1, KeyboardKind::Fr)], 0);
  EXPECT_EQ(KeyboardLayout(KeyboardKind::Fr)[KeyIndexAt(key_positions::kNumberRowOne + 1, KeyboardKind::Fr)].legend,
            "é");
}

// Kana input's keys and romaji's share key positions (ｼ sits on D): each map holds its own.
TEST(KeyMapOf, KanaKeysAndRomajiKeysAreMappedApart) {
  const std::vector<KeyTotal> totals = {Total('d', 90, 10, 200), Total('\xBC', 50, 50, 300)};  // d, ｼ
  const int d = KeyIndexOf('d', KeyboardKind::Us);
  EXPECT_EQ(KeyMapOf(totals, KeyMeasure::MissRate, KeyboardKind::Us).values[d], 10);
  EXPECT_EQ(KeyMapOf(totals, KeyMeasure::MissRate, KeyboardKind::Us, true).values[d], 50);
}

}  // namespace
}  // namespace vroomtap
