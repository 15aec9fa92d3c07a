// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain value a practice run starts from, made at START: where its items come from,
// the settings as they were then, the opponent and the input method. PracticeRun::Start
// takes one; nothing of a run is read from anywhere else.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/run_plan.h"
#include "core/word_list.h"
#include "keyboard/weak_key_choice.h"
#include "practice/practice_settings.h"

namespace vroomtap {

// The word file of the settings (WordFileFor) as read, and for a weak-key run the weights
// every item is drawn with (PickWeightedWord) from the range it would have come from.
struct WordFileItems {
  std::string fileName;
  WordList words{};
  std::optional<ItemWeights> weights;
  std::string aimedKeys;  // the weak keys the weights aim at, weakest first, to name at the start
};

// The user's own set texts/<name>.tsv as loaded; never empty. Drawn at random, or in
// order from firstItem on (wrapping round to the first at the end).
struct OwnTextItems {
  std::string setName;
  std::vector<WordEntry> items;
  bool inOrder = false;
  int firstItem = 0;
};

using ItemSource = std::variant<WordFileItems, OwnTextItems>;

struct RunPlan {
  PracticeSettings settings;  // as at START; the menus cannot change them during a run
  ItemSource items;
  Opponent opponent = Opponent::FleeingCar;
  double opponentPace = 0;  // keys per minute of YourPace (PaceOf)
  // Ghost: the trace of the best run of the mode and length (ChaseTrace::steps); empty
  // when there is none yet, and the run is against the level's car alone.
  std::vector<std::uint8_t> ghost;
  bool tellNoGhost = false;  // the start's message line says there is no ghost yet
  InputMethod inputMethod = InputMethod::Romaji;
};

inline RunPlan WordFilePlan(const PracticeSettings& settings, const WordList& words,
                            std::optional<ItemWeights> weights = std::nullopt, std::string aimedKeys = {}) {
  return {settings, WordFileItems{WordFileFor(settings), words, std::move(weights), std::move(aimedKeys)}};
}

inline RunPlan OwnTextPlan(const PracticeSettings& settings, std::vector<WordEntry> items, bool inOrder = false,
                           int firstItem = 0) {
  return {settings, OwnTextItems{settings.ownTextSet, std::move(items), inOrder, firstItem}};
}

}  // namespace vroomtap
