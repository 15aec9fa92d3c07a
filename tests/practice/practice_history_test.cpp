// SPDX-License-Identifier: GPL-3.0-or-later
// A finished practice run as the history gets it: the figures rank.dat got, the mode and
// level the learner chose, and every key's hits, misses and time.

#include "practice/practice_history.h"

#include <gtest/gtest.h>

#include "practice/practice_run.h"
#include "practice_test_support.h"

namespace vroomtap {
namespace {

using testing::LessonSettings;
using testing::ListOf;
using testing::PlainList;
using testing::RunDriver;
using testing::Word;

// Ends the run at the next tick: the patrol car is already past the fleeing car.
TickResult ArrestNow(RunDriver& d) {
  d.run.chase.distance = -100;
  return d.Tick();
}

TEST(PracticeHistory, KeysAreTimedFromTheStartSignalAndMissesGoToTheExpectedKey) {
  PracticeRun run;
  SeededRandom rng(7);
  RecordTable records;
  RunDriver d{run, rng, records};
  testing::StartRun(run,
                    WordFilePlan(LessonSettings(3), ListOf({Word("\x89\xC8", "\xB6\xB7\xB8\xB9\xBA")})),  // kakikukeko
                    rng);
  d.TickThroughCountdown();
  const std::int64_t start = run.chase.startTime;
  ASSERT_EQ(start, d.now);

  const struct {
    std::int64_t at;
    char key;
  } typed[] = {{100, 'k'}, {250, 'a'}, {300, '\x01'}, {330, 'x'}, {400, 'k'}, {500, 'i'}};
  for (const auto& t : typed) {
    d.now = start + t.at;
    run.HandleKey(t.key, d.now, d.keys(), rng);
  }
  const TickResult end = ArrestNow(d);
  ASSERT_TRUE(end.end.has_value());
  const HistoryRun& h = end.end->history;

  EXPECT_EQ(h.mode, RunMode::Lesson);
  EXPECT_EQ(h.level, 3);
  EXPECT_EQ(h.outcome, "arrested");
  EXPECT_EQ(h.hits, 4);
  EXPECT_EQ(h.misses, 2);
  EXPECT_EQ(h.durationMs, d.now - start);
  // Exactly what rank.dat got, float and all.
  EXPECT_EQ(h.points, static_cast<double>(records.At(kPointsColumn, 9)));
  EXPECT_EQ(h.speed, static_cast<double>(records.At(kSpeedColumn, 9)));
  EXPECT_EQ(h.accuracy, static_cast<double>(records.At(kAccuracyColumn, 9)));
  // k: 100 ms from the signal, then 150 ms from the 'a' (the misses between do not count);
  // both misses were due on the second k.
  const std::vector<KeyFigure> expected = {{'a', 1, 0, 150.0}, {'i', 1, 0, 100.0}, {'k', 2, 2, 125.0}};
  EXPECT_EQ(h.keys, expected);
}

TEST(PracticeHistory, AnAbortedRunLeavesNothingForTheNext) {
  PracticeRun run;
  SeededRandom rng(7);
  RecordTable records;
  RunDriver d{run, rng, records};
  PracticeSettings comprehensive;
  comprehensive.level = PracticeLevel::Sentence;
  testing::StartRun(run, WordFilePlan(comprehensive, PlainList()), rng);
  d.TickThroughCountdown();
  d.Hits(10);
  d.Misses(3);
  run.Abort();

  testing::StartRun(run, WordFilePlan(comprehensive, PlainList()), rng);
  d.TickThroughCountdown();
  const char only = run.typing.matcher.KeyLine()[0];
  d.Hit();
  const TickResult end = ArrestNow(d);
  ASSERT_TRUE(end.end.has_value());
  const HistoryRun& h = end.end->history;
  EXPECT_EQ(h.mode, RunMode::Practice);
  EXPECT_EQ(h.level, 3);
  EXPECT_EQ(h.hits, 1);
  EXPECT_EQ(h.misses, 0);
  ASSERT_EQ(h.keys.size(), 1u);
  EXPECT_EQ(h.keys[0].key, only);
  EXPECT_EQ(h.keys[0].hits, 1);
}

TEST(PracticeHistory, ModeLevelAndOutcomeOfEveryChoice) {
  const auto comprehensive = [](PracticeLevel level) {
    PracticeSettings s;
    s.level = level;
    return s;
  };
  PracticeSettings weakKeys = comprehensive(PracticeLevel::Sentence);
  weakKeys.weakKeys = true;
  PracticeSettings lessonNeverChosen = LessonSettings(1);
  lessonNeverChosen.lessonNo = 0;
  // clang-format off
  const struct {
    PracticeSettings settings;
    RunOutcome outcome;
    RunMode mode;
    int level;
    const char* name;
  } cases[] = {
      {comprehensive(PracticeLevel::Word), RunOutcome::Arrest, RunMode::Practice, 1, "arrested"},
      {comprehensive(PracticeLevel::ShortSentence), RunOutcome::Escape, RunMode::Practice, 2, "escaped"},
      {comprehensive(PracticeLevel::Sentence), RunOutcome::Escape, RunMode::Practice, 3, "escaped"},
      {weakKeys, RunOutcome::Arrest, RunMode::WeakKeys, 3, "arrested"},
      {LessonSettings(4), RunOutcome::LessonTimeOver, RunMode::Lesson, 4, "lesson-over"},
      {lessonNeverChosen, RunOutcome::Arrest, RunMode::Lesson, 1, "arrested"},  // typed lesson 1's file
  };
  // clang-format on
  for (const auto& c : cases) {
    const HistoryRun run = PracticeHistoryRun(c.settings, {c.outcome, {}, 0, 0, 0}, {});
    EXPECT_EQ(run.mode, c.mode) << c.name << " " << c.level;
    EXPECT_EQ(run.level, c.level) << c.name;
    EXPECT_EQ(run.outcome, c.name);
  }
}

}  // namespace
}  // namespace vroomtap
