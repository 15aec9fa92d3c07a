// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/numerals.h"

#include <gtest/gtest.h>

namespace vroomtap {
namespace {

// Checks, with one table of cases each, three conversions: kanji numerals to a value, a value to
// its hiragana reading, and a value with a counter to their joint reading. Whole strings are
// compared, so a long number has to get its sound changes and its order of units right together.
TEST(Numerals, KanjiNumbersHaveTheirValues) {
  // clang-format off
  const struct {
    // Units multiply and add, so 三万五千 is 3 × 10000 + 5 × 1000 = 35000, while digits without units
    // count by place, so 二〇二四 is 2024.
    const char* kanji;
    std::uint64_t value;
  } cases[] = {
      {"三", 3},          {"十", 10},          {"十五", 15},       {"三百", 300},
      {"二千三百四十五", 2345}, {"一万", 10000},   {"三万五千", 35000}, {"二〇二四", 2024},
      {"一億二千万", 120000000}, {"百", 100},   {"千", 1000},       {"〇", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    const auto value = KanjiNumberValue(c.kanji);
    ASSERT_TRUE(value.has_value()) << c.kanji;
    EXPECT_EQ(*value, c.value) << c.kanji;
  }
  // Text that is only partly a number gives no value, not the part that could be read: 三本 is not
  // 3. A large unit directly after another is refused too.
  for (const char* notANumber : {"", "三本", "abc", "万万", "億万"}) {
    EXPECT_FALSE(KanjiNumberValue(notANumber).has_value()) << notANumber;
  }
}

TEST(Numerals, NumbersAreSaidWithTheirSoundChanges) {
  // clang-format off
  const struct {
    std::uint64_t value;
    const char* reading;
  } cases[] = {
      {300, "さんびゃく"},   {600, "ろっぴゃく"},       {800, "はっぴゃく"},    {100, "ひゃく"},
      {3000, "さんぜん"},    {8000, "はっせん"},        {1000, "せん"},         {10000, "いちまん"},
      {10000000, "いっせんまん"}, {2345, "にせんさんびゃくよんじゅうご"}, {19, "じゅうきゅう"},
      {1000000000000ULL, "いっちょう"}, {0, "ぜろ"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(NumberReading(c.value), c.reading) << c.value;
}

TEST(Numerals, CountersChangeTheNumberBeforeThem) {
  // clang-format off
  const struct {
    std::uint64_t value;
    // The counter's plain reading goes in and may come out changed or gone: ほん is ぽん after 1 and
    // ぼん after 3, and ひとり keeps nothing of にん.
    const char* counter;
    const char* counterReading;
    const char* reading;
  } cases[] = {
      {1, "本", "ほん", "いっぽん"},   {3, "本", "ほん", "さんぼん"},   {6, "本", "ほん", "ろっぽん"},
      {4, "本", "ほん", "よんほん"},   {10, "本", "ほん", "じゅっぽん"}, {100, "本", "ほん", "ひゃっぽん"},
      {1, "回", "かい", "いっかい"},   {3, "階", "かい", "さんがい"},   {8, "個", "こ", "はっこ"},
      {3, "分", "ふん", "さんぷん"},   {10, "分", "ふん", "じゅうぶん"}, {1, "人", "にん", "ひとり"},
      {2, "人", "にん", "ふたり"},     {4, "人", "にん", "よにん"},     {5, "人", "にん", "ごにん"},
      {2, "日", "にち", "ふつか"},     {20, "日", "にち", "はつか"},    {21, "日", "にち", "にじゅういちにち"},
      {4, "月", "がつ", "しがつ"},     {9, "時", "じ", "くじ"},         {4, "年", "ねん", "よねん"},
      {600, "円", "えん", "ろっぴゃくえん"}, {14, "円", "えん", "じゅうよえん"}, {5, "台", "だい", "ごだい"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(CountedReading(c.value, c.counter, c.counterReading), c.reading) << c.value << c.counter;
  }
}

}  // namespace
}  // namespace vroomtap
