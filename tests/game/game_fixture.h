// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the game tests: a small word list whose romaji is easy to type by hand, and a
// run driven with it.

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "core/kana_keys.h"
#include "core/random.h"
#include "core/romaji_table.h"
#include "game/game_run.h"
#include "game/game_road.h"
#include "game/game_view.h"
#include "tests/support/scripted_random.h"

namespace vroomtap::testing {

// Word indices of the fixture list and the keys they expand to.
enum FixtureWord : int {
  kKa = 0,     // "ka"
  kKaki = 1,   // "kaki"
  kSa = 2,     // "sa"
  kTa = 3,     // "ta"
  kKa2 = 4,    // "ka", a second word with the same keys
  kEmpty = 5,  // no reading: nothing to type
  kNa = 6,     // "na"
  kMa = 7,     // "ma"
};

inline WordEntry MakeWord(const char* display, const char* reading) {
  WordEntry w{};
  std::strcpy(w.display, display);
  std::strcpy(w.reading, reading);
  w.readingLength = static_cast<int>(std::strlen(reading));
  return w;
}

inline void FillFixtureWords(WordList& words) {
  words.fill(MakeWord("\x82\xA0", "\xB1"));  // あ: "a"
  words[kKa] = MakeWord("\x89\xC6", "\xB6");
  words[kKaki] = MakeWord("\x8A\x60", "\xB6\xB7");
  words[kSa] = MakeWord("SA", "\xBB");
  words[kTa] = MakeWord("TA", "\xC0");
  words[kKa2] = MakeWord("KA", "\xB6");
  words[kEmpty] = MakeWord("EMPTY", "");
  words[kNa] = MakeWord("NA", "\xC5");
  words[kMa] = MakeWord("MA", "\xCF");
}

struct GameHarness {
  GameHarness() { FillFixtureWords(run.gameWords); }

  KeyRules Rules() const {
    if (kanaInput) return KanaInputRules();
    return KeyRules{DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, flexibleRomaji};
  }

  void Start(std::initializer_list<int> slotWords = {kKa, kSa, kTa, kMa}) {
    random.Queue(slotWords);
    // The road as it runs without the learner's grace period, which has a test of its own.
    GamePlan plan{run.settings, Rules()};
    plan.graceTicks = graceTicks;
    run.Start(plan, random);
  }
  // Through the countdown: the tick that shows ０ lets keys count.
  void StartRunning(std::initializer_list<int> slotWords = {kKa, kSa, kTa, kMa}) {
    Start(slotWords);
    for (int i = 0; i < 60; ++i) Tick();
  }
  DrawList Tick() {
    now += 10;
    return run.Tick(now, random);
  }
  void Type(const char* keys) {
    for (const char* k = keys; *k; ++k) run.HandleKey(*k, now, Rules(), random);
  }
  // The words the next choice will take.
  void NextWords(std::initializer_list<int> slotWords) { random.Queue(slotWords); }

  GameRun run;
  bool flexibleRomaji = false;
  bool kanaInput = false;
  int graceTicks = 0;
  std::int64_t now = 0;  // the window's counter: 10 ms a tick
  // Counting after the queued words, so a choice of words always finds four distinct ones.
  ScriptedRandom random = ScriptedRandom::Counting();
};

}  // namespace vroomtap::testing
