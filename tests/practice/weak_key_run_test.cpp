// SPDX-License-Identifier: GPL-3.0-or-later
// Which runs weak-key practice weighs: a weak-key run of comprehensive practice, from
// the last 30 days of the history, every mode counted; never a lesson.

#include "practice/weak_key_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "core/ime_romaji_table.h"
#include "core/imported_key_table.h"
#include "history/history_store.h"
#include "tests/core/temp_dir.h"
#include "tests/support/romaji_tables.h"

namespace vroomtap {
namespace {

using std::chrono::days;

constexpr std::chrono::sys_seconds kNow{std::chrono::sys_days{std::chrono::year{2026} / 12 / 15}};

// A run of 600 presses in which t is half again as slow as a and i.
HistoryRun RunWithASlowT(RunMode mode, std::chrono::sys_seconds finishedAt) {
  HistoryRun run;
  run.finishedAt = finishedAt;
  run.mode = mode;
  run.level = 1;
  run.hits = 600;
  run.outcome = "arrested";
  run.keys = {{'a', 200, 0, 200.0}, {'i', 200, 0, 200.0}, {'t', 200, 0, 300.0}};
  return run;
}

TEST(WeakKeyRun, WeighsOnlyWeakKeyPracticeFromTheLast30DaysOfEveryMode) {
  WordList words{};
  for (WordEntry& word : words) {
    std::strcpy(word.display, "x");
    std::strcpy(word.reading, "\xC3");  // て
    word.readingLength = 1;
  }
  PracticeSettings weakKeys;
  weakKeys.weakKeys = true;
  PracticeSettings ordinary;
  PracticeSettings lesson = weakKeys;
  lesson.playMode = PlayMode::Lesson;

  // clang-format off
  const struct {
    const char* what;
    RunMode kept;  // the one run in the history
    std::chrono::sys_seconds finishedAt;
    const PracticeSettings& settings;
    bool weighted;
    bool tooLittle;
  } cases[] = {
      {"weak keys, a game run of last week", RunMode::Game, kNow - days{7}, weakKeys, true, false},
      {"weak keys, a lesson of 29 days ago", RunMode::Lesson, kNow - days{29}, weakKeys, true, false},
      {"weak keys, a run of 31 days ago", RunMode::Practice, kNow - days{31}, weakKeys, false, true},
      {"ordinary practice", RunMode::Practice, kNow - days{1}, ordinary, false, false},
      {"a lesson", RunMode::Practice, kNow - days{1}, lesson, false, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    HistoryStore history;
    ASSERT_TRUE(history.Open(dir.File(kHistoryFile), kNow).ok);
    ASSERT_TRUE(history.RecordRun(RunWithASlowT(c.kept, c.finishedAt)).ok);
    const WeakKeyRunWeights run =
        WeakKeyWeightsForRun(c.settings, history, kNow, words, KeyRules{DefaultKanaKeyTable(), c.settings.nSpelling});
    EXPECT_EQ(run.weights.has_value(), c.weighted);
    EXPECT_EQ(run.tooLittleHistory, c.tooLittle);
    if (run.weights) {
      EXPECT_DOUBLE_EQ((*run.weights)[0], 1.5);  // te: t half again as slow
    }
  }
}

// With AZIK a key only the table types (; for っ before a vowel) is a weak key like any other:
// aimed at when it is the slowest, and the items it types weigh more.
TEST(WeakKeyRun, AimsAtAKeyOnlyTheImportedTableTypes) {
  const ImportedKeyTable azik = testing::ShippedAzik();
  const KeyRules rules{.romaji = DefaultKanaKeyTable(), .nSpelling = NSpelling::Unset, .imported = &azik};

  WordList words{};
  for (size_t i = 0; i < words.size(); ++i) {
    std::strcpy(words[i].display, "x");
    std::strcpy(words[i].reading, i == 0 ? "~\xB1" : "\xC3");  // っあ, then て
    words[i].readingLength = static_cast<int>(std::strlen(words[i].reading));
  }
  testing::TempDir dir;
  HistoryStore history;
  ASSERT_TRUE(history.Open(dir.File(kHistoryFile), kNow).ok);
  HistoryRun run = RunWithASlowT(RunMode::Practice, kNow - days{1});
  run.keys = {{'t', 200, 0, 200.0}, {'e', 200, 0, 200.0}, {'a', 200, 0, 200.0}, {';', 200, 0, 400.0}};
  ASSERT_TRUE(history.RecordRun(run).ok);
  PracticeSettings weakKeys;
  weakKeys.weakKeys = true;

  const WeakKeyRunWeights weighed = WeakKeyWeightsForRun(weakKeys, history, kNow, words, rules);
  ASSERT_TRUE(weighed.weights.has_value());
  EXPECT_EQ(weighed.aimedKeys.substr(0, 1), ";");
  EXPECT_GT((*weighed.weights)[0], (*weighed.weights)[1]) << "っあ is typed ;a with AZIK";
  EXPECT_DOUBLE_EQ((*weighed.weights)[1], 1.0);
}

}  // namespace
}  // namespace vroomtap
