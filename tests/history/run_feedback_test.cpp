// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/run_feedback.h"

#include <gtest/gtest.h>

#include "history/practice_days.h"
#include "history/progress_view.h"

namespace vroomtap {
namespace {

using namespace std::chrono;

// Japan keeps no summer time, so one fixed offset holds for every date used here.
constexpr seconds kTokyo = hours{9};

// The duration defaults to one minute, so tests that don't turn on practice time can leave it out.
// Keys stay empty until a test fills them in.
HistoryRun RunAt(sys_seconds at, RunMode mode, int level, double speed, std::int64_t durationMs = 60'000) {
  HistoryRun run;
  run.finishedAt = at;
  run.mode = mode;
  run.level = level;
  run.speed = speed;
  run.durationMs = durationMs;
  run.hits = 10;
  return run;
}

sys_seconds Utc(sys_days day, hours hour = hours{0}) { return sys_seconds{day} + hour; }

TEST(RunFeedback, TheRunAgainstTheBestOfItsModeAndLevel) {
  const sys_days day = 2027y / January / 4;
  // clang-format off
  const std::vector<HistoryRun> earlier = {
      RunAt(Utc(day - days{3}), RunMode::Lesson, 1, 90.4),
      RunAt(Utc(day - days{2}, hours{20}), RunMode::Lesson, 1, 120.0),  // the 3rd in Tokyo: 05:00 on the 3rd
      RunAt(Utc(day - days{1}), RunMode::Lesson, 2, 300.0),             // another lesson
      RunAt(Utc(day - days{1}), RunMode::Practice, 1, 400.0),           // another mode
  };
  // clang-format on
  const RunFeedbackFacts facts{earlier, 0, kTokyo};
  // Of the two earlier runs at Lesson level 1 the faster, 120, is the best. The 300 and 400 runs
  // would win if level or mode were ignored.
  EXPECT_EQ(RunFeedbackLines(RunAt(Utc(day), RunMode::Lesson, 1, 100.0), facts)[0],
            "今回 100 キー/分、ベストは 120 キー/分（2027-01-03）");
  // Speeds are shown rounded to whole numbers: 130.6 reads 131.
  EXPECT_EQ(RunFeedbackLines(RunAt(Utc(day), RunMode::Lesson, 1, 130.6), facts)[0],
            "自己ベスト更新！ 131 キー/分（これまでのベスト 120）");
  // Lesson has earlier runs at levels 1 and 2 but none at 3, so this counts as a first record.
  EXPECT_EQ(RunFeedbackLines(RunAt(Utc(day), RunMode::Lesson, 3, 50.0), facts)[0],
            "この練習の初めての記録です：50 キー/分");
  EXPECT_EQ(RunFeedbackLines(RunAt(Utc(day), RunMode::Lesson, 1, 100.0), facts).size(), 2u) << "no goal set";
}

TEST(RunFeedback, TheKeysMissedMostInTheRunLeavingOutASingleSlip) {
  HistoryRun run = RunAt(Utc(2027y / January / 4), RunMode::Lesson, 1, 100.0);
  run.keys = {{'a', 20, 1, 200.0}, {'k', 9, 4, 300.0}, {'j', 12, 2, 250.0}, {'l', 3, 2, 400.0}, {'q', 0, 1, {}}};
  // l and j two misses each, l of fewer presses; a, one miss, is fourth.
  EXPECT_EQ(RunFeedbackLines(run, {})[1], "ミスの多かったキー：k（4回）  l（2回）  j（2回）");
  // With only one key missed, the limit of three names can't be what hides q: a single miss is
  // left out even when nothing else competes with it.
  run.keys = {{'a', 20, 0, 200.0}, {'q', 0, 1, {}}};
  EXPECT_EQ(RunFeedbackLines(run, {})[1], "ミスの多いキーはありません");
}

TEST(RunFeedback, TheDaysGoalIsToldOnTheRunThatMeetsIt) {
  const sys_days day = 2027y / January / 4;
  // 23:30 UTC on the 3rd is already the 4th in Tokyo; 14:00 UTC on the 4th is its evening.
  const std::vector<HistoryRun> earlier = {
      RunAt(Utc(day - days{1}, hours{23}) + minutes{30}, RunMode::Lesson, 1, 100.0, 8 * 60'000)};
  // The goal is in minutes, the run durations in milliseconds.
  const RunFeedbackFacts facts{earlier, 10, kTokyo};
  // 14:00 UTC is 23:00 in Tokyo, still the 4th. The earlier 8 minutes and these 2 make exactly 10,
  // so reaching the goal is enough.
  const HistoryRun meets = RunAt(Utc(day, hours{14}), RunMode::Practice, 1, 100.0, 2 * 60'000);
  // Stops the test here if the goal line is missing, since index 2 below would then be out of
  // range.
  ASSERT_EQ(RunFeedbackLines(meets, facts).size(), 3u);
  EXPECT_EQ(RunFeedbackLines(meets, facts)[2], "今日の目標 10 分を達成しました！");
  // 8 + 1 = 9 minutes, one short of the goal.
  const HistoryRun short_ = RunAt(Utc(day, hours{14}), RunMode::Practice, 1, 100.0, 60'000);
  EXPECT_EQ(RunFeedbackLines(short_, facts).size(), 2u);
  // In UTC the earlier run was yesterday's: two minutes today do not meet ten.
  EXPECT_EQ(RunFeedbackLines(meets, {earlier, 10, seconds{0}}).size(), 2u);
  // Met already before this run: not told again.
  const std::vector<HistoryRun> met = {RunAt(Utc(day, hours{1}), RunMode::Lesson, 1, 100.0, 11 * 60'000)};
  // The 11 minutes at 10:00 Tokyo time had already passed the goal on the same local day.
  EXPECT_EQ(RunFeedbackLines(meets, {met, 10, kTokyo}).size(), 2u);
}

// Today's 3 minutes miss the goal of 10, so counting starts from yesterday: 30, 12 and 10 minutes
// make three days. The empty fourth day ends the streak, and the 20 minutes before it don't count.
TEST(PracticeDays, TheStreakCountsDaysInARowAndTodayNotYetMetDoesNotBreakIt) {
  const sys_days today = 2027y / January / 4;
  // clang-format off
  std::map<sys_days, std::int64_t> perDay = {
      {today - days{5}, 20 * 60'000},  // before the gap
      {today - days{3}, 10 * 60'000}, {today - days{2}, 12 * 60'000},
      {today - days{1}, 30 * 60'000}, {today, 3 * 60'000},
  };
  // clang-format on
  EXPECT_EQ(GoalStreak(perDay, 10, today), 3);
  // Once today reaches the goal it joins the streak, 3 becoming 4.
  perDay[today] = 10 * 60'000;
  EXPECT_EQ(GoalStreak(perDay, 10, today), 4);
  EXPECT_EQ(GoalStreak(perDay, 15, today), 1) << "the 3rd and 2nd days short of 15 minutes";
  EXPECT_EQ(GoalStreak({}, 10, today), 0);
  // Runs counted on the local day they finished.
  const std::vector<HistoryRun> runs = {RunAt(Utc(today, hours{16}), RunMode::Lesson, 1, 1, 60'000),
                                        RunAt(Utc(today, hours{14}), RunMode::Lesson, 1, 1, 30'000)};
  // In Tokyo 16:00 UTC is 01:00 the next day and 14:00 UTC is 23:00 the same day, so two runs two
  // hours apart land on different days.
  const auto tokyo = PracticePerDay(runs, kTokyo);
  EXPECT_EQ(tokyo.at(today), 30'000);
  EXPECT_EQ(tokyo.at(today + days{1}), 60'000);
}

// One best for each pair of mode and level, ordered by mode and then level, unlike the order of
// the runs.
TEST(PracticeDays, PersonalBestsByModeAndLevelWithTheirDates) {
  const sys_days day = 2027y / January / 4;
  // clang-format off
  const std::vector<HistoryRun> runs = {
      RunAt(Utc(day), RunMode::Practice, 2, 200.0),           RunAt(Utc(day - days{9}), RunMode::Practice, 2, 200.0),
      RunAt(Utc(day - days{1}), RunMode::Practice, 2, 150.0), RunAt(Utc(day), RunMode::Lesson, 1, 80.0),
      RunAt(Utc(day), RunMode::Practice, 1, 500.0),
  };
  // clang-format on
  const std::vector<PersonalBest> bests = PersonalBests(runs);
  ASSERT_EQ(bests.size(), 3u);
  EXPECT_EQ(bests[0].mode, RunMode::Lesson);
  EXPECT_EQ(bests[1].level, 1);
  EXPECT_EQ(bests[1].speed, 500.0);
  EXPECT_EQ(bests[2].speed, 200.0);
  // Two runs tie at 200. The earlier date wins although that run comes later in the list, so the
  // tie is settled by time and not by position.
  EXPECT_EQ(bests[2].at, Utc(day - days{9})) << "the first to reach it";
}

}  // namespace
}  // namespace vroomtap

namespace vroomtap {
namespace {

TEST(PracticeDays, TheCalendarEndsWithTodaysWeekAndShadesTheDaysByTheGoal) {
  const sys_days wednesday = 2027y / January / 6;
  const std::map<sys_days, std::int64_t> perDay = {
      {wednesday, 10 * 60'000},
      {wednesday - days{1}, 5 * 60'000},
      {wednesday - days{2}, 4 * 60'000},
      {wednesday - days{7 * kCalendarWeeks}, 60 * 60'000},  // before the calendar
  };
  // The last cell is Sunday, wednesday + 4, so the first is wednesday + 5 - 7 * kCalendarWeeks.
  // The oldest entry lies five days before that and must be dropped.
  const std::vector<CalendarDay> calendar = PlanCalendar(perDay, 10, wednesday);
  ASSERT_EQ(calendar.size(), 7u * kCalendarWeeks);
  EXPECT_EQ(std::chrono::weekday{calendar.front().day}, std::chrono::Monday);
  EXPECT_EQ(calendar.back().day, wednesday + days{4});  // the Sunday of this week
  // The calendar ends on Sunday, so counting back from the last cell, size - 1, Wednesday is at
  // size - 5, Tuesday at size - 6 and Monday at size - 7.
  const CalendarDay& today = calendar[calendar.size() - 5];
  EXPECT_EQ(today.day, wednesday);
  // 10 of 10 minutes gives shade 3, 5 gives 2 and 4, just under half, gives 1.
  EXPECT_EQ(today.shade, 3);
  EXPECT_FALSE(today.future);
  EXPECT_EQ(calendar[calendar.size() - 6].shade, 2);  // half the goal
  EXPECT_EQ(calendar[calendar.size() - 7].shade, 1);
  EXPECT_TRUE(calendar.back().future);
  int practised = 0;
  for (const CalendarDay& day : calendar) practised += day.practisedMs > 0;
  // Only the three days of this week; a fourth would mean the hour from before the calendar had
  // leaked in.
  EXPECT_EQ(practised, 3);
}

TEST(ProgressOpening, AModeWithFewerThanTenRunsOpensOnEveryMode) {
  EXPECT_EQ(OpeningMode(RunMode::Lesson, 9), std::nullopt);
  EXPECT_EQ(OpeningMode(RunMode::Lesson, 10), RunMode::Lesson);
  // With no mode given there is nothing to narrow to, however many runs there are.
  EXPECT_EQ(OpeningMode(std::nullopt, 50), std::nullopt);
}

}  // namespace
}  // namespace vroomtap
