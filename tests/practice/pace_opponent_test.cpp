// SPDX-License-Identifier: GPL-3.0-or-later
// The opponent "your pace" against a scripted typist: 100 keys a minute, 97 % accuracy.

#include "practice/pace_opponent.h"

#include <gtest/gtest.h>

#include "practice/run_plan.h"
#include "records/record_table.h"
#include "tests/practice/practice_test_support.h"

namespace vroomtap {
namespace {

using testing::LessonSettings;
using testing::PlainList;
using testing::RunDriver;

// A key every 600 ms (12 ticks of 50 ms), and in every 100 keys three that miss.
RunOutcome TypeAt100KeysAMinute(const RunPlan& plan) {
  PracticeRun run;
  SeededRandom rng(7);
  RecordTable records;
  RunDriver driver{run, rng, records};
  testing::StartRun(run, plan, rng);
  driver.TickThroughCountdown();
  for (int key = 0; run.InRun(); ++key) {
    if (key % 100 == 10 || key % 100 == 43 || key % 100 == 76) {
      driver.Misses(1);
    } else {
      driver.Hit();
    }
    for (int tick = 0; tick < 12 && run.InRun(); ++tick) driver.Tick();
  }
  return run.chase.runOutcome;
}

RunPlan PacePlan(RunPlan plan, double pace) {
  plan.opponent = Opponent::YourPace;
  plan.opponentPace = pace;
  return plan;
}

TEST(PaceOpponent, AScriptedTypistCatchesItInALessonAndAtLevel1) {
  PracticeSettings word;
  word.level = PracticeLevel::Word;
  const RunPlan lesson = WordFilePlan(LessonSettings(1), PlainList());
  const RunPlan level1 = WordFilePlan(word, PlainList());
  // The level's fleeing car gets away from the same typist.
  EXPECT_EQ(TypeAt100KeysAMinute(lesson), RunOutcome::LessonTimeOver);
  EXPECT_EQ(TypeAt100KeysAMinute(level1), RunOutcome::Escape);
  // At the first pace, and at a pace taken from runs like this one (100 keys a minute).
  for (const double pace : {kFirstPaceKpm, PaceOf(std::vector<HistoryRun>(3, HistoryRun{.speed = 100}))}) {
    EXPECT_EQ(TypeAt100KeysAMinute(PacePlan(lesson, pace)), RunOutcome::Arrest) << pace;
    EXPECT_EQ(TypeAt100KeysAMinute(PacePlan(level1, pace)), RunOutcome::Arrest) << pace;
  }
  // A pace well above the typist's is not caught.
  EXPECT_EQ(TypeAt100KeysAMinute(PacePlan(level1, 130)), RunOutcome::Escape);
}

TEST(PaceOpponent, ThePaceIsNinetyPercentOfTheMedianOfTheLastTenRuns) {
  std::vector<HistoryRun> runs;
  for (int n = 0; n < 14; ++n) {
    HistoryRun run;
    run.finishedAt = std::chrono::sys_seconds{std::chrono::hours{n}};
    run.speed = n < 4 ? 1000 : 100 + n;  // the four oldest left out
    runs.push_back(run);
  }
  EXPECT_DOUBLE_EQ(PaceOf(runs), 0.9 * 108.5);  // 104 … 113
  runs.resize(5);
  EXPECT_DOUBLE_EQ(PaceOf(runs), 0.9 * 1000);
  EXPECT_DOUBLE_EQ(PaceOf({}), kFirstPaceKpm);
}

TEST(PaceOpponent, TheSmoothStepRunsThroughTheTablesSteps) {
  EXPECT_DOUBLE_EQ(SmoothSpeedStep(0, PracticeLevel::Word), 0);
  EXPECT_DOUBLE_EQ(SmoothSpeedStep(60, PracticeLevel::Word), 1);
  EXPECT_DOUBLE_EQ(SmoothSpeedStep(75, PracticeLevel::Word), 1.5);
  EXPECT_DOUBLE_EQ(SmoothSpeedStep(100, PracticeLevel::ShortSentence), 2);  // 90 + 10 at level 2
  EXPECT_DOUBLE_EQ(SmoothSpeedStep(500, PracticeLevel::Word), 10);
  EXPECT_DOUBLE_EQ(PaceCarSpeed(90, PracticeLevel::Word), 1.5);
  EXPECT_DOUBLE_EQ(PaceCarSpeed(10, PracticeLevel::Word), 0.5);
}

}  // namespace
}  // namespace vroomtap
