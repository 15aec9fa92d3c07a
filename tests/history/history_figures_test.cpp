// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_figures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "history/history_time.h"
#include "tests/support/key_totals.h"

namespace vroomtap {
namespace {

using testing::Total;

using namespace std::chrono;

TEST(MovingAverage, AveragesTheLastValuesAndWhatThereIsAtTheStart) {
  const std::vector<double> values = {2, 4, 6, 8, 10};
  EXPECT_EQ(MovingAverage(values, 3), (std::vector<double>{2, 3, 4, 6, 8}));
  EXPECT_EQ(MovingAverage(values, 1), values);
  EXPECT_EQ(MovingAverage(values, 0), values);
  EXPECT_EQ(MovingAverage(values, 10), (std::vector<double>{2, 3, 4, 5, 6}));
  EXPECT_TRUE(MovingAverage({}, 5).empty());
}

HistoryRun RunAt(sys_seconds finishedAt, std::int64_t durationMs) {
  HistoryRun run;
  run.finishedAt = finishedAt;
  run.durationMs = durationMs;
  return run;
}

sys_seconds Utc(year_month_day date, int hour = 12) { return sys_days{date} + hours{hour}; }

TEST(PracticeTimePerWeek, IsoWeeksInLocalTimeWithEmptyWeeksBetween) {
  const std::vector<HistoryRun> runs = {
      // Thursday 31 December 2020 and Sunday 3 January 2021: both ISO week 53 of 2020.
      RunAt(Utc(2021y / January / 3), 60000),
      RunAt(Utc(2020y / December / 31), 30000),
      // Sunday 17 January 2021 at 20:00 UTC is Monday the 18th in Tokyo: week 3, not 2.
      RunAt(Utc(2021y / January / 17, 20), 1000),
  };
  const std::vector<WeekPractice> weeks = PracticeTimePerWeek(runs, hours{9});
  ASSERT_EQ(weeks.size(), 4u);
  EXPECT_EQ(weeks[0].monday, sys_days{2020y / December / 28});
  EXPECT_EQ(weeks[0].isoYear, 2020);
  EXPECT_EQ(weeks[0].isoWeek, 53u);
  EXPECT_EQ(weeks[0].durationMs, 90000);
  EXPECT_EQ(weeks[0].runs, 2);
  for (int n : {1, 2}) {
    EXPECT_EQ(weeks[n].monday, sys_days{2021y / January / 4} + days{7 * (n - 1)});
    EXPECT_EQ(weeks[n].isoYear, 2021);
    EXPECT_EQ(weeks[n].isoWeek, static_cast<unsigned>(n));
    EXPECT_EQ(weeks[n].durationMs, 0);
    EXPECT_EQ(weeks[n].runs, 0);
  }
  EXPECT_EQ(weeks[3].monday, sys_days{2021y / January / 18});
  EXPECT_EQ(weeks[3].isoWeek, 3u);
  EXPECT_EQ(weeks[3].durationMs, 1000);

  // In UTC the last run stays in week 2.
  EXPECT_EQ(PracticeTimePerWeek(runs, hours{0}).back().isoWeek, 2u);
  // Monday 30 December 2019 already belongs to week 1 of 2020.
  const std::vector<HistoryRun> early = {RunAt(Utc(2019y / December / 30), 1)};
  EXPECT_EQ(PracticeTimePerWeek(early, hours{0})[0].isoYear, 2020);
  EXPECT_EQ(PracticeTimePerWeek(early, hours{0})[0].isoWeek, 1u);
  EXPECT_TRUE(PracticeTimePerWeek({}, hours{0}).empty());
}

TEST(KeyRankings, SlowestAndMostMissedLeaveOutKeysWithoutFiguresAndBreakTies) {
  // clang-format off
  const std::vector<KeyTotal> totals = {
      Total('a', 100, 0, 150.0), Total('b', 10, 5, 400.0),       Total('c', 10, 0, std::nullopt),
      Total('d', 20, 5, 400.0),  Total('e', 40, 5, 300.0),       Total('f', 0, 9, std::nullopt),
      Total('g', 50, 1, 200.0),  Total('h', 60, 2, 250.0),       Total('i', 70, 3, 100.0),
      Total('j', 1, 0, 18562.0), Total('k', 0, 1, std::nullopt),  // one press each: not ranked
  };
  // clang-format on
  auto keys = [](const std::vector<KeyTotal>& chosen) {
    std::string text;
    for (const KeyTotal& t : chosen) text += t.key;
    return text;
  };
  // b and d equally slow: b misses a larger share.
  EXPECT_EQ(keys(SlowestKeys(totals)), "bdehg");
  // b, d and e five misses each, in order of miss rate; c and a never missed.
  EXPECT_EQ(keys(MostMissedKeys(totals)), "fbdei");
  EXPECT_EQ(keys(MostMissedKeys(totals, 20)), "fbdeihg");
  EXPECT_EQ(keys(SlowestKeys({})), "");
}

TEST(MissRate, IsTheShareOfPressesDueThatMissed) {
  EXPECT_DOUBLE_EQ(MissRate(3, 1), 25.0);
  EXPECT_DOUBLE_EQ(MissRate(0, 4), 100.0);
  EXPECT_DOUBLE_EQ(MissRate(0, 0), 0.0);
}

TEST(PeriodEnding, CountsBackFromNow) {
  const sys_seconds now = sys_days{2024y / August / 31} + hours{15} + minutes{20};
  EXPECT_EQ(PeriodEnding(ProgressPeriod::Last30Days, now).from, sys_days{2024y / August / 1} + hours{15} + minutes{20});
  EXPECT_EQ(PeriodEnding(ProgressPeriod::Last30Days, now).to, now);
  // No 31st of February: the last day of it, in a leap year the 29th.
  EXPECT_EQ(PeriodEnding(ProgressPeriod::LastSixMonths, now).from,
            sys_days{2024y / February / 29} + hours{15} + minutes{20});
  const sys_seconds winter = sys_days{2024y / January / 15};
  EXPECT_EQ(PeriodEnding(ProgressPeriod::LastSixMonths, winter).from, sys_days{2023y / July / 15});
  EXPECT_EQ(PeriodEnding(ProgressPeriod::Everything, now).from, TimeRange::Everything().from);
  EXPECT_GT(PeriodEnding(ProgressPeriod::Everything, now).to, now + years{100});
}

}  // namespace
}  // namespace vroomtap
