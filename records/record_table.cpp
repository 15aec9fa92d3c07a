#include "records/record_table.h"

namespace vroomtap {

namespace {

void ClearRows(RecordTable& table, int firstRow, int endRow) {
  for (auto& column : table.columns) {
    for (int row = firstRow; row < endRow; ++row) column[row] = 0.0f;
  }
}

}  // namespace

void ClearHistory(RecordTable& table) { ClearRows(table, 0, kHistoryRows); }

void ClearRankings(RecordTable& table) { ClearRows(table, kFirstRankRow, kFirstRankRow + 3); }

int NModeFromSettingCell(const RecordTable& table) {
  const float cell = table.At(kPointsColumn, kSettingRow);
  if (cell == 0.0f) return 1;
  if (cell == 1.0f) return 2;
  return 0;
}

void StoreNModeInSettingCell(RecordTable& table, int nMode) {
  // Only a confirmed choice is stored; anything else leaves the cell as it was.
  if (nMode == 1) table.At(kPointsColumn, kSettingRow) = 0.0f;
  if (nMode == 2) table.At(kPointsColumn, kSettingRow) = 1.0f;
}

}  // namespace vroomtap
