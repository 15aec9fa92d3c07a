// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_table.h"

namespace vroomtap {

namespace {

// Clears parts of the record table and converts the ん setting to and from its cell. The two clears
// cover rows 0..9 and 11..13, so the setting in row 10 survives both.
void ClearRows(RecordTable& table, int firstRow, int endRow) {
  for (auto& column : table.columns) {
    for (int row = firstRow; row < endRow; ++row) column[row] = 0.0f;
  }
}

}  // namespace

void ClearPastResults(RecordTable& table) { ClearRows(table, 0, kPastResultRows); }

void ClearRankings(RecordTable& table) { ClearRows(table, kFirstRankRow, kFirstRankRow + 3); }

NSpelling NSpellingFromSettingCell(const RecordTable& table) {
  const float cell = table.At(kPointsColumn, kSettingRow);
  // Exact comparison works because float holds 0 and 1 exactly. A newly made table is all zeros
  // and therefore reads as AlwaysTableEntry, not Unset.
  if (cell == 0.0f) return NSpelling::AlwaysTableEntry;
  if (cell == 1.0f) return NSpelling::TableEntryBeforeVowel;
  return NSpelling::Unset;
}

void StoreNSpellingInSettingCell(RecordTable& table, NSpelling nSpelling) {
  // Only a confirmed choice is stored; anything else leaves the cell as it was.
  if (nSpelling == NSpelling::AlwaysTableEntry) table.At(kPointsColumn, kSettingRow) = 0.0f;
  if (nSpelling == NSpelling::TableEntryBeforeVowel) table.At(kPointsColumn, kSettingRow) = 1.0f;
}

}  // namespace vroomtap
