// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress and key windows show, worked out from fixed runs and key totals.

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cmath>
#include <limits>
#include <vector>

#include "history/key_figures_view.h"
#include "history/progress_view.h"
#include "tests/support/key_totals.h"

namespace vroomtap {
namespace {

using testing::Total;

using namespace std::chrono;

// Expected times are converted here because the plans carry milliseconds since the epoch; going
// from seconds to milliseconds loses nothing, so the checks can compare exactly.
std::int64_t Ms(sys_seconds time) { return duration_cast<milliseconds>(time.time_since_epoch()).count(); }

// Twelve runs, one a day at 12:00 UTC from Wednesday 5 June 2024, speed 100, 110, 120, ...
std::vector<HistoryRun> TwelveRuns() {
  // Halves and whole numbers are exact in a double, so later checks can use EXPECT_EQ. Twelve runs
  // of 1.5 minutes make the 18 minutes expected below; another count or duration would move that
  // total and the week bars.
  std::vector<HistoryRun> runs;
  for (int n = 0; n < 12; ++n) {
    HistoryRun run;
    run.finishedAt = sys_days{2024y / June / 5} + days{n} + hours{12};
    run.points = 200 + n;
    run.speed = 100 + 10 * n;
    run.accuracy = 90 + n * 0.5;
    run.durationMs = 90000;  // a minute and a half
    runs.push_back(run);
  }
  return runs;
}

// A fixed present, so no result depends on the day the tests run. The 30 days before it begin on
// 21 May at 08:00 UTC, so all twelve runs, 5 to 16 June, fall inside.
const sys_seconds kNow = sys_days{2024y / June / 20} + hours{8};

TEST(ProgressPlan, OneValuePerRunAndTheMovingAverageOfTheLastTen) {
  const std::vector<HistoryRun> runs = TwelveRuns();
  const ProgressPlan plan = PlanProgress(runs, ProgressFigure::Speed, ProgressPeriod::Last30Days, kNow, hours{9});
  ASSERT_EQ(plan.runs.size(), 12u);
  ASSERT_EQ(plan.average.size(), 12u);
  for (int n = 0; n < 12; ++n) {
    EXPECT_EQ(plan.runs[n], (TimedValue{Ms(runs[n].finishedAt), 100.0 + 10 * n}));
    EXPECT_EQ(plan.average[n].ms, plan.runs[n].ms);
  }
  EXPECT_DOUBLE_EQ(plan.average[1].value, 105);   // what there is so far
  EXPECT_DOUBLE_EQ(plan.average[9].value, 145);   // runs 0..9
  EXPECT_DOUBLE_EQ(plan.average[11].value, 165);  // runs 2..11
  EXPECT_EQ(plan.valueTitle, "タイプスピード（打/分）");
  EXPECT_EQ(plan.valueBottom, 0);
  EXPECT_EQ(plan.valueTop, 250);  // the top speed, 210, rounded up
  EXPECT_EQ(plan.valueStep, 50);
  EXPECT_EQ(plan.summary, "12回　練習時間 18分");

  EXPECT_EQ(PlanProgress(runs, ProgressFigure::Points, ProgressPeriod::Everything, kNow, hours{0}).runs[3].value, 203);
  const ProgressPlan accuracy =
      PlanProgress(runs, ProgressFigure::Accuracy, ProgressPeriod::Everything, kNow, hours{0});
  EXPECT_EQ(accuracy.runs[2].value, 91);
  EXPECT_EQ(accuracy.valueTop, 100);
  EXPECT_EQ(accuracy.valueStep, 20);
}

TEST(ProgressPlan, WeekBarsStandOnTheLocalWeeks) {
  // Runs 0..4 fall on Wednesday 5 to Sunday 9 June, 5..11 on Monday 10 to Sunday 16 June.
  // Nine hours east, Sunday 12:00 UTC is still Sunday.
  const ProgressPlan plan =
      PlanProgress(TwelveRuns(), ProgressFigure::Speed, ProgressPeriod::Last30Days, kNow, hours{9});
  // Local midnight on Monday 3 June, nine hours ahead of UTC, is Sunday 2 June 15:00 UTC.
  const sys_seconds firstMonday = sys_seconds{sys_days{2024y / June / 3}} - hours{9};
  // Each week is four points that draw a block: up from 0, across and back down to 0, with half a
  // day left free at both ends. Five runs of 1.5 minutes give 7.5, seven give 10.5.
  const std::vector<TimedValue> expected = {
      {Ms(firstMonday + hours{12}), 0},
      {Ms(firstMonday + hours{12}), 7.5},
      {Ms(firstMonday + days{7} - hours{12}), 7.5},
      {Ms(firstMonday + days{7} - hours{12}), 0},
      {Ms(firstMonday + days{7} + hours{12}), 0},
      {Ms(firstMonday + days{7} + hours{12}), 10.5},
      {Ms(firstMonday + days{14} - hours{12}), 10.5},
      {Ms(firstMonday + days{14} - hours{12}), 0},
  };
  EXPECT_EQ(plan.weekBars, expected);
  EXPECT_EQ(plan.minutesTop, 15);
  EXPECT_EQ(plan.minutesStep, 5);
  // Thirteen hours west, Monday 10 June 12:00 UTC is still the Sunday before.
  const ProgressPlan west =
      PlanProgress(TwelveRuns(), ProgressFigure::Speed, ProgressPeriod::Last30Days, kNow, -hours{13});
  ASSERT_EQ(west.weekBars.size(), 8u);
  // Run 5 is now at Sunday 23:00 local time, so the first week holds six runs: 6 * 1.5 = 9
  // minutes. Index 1 is the top of the first block's rising edge.
  EXPECT_EQ(west.weekBars[1].value, 9);
}

TEST(ProgressPlan, DateAxisCoversThePeriodAndValueAxisANegativeScore) {
  const std::vector<HistoryRun> runs = TwelveRuns();
  const struct {
    ProgressPeriod period;
    sys_seconds from;
  } cases[] = {
      // The runs from 5 June fill only half of 30 days: the axis starts two days before them.
      {ProgressPeriod::Last30Days, sys_days{2024y / June / 3} + hours{12}},
      {ProgressPeriod::LastSixMonths, sys_days{2024y / June / 3} + hours{12}},
      {ProgressPeriod::Everything, sys_days{2024y / June / 3} + hours{12}},
  };
  for (const auto& c : cases) {
    const ProgressPlan plan = PlanProgress(runs, ProgressFigure::Points, c.period, kNow, hours{0});
    EXPECT_EQ(plan.fromMs, Ms(c.from)) << PeriodChoiceText(c.period);
    EXPECT_EQ(plan.toMs, Ms(kNow)) << PeriodChoiceText(c.period);
    EXPECT_FALSE(plan.datesWithYear) << PeriodChoiceText(c.period);
  }
  std::vector<HistoryRun> old = runs;
  old.front().finishedAt = sys_days{2020y / March / 1};
  old.back().finishedAt = kNow + days{2};  // a clock set ahead
  old.back().points = -1234;               // a game that cost more than it scored
  const ProgressPlan everything = PlanProgress(old, ProgressFigure::Points, ProgressPeriod::Everything, kNow, hours{0});
  EXPECT_EQ(everything.fromMs, Ms(sys_days{2020y / February / 28}));
  // On to the end of the bar of the week of 17 June, the last run's.
  EXPECT_EQ(everything.toMs, Ms(sys_days{2024y / June / 23} + hours{12}));
  EXPECT_TRUE(everything.datesWithYear);
  EXPECT_EQ(everything.valueBottom, -1500);
  EXPECT_EQ(everything.valueTop, 250);
  EXPECT_EQ(everything.valueStep, 500);  // steps of the longer side, below 0

  const ProgressPlan none = PlanProgress({}, ProgressFigure::Speed, ProgressPeriod::Everything, kNow, hours{0});
  EXPECT_TRUE(none.runs.empty() && none.average.empty() && none.weekBars.empty());
  EXPECT_EQ(none.fromMs, Ms(kNow - days{30}));
  EXPECT_EQ(none.valueTop, 10);
  EXPECT_EQ(none.summary, "0回　練習時間 0分");
}

// A first run an hour ago fills the chart's two weeks rather than its right edge; on a
// Monday morning, before the bar's noon, this week's bar is on the axis.
TEST(ProgressPlan, AFewRunsFitTheAxisAndThisWeeksBarShowsOnAMondayMorning) {
  const sys_seconds mondayMorning = sys_days{2024y / June / 17} + hours{7};  // UTC
  HistoryRun run;
  run.finishedAt = mondayMorning - hours{1};
  run.durationMs = 120'000;
  const std::vector<HistoryRun> runs = {run};
  for (ProgressPeriod period : kPeriodChoices) {
    const ProgressPlan plan = PlanProgress(runs, ProgressFigure::Speed, period, mondayMorning, hours{0});
    EXPECT_EQ(plan.fromMs, Ms(mondayMorning - days{14})) << PeriodChoiceText(period);
    ASSERT_EQ(plan.weekBars.size(), 4u);
    EXPECT_GE(plan.toMs, plan.weekBars[2].ms) << "this week's bar ends after the axis";
    EXPECT_LE(plan.fromMs, plan.weekBars[0].ms);
  }
}

TEST(ProgressPlan, NiceCeilingsAndPracticeTimes) {
  const struct {
    double value;
    double ceiling;
  } ceilings[] = {{0, 10},    {-5, 10},   {std::nan(""), 10}, {1, 1}, {100, 100}, {101, 150},      {210, 250},
                  {260, 300}, {0.3, 0.3}, {2.2, 2.5},         {7, 8}, {9, 10},    {1e6 + 1, 1.5e6}};
  for (const auto& c : ceilings) EXPECT_DOUBLE_EQ(NiceCeiling(c.value), c.ceiling) << c.value;
  const struct {
    double ceiling;
    double step;
  } steps[] = {{10, 2},   {100, 20},  {1.5, 0.5}, {2, 0.5},   {200, 50}, {2.5, 0.5},
               {300, 50}, {400, 100}, {500, 100}, {0.6, 0.1}, {8, 2},    {0, 1}};
  for (const auto& s : steps) EXPECT_DOUBLE_EQ(NiceTickStep(s.ceiling), s.step) << s.ceiling;
  EXPECT_EQ(PracticeTimeText(0), "0分");
  EXPECT_EQ(PracticeTimeText(29999), "0分");
  EXPECT_EQ(PracticeTimeText(30000), "1分");   // to the nearest minute, not cut
  EXPECT_EQ(PracticeTimeText(178200), "3分");  // 2.97 minutes
  EXPECT_EQ(PracticeTimeText(3600000), "1時間0分");
  EXPECT_EQ(PracticeTimeText(3599999), "1時間0分");  // rounding carries into the hour
  EXPECT_EQ(PracticeTimeText(205 * 60000 + 29999), "3時間25分");
  EXPECT_EQ(PracticeTimeText(205 * 60000 + 30000), "3時間26分");
  EXPECT_EQ(PracticeTimeText(-5), "0分");
}

TEST(KeyFiguresView, CellsShowAndSortByTheirNumbersInAnyLocale) {
  // A locale with a decimal comma, had the program one.
  const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  // The miss rate is taken over all presses, 30 / (370 + 30) = 7.5%. The mean is shown as 412 but
  // sorts by its full 412.46.
  const KeyTotal k = Total('k', 370, 30, 412.46);
  // This byte is above 0x7F, so it is negative where char is signed; its sort order must still be
  // 177, after the ASCII keys. Having no mean time, it shows an empty cell and sorts as -1, below
  // any real time.
  const KeyTotal kana = Total('\xB1', 5, 0, std::nullopt);
  // clang-format off
  const struct {
    KeyColumn column;
    const char* kText;
    double kOrder;
    const char* kanaText;
    double kanaOrder;
  } cases[] = {
      {KeyColumn::Key, "k", 'k', "ｱ", 0xB1},
      {KeyColumn::Hits, "370", 370, "5", 5},
      {KeyColumn::Misses, "30", 30, "0", 0},
      {KeyColumn::MissRate, "7.5", 7.5, "0.0", 0},
      {KeyColumn::MeanTime, "412", 412.46, "", -1},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(KeyColumnTitle(c.column));
    EXPECT_EQ(KeyCellText(k, c.column), c.kText);
    EXPECT_DOUBLE_EQ(KeyCellOrder(k, c.column), c.kOrder);
    EXPECT_EQ(KeyCellText(kana, c.column), c.kanaText);
    EXPECT_DOUBLE_EQ(KeyCellOrder(kana, c.column), c.kanaOrder);
  }
  // setlocale returns null when the locale is not installed, and then nothing was changed.
  // Otherwise the setting holds for the whole process and would reach later tests. The checks
  // above are EXPECT, so a failing one still gets here.
  if (previous) std::setlocale(LC_NUMERIC, "C");
}

TEST(KeyFiguresView, TheFiveSlowestAndMostMissedAreNamed) {
  // clang-format off
  const std::vector<KeyTotal> totals = {
      Total('a', 100, 0, 150.0), Total('b', 10, 5, 400.0), Total('c', 10, 0, std::nullopt),
      Total('d', 20, 5, 400.0),  Total('e', 40, 5, 300.0), Total('f', 0, 9, std::nullopt),
      Total('g', 50, 1, 200.0),  Total('h', 60, 2, 250.5), Total('i', 70, 3, 100.0),
  };
  // clang-format on
  EXPECT_EQ(SlowestKeysLine(totals), "遅いキー：b 400 ms　d 400 ms　e 300 ms　h 250 ms　g 200 ms");
  // Each rate is misses over all presses, as b: 5 / (10 + 5) = 33.3%. f was never hit, so its rate
  // is 100% although it has no time.
  EXPECT_EQ(MostMissedKeysLine(totals),
            "ミスの多いキー：f 9回（100.0%）　b 5回（33.3%）　d 5回（20.0%）　e 5回（11.1%）　i 3回（4.1%）");
  // A key without misses or a mean time does not fill an empty place in either list.
  const std::vector<KeyTotal> untouched = {Total('a', 10, 0, std::nullopt)};
  EXPECT_EQ(SlowestKeysLine(untouched), "遅いキー：なし");
  EXPECT_EQ(MostMissedKeysLine(untouched), "ミスの多いキー：なし");
}

}  // namespace
}  // namespace vroomtap
