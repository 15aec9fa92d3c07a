// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixtures shared by the practice tests: a scripted generator, word lists made in place,
// and a driver that types and ticks a run on a scripted clock.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/random.h"
#include "core/word_list.h"
#include "practice/practice_run.h"
#include "practice/practice_settings.h"
#include "tests/support/scripted_random.h"

namespace vroomtap::testing {

// A lesson chosen as the lesson menu chooses it.
inline PracticeSettings LessonSettings(int lesson) {
  PracticeSettings s;
  s.playMode = PlayMode::Lesson;
  ChooseLesson(s, lesson);
  return s;
}

inline WordEntry Word(const char* display, const char* codes) {
  WordEntry w{};
  std::strncpy(w.display, display, sizeof w.display - 1);
  std::strncpy(w.reading, codes, sizeof w.reading - 1);
  w.readingLength = static_cast<std::int32_t>(std::strlen(w.reading));
  return w;
}

// 100 items, the given ones repeated in turn.
inline WordList ListOf(std::initializer_list<WordEntry> words) {
  WordList list{};
  const std::vector<WordEntry> v(words);
  for (int i = 0; i < kWordCount; ++i) list[i] = v[i % v.size()];
  return list;
}

// Every item has keys: "kakikukeko", "yama", "umi", "sora".
inline WordList PlainList() {
  return ListOf({Word("\x89\xC8", "\xB6\xB7\xB8\xB9\xBA"), Word("\x8E\x52", "\xD4\xCF"), Word("\x8A\x43", "\xB3\xD0"),
                 Word("\x8B\xF3", "\xBF\xD7")});
}

// The romaji keys a run's settings name, over the shipped table.
inline KeyRules ShippedKeys(const PracticeSettings& s) {
  return KeyRules{DefaultKanaKeyTable(), s.nSpelling, s.flexibleRomaji};
}
inline void StartRun(PracticeRun& run, const RunPlan& plan, RandomSource& rng) {
  run.Start(plan, ShippedKeys(plan.settings), rng);
}

// Drives one run: the clock advances kTickMs per tick from start.
struct RunDriver {
  PracticeRun& run;
  RandomSource& rng;
  RecordTable& records;
  std::int64_t now = 0;
  KeyRules keys() const { return ShippedKeys(run.settings); }

  TickResult Tick() {
    now += kTickMs;
    return run.Tick(now, rng, records);
  }
  void TickThroughCountdown() {
    while (run.chase.countingDown) Tick();
  }
  KeyResult Hit() { return run.HandleKey(run.typing.NextKey(), now, keys(), rng); }
  void Hits(int n) {
    for (int i = 0; i < n; ++i) Hit();
  }
  // '\x01' is never a key of any item.
  void Misses(int n) {
    for (int i = 0; i < n; ++i) run.HandleKey('\x01', now, keys(), rng);
  }
};

}  // namespace vroomtap::testing
