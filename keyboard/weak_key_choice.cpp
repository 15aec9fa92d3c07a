// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/weak_key_choice.h"

#include <algorithm>
#include <string>

#include "core/reading_expansion.h"
#include "core/romaji_matcher.h"

namespace vroomtap {

// Turns the typist's history into a weight for each item and draws the next item by those weights.
// WeakKeyWeights narrows the totals to the keys of the rules, has them scored and passes the
// scores to WeighItems, which adds them up over each item's keys. PickWeightedWord takes the
// resulting weights with a range and makes one draw.
ItemWeights WeighItems(const WordList& words, const KeyRules& rules, const KeyWeakness& weakness) {
  ItemWeights weights{};
  std::string keys;
  for (int i = 0; i < kWordCount; ++i) {
    keys.assign(1, ' ');
    // An imported table's item is typed as the key line shows it, not as romaji spells it.
    if (rules.imported) keys += ShownKeysOf(words[i], rules);
    else ExpandReading(words[i], keys, rules);
    double weight = 1;
    for (size_t k = 1; k < keys.size(); ++k) weight += weakness.Of(keys[k]);
    weights[i] = weight;
  }
  return weights;
}

std::vector<KeyTotal> TotalsOfRulesKeys(std::span<const KeyTotal> totals, const KeyRules& rules) {
  const KeySet keys = KeysOfRules(rules);
  std::vector<KeyTotal> kept;
  for (const KeyTotal& total : totals) {
    if (keys.Has(total.key)) kept.push_back(total);
  }
  return kept;
}

std::optional<ItemWeights> WeakKeyWeights(std::span<const KeyTotal> totals, const WordList& words,
                                          const KeyRules& rules) {
  // The totals are filtered before scoring, so the medians and the count of presses come from
  // these keys alone.
  const KeyWeakness weakness = WeaknessOf(TotalsOfRulesKeys(totals, rules));
  if (!weakness.enoughHistory) return std::nullopt;
  return WeighItems(words, rules, weakness);
}

int PickWeightedWord(int currentIndex, int first, int count, const ItemWeights& weights, RandomSource& rng) {
  const int begin = std::clamp(first, 0, kWordCount);
  // A negative count is taken as 0, and end cannot fall below begin, so a range outside the list
  // becomes empty.
  const int end = std::clamp(first + std::max(count, 0), begin, kWordCount);
  auto weightOf = [&](int i) { return i == currentIndex ? 0.0 : std::max(weights[i], 0.0); };
  double total = 0;
  for (int i = begin; i < end; ++i) total += weightOf(i);
  // Nothing can be drawn: an empty range answers currentIndex, and a range without a positive
  // weight answers its first item.
  if (total <= 0) return begin < end ? begin : currentIndex;
  // The half step keeps a draw of 0 off the lower edge. With weights 1 and 3 the total is 4: a
  // point below 1 picks the first item, the rest the second.
  const double point = (rng.Random(kWeightSteps) + 0.5) / kWeightSteps * total;
  double reached = 0;
  int last = begin;
  for (int i = begin; i < end; ++i) {
    if (weightOf(i) <= 0) continue;
    last = i;
    reached += weightOf(i);
    if (point < reached) return i;
  }
  return last;  // rounding left the point past the end
}

}  // namespace vroomtap
