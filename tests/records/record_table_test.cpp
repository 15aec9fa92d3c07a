// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "records/record_table.h"

namespace vroomtap {
namespace {

// Cell (c, r) holds 1 + 100c + r, so (2, 13) holds 214. No cell is zero and no two are alike,
// which makes a cleared or misplaced cell show.
RecordTable Filled() {
  RecordTable t;
  for (int c = 0; c < kColumnCount; ++c) {
    for (int r = 0; r < kRecordRows; ++r) t.At(c, r) = 1.0f + 100.0f * c + r;
  }
  return t;
}

// Both row bounds are inclusive. The cells outside them are compared with a fresh Filled(), so the
// table passed in must have started as one.
void ExpectClearedExactly(const RecordTable& table, int firstRow, int lastRow) {
  const RecordTable before = Filled();
  for (int c = 0; c < kColumnCount; ++c) {
    for (int r = 0; r < kRecordRows; ++r) {
      const bool cleared = r >= firstRow && r <= lastRow;
      EXPECT_EQ(table.At(c, r), cleared ? 0.0f : before.At(c, r)) << c << "," << r;
    }
  }
}

TEST(RecordTable, ClearHistoryTouchesRowsZeroToNineOnly) {
  RecordTable table = Filled();
  ClearPastResults(table);
  ExpectClearedExactly(table, 0, 9);
}

TEST(RecordTable, ClearRankingsTouchesRowsElevenToThirteenOnly) {
  RecordTable table = Filled();
  ClearRankings(table);
  ExpectClearedExactly(table, 11, 13);
}

TEST(RecordTable, NSpellingFromSettingCell) {
  // The cell is matched exactly: 0.99999994f is the float just below 1 and still gives 0, while
  // -0.0f compares equal to 0.0f and gives 1.
  const struct {
    float cell;
    int nSpelling;
  } cases[] = {{0.0f, 1}, {-0.0f, 1}, {1.0f, 2}, {0.5f, 0}, {2.0f, 0}, {0.99999994f, 0}};
  for (auto k : cases) {
    RecordTable table{};
    table.At(kPointsColumn, kSettingRow) = k.cell;
    table.At(kSpeedColumn, kSettingRow) = 1.0f;  // the reserved cells beside it do not count
    EXPECT_EQ(static_cast<int>(NSpellingFromSettingCell(table)), k.nSpelling) << k.cell;
  }
}

TEST(RecordTable, StoreNSpellingWritesOnlyTheSettingCell) {
  const struct {
    int nSpelling;
    float cell;
  } cases[] = {{1, 0.0f}, {2, 1.0f}, {0, 0.5f}, {3, 0.5f}};
  for (auto k : cases) {
    RecordTable table = Filled();
    // 0.5f is neither of the stored values 0 and 1, so the cases for 0 and 3 prove that the cell
    // is left alone.
    table.At(kPointsColumn, kSettingRow) = 0.5f;
    RecordTable expected = table;
    expected.At(kPointsColumn, kSettingRow) = k.cell;
    StoreNSpellingInSettingCell(table, static_cast<NSpelling>(k.nSpelling));
    EXPECT_EQ(table, expected) << k.nSpelling;
  }
}

}  // namespace
}  // namespace vroomtap
