// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "records/record_table.h"

namespace vroomtap {
namespace {

// Every cell distinct and non-zero, so a stray write anywhere shows.
RecordTable FilledFrom1000() {
  RecordTable t;
  for (int c = 0; c < kColumnCount; ++c) {
    for (int r = 0; r < kRecordRows; ++r) t.At(c, r) = 1000.0f + 100.0f * c + r;
  }
  return t;
}

// Rows 11, 12 and 13 hold first, second and third place of a column.
void SetRanks(RecordTable& t, int column, float first, float second, float third) {
  t.At(column, 11) = first;
  t.At(column, 12) = second;
  t.At(column, 13) = third;
}

// A place of 0 means the value did not rank, and then after repeats ranks.
struct RankCase {
  float ranks[3];
  float value;
  int place;
  float after[3];
};

TEST(InsertIntoRanking, StrictComparisonsAndShifts) {
  // NaN compares false with everything, so a strict greater-than never lets it take a place.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // clang-format off
  const RankCase cases[] = {
      {{100, 90, 80}, 101, 1, {101, 100, 90}},
      {{100, 90, 80}, 100, 2, {100, 100, 90}},  // equal goes below
      {{100, 90, 80}, 95, 2, {100, 95, 90}},
      {{100, 90, 80}, 90, 3, {100, 90, 90}},
      {{100, 90, 80}, 80, 0, {100, 90, 80}},    // equal to third: no place
      {{100, 90, 80}, 10, 0, {100, 90, 80}},
      {{100, 90, 80}, nan, 0, {100, 90, 80}},
      {{0, 0, 0}, 0.001f, 1, {0.001f, 0, 0}},
      {{0, 0, 0}, 0, 0, {0, 0, 0}},
      {{0, 0, 0}, -5, 0, {0, 0, 0}},
  };
  // clang-format on
  for (int column = 0; column < kColumnCount; ++column) {
    for (const RankCase& k : cases) {
      RecordTable table = FilledFrom1000();
      SetRanks(table, column, k.ranks[0], k.ranks[1], k.ranks[2]);
      // Copied once the ranks are set, so expected differs from table in three cells at most.
      // Comparing whole tables then also catches a write to another column or to the past results.
      RecordTable expected = table;
      SetRanks(expected, column, k.after[0], k.after[1], k.after[2]);
      EXPECT_EQ(InsertIntoRanking(table, column, k.value), k.place) << "column " << column << " value " << k.value;
      EXPECT_EQ(table, expected) << "column " << column << " value " << k.value;
    }
  }
}

// An empty line stands for a run that took no place in any column.
struct LineCase {
  RunResult run;
  const char* line;
};

TEST(EnterRunResult, RankInLineInColumnOrder) {
  // clang-format off
  const LineCase cases[] = {
      {{95, 50, 97.5f}, "　ﾎﾟｲﾝﾄ:2位　正解率:3位"},
      {{10, 50, 99.5f}, "　正解率:1位"},
      {{85, 250, 90}, "　ﾎﾟｲﾝﾄ:3位　ﾀｲﾋﾟﾝｸﾞ速度:2位"},
      {{101, 301, 100}, "　ﾎﾟｲﾝﾄ:1位　ﾀｲﾋﾟﾝｸﾞ速度:1位　正解率:1位"},
      {{80, 100, 97}, ""},
  };
  // clang-format on
  for (const LineCase& k : cases) {
    // Each case starts from the same rankings, since EnterRunResult changes the table. For the
    // first case, 95 points fall between 100 and 90 for 2nd, speed 50 is below the third place of
    // 100 and is left out of the line, and accuracy 97.5 beats only 97 for 3rd. The last case
    // equals every third place and so ranks nowhere.
    RecordTable table{};
    SetRanks(table, kPointsColumn, 100, 90, 80);
    SetRanks(table, kSpeedColumn, 300, 200, 100);
    SetRanks(table, kAccuracyColumn, 99, 98, 97);
    RankingOutcome outcome = EnterRunResult(table, k.run);
    EXPECT_EQ(outcome.rankInLine, k.line);
    EXPECT_EQ(outcome.ranked, !std::string(k.line).empty()) << k.line;
  }
}

TEST(EnterRunResult, RankInTextBytes) {
  // Full-width space, half-width katakana, ASCII colon and digit.
  RecordTable table{};
  // Against an all-zero table 5 points take first place, while the zero speed and accuracy do not
  // exceed the zeros there, so the line holds a single entry.
  RankingOutcome outcome = EnterRunResult(table, {5, 0, 0});
  EXPECT_EQ(outcome.rankInLine,
            "\xE3\x80\x80\xEF\xBE\x8E\xEF\xBE\x9F\xEF\xBD\xB2\xEF\xBE\x9D\xEF\xBE\x84:1\xE4\xBD\x8D");
}

TEST(EnterRunResult, ElevenRunsKeepTheLastTen) {
  RecordTable table = FilledFrom1000();
  // The filled rankings start above 1000 and would beat every run below, whose largest figure is a
  // speed of 110. They are emptied first, and before is copied only after that.
  ClearRankings(table);
  const RecordTable before = table;
  for (int run = 1; run <= 11; ++run) {
    EnterRunResult(table, {float(run), 10.0f * run, run + 0.5f});
  }
  for (int row = 0; row < kPastResultRows; ++row) {
    // Eleven runs into ten rows push run 1 out: row 0 holds run 2 and row 9 holds run 11.
    const int run = row + 2;
    EXPECT_EQ(table.At(kPointsColumn, row), float(run)) << row;
    EXPECT_EQ(table.At(kSpeedColumn, row), 10.0f * run) << row;
    EXPECT_EQ(table.At(kAccuracyColumn, row), run + 0.5f) << row;
  }
  // Each run beats the one before, so it enters at first place and moves the others down. Runs 11,
  // 10 and 9 remain, which makes the third speed 10 * 9 = 90.
  EXPECT_EQ(table.At(kPointsColumn, 11), 11.0f);
  EXPECT_EQ(table.At(kPointsColumn, 12), 10.0f);
  EXPECT_EQ(table.At(kPointsColumn, 13), 9.0f);
  EXPECT_EQ(table.At(kSpeedColumn, 13), 90.0f);
  EXPECT_EQ(table.At(kAccuracyColumn, 11), 11.5f);
  // The setting cell and the reserved rows are never touched.
  for (int c = 0; c < kColumnCount; ++c) {
    for (int row : {10, 14, 15}) EXPECT_EQ(table.At(c, row), before.At(c, row)) << c << "," << row;
  }
}

TEST(EnterRunResult, ZeroRunEntersHistoryWithoutPlace) {
  RecordTable table{};
  EnterRunResult(table, {120, 150, 90});
  // Taken between the two runs, so the rankings can be compared with their state before the zero
  // run.
  const RecordTable ranked = table;
  RankingOutcome outcome = EnterRunResult(table, {0, 0, 0});
  EXPECT_FALSE(outcome.ranked);
  EXPECT_EQ(outcome.rankInLine, "");
  // The newest run is in row 9, so the second run has moved the first one up to row 8.
  EXPECT_EQ(table.At(kPointsColumn, 8), 120.0f);
  EXPECT_EQ(table.At(kSpeedColumn, 8), 150.0f);
  EXPECT_EQ(table.At(kAccuracyColumn, 8), 90.0f);
  for (int c = 0; c < kColumnCount; ++c) {
    EXPECT_EQ(table.At(c, 9), 0.0f);
    for (int row = 11; row <= 13; ++row) EXPECT_EQ(table.At(c, row), ranked.At(c, row));
  }
}

TEST(EnterRunResult, NonFiniteFiguresCountAsZero) {
  // Each column gets a different non-finite figure. Infinity matters most: kept in a ranking, it
  // would hold first place against every later run.
  const float inf = std::numeric_limits<float>::infinity();
  RecordTable table{};
  RankingOutcome outcome = EnterRunResult(table, {std::numeric_limits<float>::quiet_NaN(), inf, -inf});
  EXPECT_FALSE(outcome.ranked);
  for (int c = 0; c < kColumnCount; ++c) {
    // Row 9 is the newest past result and row 11 is first place, the two rows where a non-finite
    // figure could have been stored.
    EXPECT_EQ(table.At(c, 9), 0.0f) << c;
    EXPECT_EQ(table.At(c, 11), 0.0f) << c;
  }
  // Nothing stuck in the rankings: the next real run takes every first place.
  EXPECT_EQ(EnterRunResult(table, {1, 1, 1}).rankInLine, "　ﾎﾟｲﾝﾄ:1位　ﾀｲﾋﾟﾝｸﾞ速度:1位　正解率:1位");
}

}  // namespace
}  // namespace vroomtap
