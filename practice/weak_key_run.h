// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a practice run takes from outside the window's choices at START: how ん is typed
// and which spellings count, which the program keeps for both windows, and for a
// weak-key run the weights of its items, from the history.

#include <chrono>
#include <optional>
#include <string>

#include "core/romaji_table.h"
#include "core/settings_file.h"
#include "core/word_list.h"
#include "history/history_store.h"
#include "keyboard/weak_key_choice.h"
#include "practice/practice_settings.h"

namespace vroomtap {

// The settings a run starts with: the window's choices, with the ん setting and which
// spellings count as the program holds them now (the game window may have changed them).
PracticeSettings RunSettings(PracticeSettings chosen, NSpelling nSpelling, const ProgramSettings& program);

struct WeakKeyRunWeights {
  std::optional<ItemWeights> weights;  // none: the run draws as ordinary practice
  bool tooLittleHistory = false;       // a weak-key run found too little to aim at
  std::string aimedKeys;               // the weakest keys, weakest first, that the weights favour
};

// A weak-key run's weights from the last 30 days before now, every mode counted (weak
// keys are weak whatever was played); nothing for a lesson or any other run.
WeakKeyRunWeights WeakKeyWeightsForRun(const PracticeSettings& settings, HistoryStore& history,
                                       std::chrono::sys_seconds now, const WordList& words, const KeyRules& rules);

}  // namespace vroomtap
