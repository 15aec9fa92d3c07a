// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

#include "core/random.h"
#include "keyboard/key_weakness.h"
#include "keyboard/weak_key_choice.h"
#include "tests/support/key_totals.h"
#include "tests/support/scripted_random.h"
#include "tests/support/word_records.h"

namespace vroomtap {
namespace {

using testing::ScriptedRandom;
using testing::Total;
using testing::Word;

// Six counted keys of 100 presses: the median key misses none and takes 200 ms (the
// mean of the middle two, 190 and 210).
std::vector<KeyTotal> SixKeys() {
  return {
      Total('a', 100, 0, 100),  Total('s', 100, 0, 150),
      Total('d', 100, 0, 190),  Total('f', 90, 10, 210),  // 5 % slower, 10 % misses above a median of 0: 0.05 + 1
      Total('g', 100, 0, 300),                            // half again as slow: 0.5
      Total('j', 50, 50, 1000),                           // 4 + 5, held to 4
      Total('h', 0, 9, 900),                              // too few presses to count
  };
}

TEST(KeyWeakness, SlownessAndMissesAgainstTheTypistsOwnMedian) {
  const KeyWeakness w = WeaknessOf(SixKeys());
  EXPECT_EQ(w.presses, 609);
  EXPECT_TRUE(w.enoughHistory);
  EXPECT_DOUBLE_EQ(w.Of('a'), 0);
  EXPECT_DOUBLE_EQ(w.Of('f'), 1.05);
  EXPECT_DOUBLE_EQ(w.Of('g'), 0.5);
  EXPECT_DOUBLE_EQ(w.Of('j'), kMaxKeyWeakness);
  EXPECT_DOUBLE_EQ(w.Of('h'), 0);
  EXPECT_DOUBLE_EQ(w.Of('k'), 0);  // never typed
  EXPECT_EQ(WeakestKeys(w), "jfg");
  EXPECT_EQ(WeakestKeys(w, 2), "jf");

  // The medians are the typist's own: when every key is as slow and as often missed,
  // none is weak.
  std::vector<KeyTotal> even;
  for (char k : std::string_view("asdfgh")) even.push_back(Total(k, 80, 20, 450));
  EXPECT_EQ(WeakestKeys(WeaknessOf(even)), "");
  // A key without a timed hit is judged by its misses alone.
  even.push_back(Total('k', 70, 30, std::nullopt));
  EXPECT_NEAR(WeaknessOf(even).Of('k'), 1.0, 1e-9);
}

TEST(KeyWeakness, TooLittleHistoryBelowTheMinimumOfPresses) {
  const struct {
    std::int64_t hits;
    bool enough;
  } cases[] = {{0, false}, {kMinHistoryPresses - 1, false}, {kMinHistoryPresses, true}};
  for (const auto& c : cases) {
    const KeyTotal totals[] = {Total('a', c.hits, 0, 200)};
    EXPECT_EQ(WeaknessOf(totals).enoughHistory, c.enough) << c.hits;
  }
  EXPECT_FALSE(WeaknessOf({}).enoughHistory);
}

// くるて "kurute": k, r and t. あいう "aiu": none of them.
const WordEntry kRich = Word("\xB8\xD9\xC3");
const WordEntry kPlain = Word("\xB1\xB2\xB3");

KeyWeakness WeakOn(std::string_view keys) {
  KeyWeakness w;
  w.enoughHistory = true;
  for (char k : keys) w.score[static_cast<unsigned char>(k)] = 1;
  return w;
}

// Different weights for different keys.
KeyWeakness WeakOn(std::string_view keys, std::initializer_list<double> scores) {
  KeyWeakness w = WeakOn("");
  auto score = scores.begin();
  for (char k : keys) w.score[static_cast<unsigned char>(k)] = *score++;
  return w;
}

// Even items rich in weak keys, odd ones plain.
WordList Alternating() {
  WordList words{};
  for (int i = 0; i < kWordCount; ++i) words[i] = i % 2 == 0 ? kRich : kPlain;
  return words;
}

TEST(WeighItems, OnePlusTheWeaknessOfEveryKeyTyped) {
  WordList words = Alternating();
  words[2] = Word("\xB6\x7E\xC0");  // かった "katta": t counts twice
  const KeyWeakness weakness = WeakOn("krt", {1, 0.5, 2});
  const ItemWeights weights =
      WeighItems(words, KeyRules{DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel}, weakness);
  EXPECT_DOUBLE_EQ(weights[0], 4.5);
  EXPECT_DOUBLE_EQ(weights[1], 1);
  EXPECT_DOUBLE_EQ(weights[2], 6);
  // A user's table spells them its own way, and the weights follow it.
  KanaKeyTable romaji = DefaultKanaKeyTable();
  romaji[18] = "xe";  // て
  EXPECT_DOUBLE_EQ(WeighItems(words, KeyRules{romaji, NSpelling::TableEntryBeforeVowel}, weakness)[0], 2.5);
}

// The weights of a weak-key run come from the history, or none when it is too little.
TEST(WeakKeyWeights, FromEnoughHistoryOnly) {
  const WordList words = Alternating();
  const auto weightsOf = [&](std::vector<KeyTotal> totals) {
    return WeakKeyWeights(totals, words, KeyRules{DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel});
  };
  // Enough presses, with t half again as slow as the others.
  std::vector<KeyTotal> totals = {Total('a', 200, 0, 200), Total('i', 200, 0, 200), Total('t', 200, 0, 300)};
  const std::optional<ItemWeights> weights = weightsOf(totals);
  ASSERT_TRUE(weights.has_value());
  EXPECT_DOUBLE_EQ((*weights)[0], 1.5);  // kurute
  EXPECT_DOUBLE_EQ((*weights)[1], 1);    // aiu
  totals[0].hits = 99;                   // 499 presses in all
  EXPECT_FALSE(weightsOf(totals).has_value());
}

// The share of seeded draws over the whole list that land on an even item.
double RichShare(const KeyWeakness& weakness, std::uint32_t seed) {
  const ItemWeights weights =
      WeighItems(Alternating(), KeyRules{DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel}, weakness);
  SeededRandom rng(seed);
  int index = 1, rich = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const int next = PickWeightedWord(index, 0, kWordCount, weights, rng);
    EXPECT_NE(next, index);
    EXPECT_GE(next, 0);
    EXPECT_LT(next, kWordCount);
    rich += next % 2 == 0;
    index = next;
  }
  return static_cast<double>(rich) / kDraws;
}

TEST(PickWeightedWord, FavoursItemsRichInWeakKeysAndNeverRepeats) {
  // Weighing 4 to 1, half the items rich: 4 draws in 5 are rich, give or take the item
  // left out each time. Over 20 000 draws the share strays about 0.003.
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    const double share = RichShare(WeakOn("krt"), seed);
    EXPECT_GT(share, 0.76) << seed;
    EXPECT_LT(share, 0.82) << seed;
  }
  // No weak keys: the ordinary even chance.
  const double share = RichShare(KeyWeakness{}, 1);
  EXPECT_GT(share, 0.48);
  EXPECT_LT(share, 0.52);
}

