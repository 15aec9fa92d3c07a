// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/text_lookup.h"
#include "records/record_table.h"

namespace vroomtap {

namespace {

constexpr int kRankPlaces = 3;

// The texts of the places, by column and place; appended to the rank-in line in the
// order the columns are tried; looked up in the context "Recording".
// clang-format off
constexpr const char* kRankInTexts[kColumnCount][kRankPlaces] = {
    {TR_NOOP("Recording", "　ﾎﾟｲﾝﾄ:1位"), TR_NOOP("Recording", "　ﾎﾟｲﾝﾄ:2位"), TR_NOOP("Recording", "　ﾎﾟｲﾝﾄ:3位")},
    {TR_NOOP("Recording", "　ﾀｲﾋﾟﾝｸﾞ速度:1位"), TR_NOOP("Recording", "　ﾀｲﾋﾟﾝｸﾞ速度:2位"), TR_NOOP("Recording", "　ﾀｲﾋﾟﾝｸﾞ速度:3位")},
    {TR_NOOP("Recording", "　正解率:1位"), TR_NOOP("Recording", "　正解率:2位"), TR_NOOP("Recording", "　正解率:3位")},
};
// clang-format on

// A figure that is not a number (a run timed at 0 ms divides by zero) would compare
// false against everything and so hold its ranking place for good; it counts as 0.
float Recordable(float figure) { return std::isfinite(figure) ? figure : 0.0f; }

}  // namespace

int InsertIntoRanking(RecordTable& table, int column, float value) {
  if (column < 0 || column >= kColumnCount) return 0;
  auto& rows = table.columns[column];
  for (int place = 1; place <= kRankPlaces; ++place) {
    const int row = kFirstRankRow + place - 1;
    if (value > rows[row]) {
      // Everything below moves down one place; the old third place drops out.
      for (int below = kFirstRankRow + kRankPlaces - 1; below > row; --below) {
        rows[below] = rows[below - 1];
      }
      rows[row] = value;
      return place;
    }
  }
  return 0;
}

RankingOutcome EnterRunResult(RecordTable& table, const RunResult& result) {
  for (auto& column : table.columns) {
    for (int row = 0; row + 1 < kPastResultRows; ++row) column[row] = column[row + 1];
  }
  const int newest = kPastResultRows - 1;
  table.At(kPointsColumn, newest) = Recordable(result.points);
  table.At(kSpeedColumn, newest) = Recordable(result.speed);
  table.At(kAccuracyColumn, newest) = Recordable(result.accuracy);

  RankingOutcome outcome;
  for (int column = 0; column < kColumnCount; ++column) {
    const int place = InsertIntoRanking(table, column, table.At(column, newest));
    if (place == 0) continue;
    outcome.ranked = true;
    outcome.rankInLine += Tr("Recording", kRankInTexts[column][place - 1]);
  }
  return outcome;
}

}  // namespace vroomtap
