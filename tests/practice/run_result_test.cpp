// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/run_result.h"

#include <gtest/gtest.h>

#include "practice/practice_run.h"

namespace vroomtap {
namespace {

TEST(RunFigures, WorkedRun) {
  const RunFigures f = ComputeRunFigures(300, 10, 60000);
  EXPECT_DOUBLE_EQ(f.speed, 300);
  EXPECT_DOUBLE_EQ(f.points, 300 - 1000.0 / 30);   // 266.666...
  EXPECT_DOUBLE_EQ(f.accuracy, 100 - 100.0 / 30);  // 96.666...
  EXPECT_EQ(PointsLabel(f), "266.7");              // the record keeps the whole value
  const RunResult r = ToRunResult(f);
  EXPECT_EQ(r.points, 266.666666666666667f);
  EXPECT_EQ(r.speed, 300.0f);
  EXPECT_EQ(r.accuracy, 96.6666666666666667f);
}

TEST(RunFigures, LimitsOfPointsAndAccuracy) {
  struct Case {
    int hits, misses;
    std::int64_t ms;
    double speed, points, accuracy;
    const char* pointsLabel;
    // clang-format off
  } cases[] = {
      {100, 100, 60000, 100, 0, 0, "0"},          // misses = hits: speed - 1000 < 0
      {2400, 2400, 60000, 2400, 1400, 0, "1400"},  // misses = hits above 1000 keys/min
      {10, 30, 60000, 10, 0, 0, "0"},             // more misses than hits
      {0, 7, 60000, 0, 0, 0, "0"},                // no correct key: all 0
      {0, 0, 0, 0, 0, 0, "0"},                    // nothing at all, no time
      {50, 0, 0, 0, 0, 100, "0"},                 // no time on the clock: speed 0, not inf
      {50, 0, -20, 0, 0, 100, "0"},               // a clock that went back
  };
  // clang-format on
  for (const Case& c : cases) {
    const RunFigures f = ComputeRunFigures(c.hits, c.misses, c.ms);
    SCOPED_TRACE(::testing::Message() << c.hits << " hits " << c.misses << " misses " << c.ms << " ms");
    EXPECT_DOUBLE_EQ(f.speed, c.speed);
    EXPECT_DOUBLE_EQ(f.points, c.points);
    EXPECT_DOUBLE_EQ(f.accuracy, c.accuracy);
    EXPECT_EQ(PointsLabel(f), c.pointsLabel);
  }
}

TEST(RunFigures, AccuracyWhileTyping) {
  struct Case {
    int hits, misses;
    const char* label;
    // clang-format off
  } cases[] = {
      {0, 0, "0"}, {0, 1, "0"},  {1, 0, "100"}, {3, 1, "66.6"},
      {300, 10, "96.6"}, {5, 5, "0"}, {4, 5, "0"}, {8, 1, "87.5"},
      {3000, 1, "99.9"},  // one miss in 3000 is not a clean 100
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(AccuracyLabel(c.hits, c.misses), c.label) << c.hits << "/" << c.misses;
  }
}

TEST(RunFigures, EndMessages) {
  EXPECT_STREQ(EndMessage(RunOutcome::Arrest, PlayMode::Comprehensive), "犯人を逮捕した!!");
  EXPECT_STREQ(EndMessage(RunOutcome::Arrest, PlayMode::Lesson), "Ｇｒｅａｔ!!");
  EXPECT_STREQ(EndMessage(RunOutcome::LessonTimeOver, PlayMode::Lesson), "レッスン終了!!");
  EXPECT_STREQ(EndMessage(RunOutcome::Escape, PlayMode::Comprehensive), "犯人に逃げられた!!");
}

}  // namespace
}  // namespace vroomtap