TEST(PickWeightedWord, DeterministicForASeed) {
  const ItemWeights weights =
      WeighItems(Alternating(), KeyRules{DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel}, WeakOn("krt"));
  auto draws = [&](std::uint32_t seed) {
    SeededRandom rng(seed);
    std::vector<int> picked{0};
    for (int i = 0; i < 50; ++i) picked.push_back(PickWeightedWord(picked.back(), 0, kWordCount, weights, rng));
    return picked;
  };
  EXPECT_EQ(draws(42), draws(42));
  EXPECT_NE(draws(42), draws(43));
}

TEST(PickWeightedWord, OneDrawAlongTheRangeWithTheCurrentItemLeftOut) {
  ItemWeights weights{};
  weights.fill(1);
  weights[11] = 2;
  const int last = kWeightSteps - 1;
  // clang-format off
  const struct {
    int current, first, count, value, expected;
  } cases[] = {
      {10, 10, 5, 0, 11},         // the current item takes no share: the first point is 11's
      {10, 10, 5, last, 14},      // the last point is the last item's
      {14, 10, 5, last, 13},      // …unless that is the current one
      {99, 10, 5, kWeightSteps / 2 - 1, 11},  // 11 weighs 2 of 6 and ends half way
      {99, 10, 5, kWeightSteps / 2, 12},
      {50, 95, 10, last, 99},     // clipped to the list
      {50, -3, 4, last, 0},
      {7, 7, 1, 0, 7},            // nothing else to take
  };
  // clang-format on
  for (const auto& c : cases) {
    ScriptedRandom rng({c.value});
    EXPECT_EQ(PickWeightedWord(c.current, c.first, c.count, weights, rng), c.expected)
        << c.current << " " << c.first << "+" << c.count << " at " << c.value;
    EXPECT_LE(rng.asked.size(), 1u);
  }
}

}  // namespace
}  // namespace vroomtap
