// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which item comes next in a weak-key run: drawn from a range of the word list like an
// ordinary item, but with weights that favour items rich in the typist's weak keys.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/key_rules.h"
#include "core/n_setting.h"
#include "core/random.h"
#include "core/romaji_table.h"
#include "core/word_list.h"
#include "keyboard/key_weakness.h"

namespace vroomtap {

using ItemWeights = std::array<double, kWordCount>;

// Each item weighs 1 plus the weakness of every key of its spelling (as the rules spell
// it; with an imported table, as the key line shows it), a key typed twice counted twice. With no weak keys every item
// weighs 1 and the choice is the ordinary one.
ItemWeights WeighItems(const WordList& words, const KeyRules& rules, const KeyWeakness& weakness);

// The weights of a weak-key run from the per-key totals of its period (the last 30 days);
// none when that history is too little to aim at anything (see WeaknessOf), and the run
// then draws its items as ordinary practice does. Only the keys the rules type with count
// (KeysOfRules): kana keys are no romaji run's weak keys, nor letters a kana run's.
std::optional<ItemWeights> WeakKeyWeights(std::span<const KeyTotal> totals, const WordList& words,
                                          const KeyRules& rules);
// The totals of the keys the rules type with.
std::vector<KeyTotal> TotalsOfRulesKeys(std::span<const KeyTotal> totals, const KeyRules& rules);

// Draws an index from first..first+count-1 (clipped to the list) with chances in
// proportion to weights, leaving currentIndex out so an item never follows itself. One
// draw of rng per choice, so the choice follows from the seed and the history alone. Only
// when the range holds nothing but currentIndex is it answered again.
// The practice run's PickNextWord takes its range from RangeFor; this takes it ready.
int PickWeightedWord(int currentIndex, int first, int count, const ItemWeights& weights, RandomSource& rng);

// The resolution of a draw: rng.Random(kWeightSteps) picks a point along the weights.
inline constexpr int kWeightSteps = 1 << 24;

}  // namespace vroomtap
