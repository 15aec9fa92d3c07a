// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record table: the last ten practice runs, the three best of each figure, and the
// ん setting, kept in rank.dat as sixteen lines of "%e %e %e".

#include <array>
#include <string>

#include "core/n_setting.h"
#include "core/safe_file.h"
#include "core/text_lookup.h"

namespace vroomtap {

inline constexpr int kRecordRows = 16;
inline constexpr int kPastResultRows = 10;  // rows 0..9, row 9 the newest run
inline constexpr int kSettingRow = 10;      // points column: the ん setting cell
inline constexpr int kFirstRankRow = 11;    // rows 11..13: first, second, third place
inline constexpr const char* kRecordFile = "rank.dat";

enum RecordColumn { kPointsColumn = 0, kSpeedColumn = 1, kAccuracyColumn = 2, kColumnCount = 3 };

struct RecordTable {
  std::array<std::array<float, kRecordRows>, kColumnCount> columns{};

  float& At(int column, int row) { return columns[column][row]; }
  float At(int column, int row) const { return columns[column][row]; }
  bool operator==(const RecordTable&) const = default;
};

// What the user is told of a rank.dat that did not read whole.
// Looked up in the context "RecordTable".
inline constexpr const char* kRecordFileFault =
    TR_NOOP("RecordTable", "rank.dat の一部が読めませんでした（数でないものがあるか、数が足りません）。");

// What a load of rank.dat found.
struct RecordFileRead {
  bool read = false;   // the file opened and reading it did not fail
  bool whole = false;  // it held a number for every value asked for, each a number
  int openError = 0;   // it is there but could not be opened (see OpenErrorOf): errno
  explicit operator bool() const { return read; }
};

// Reads rows 0..rows-1 of path as a stream of numbers, split at white space; stops where
// the file ends, every value from there on keeping what it held. A token that is not a
// whole finite number (a word, an infinity, a NaN, a value beyond the range of a float)
// reads as 0 and reading goes on; the file is then not whole.
RecordFileRead LoadRecordFile(RecordTable& table, int rows = kRecordRows, const std::string& path = kRecordFile);

// The sixteen lines of "%e %e %e" that rank.dat holds for table.
std::string FormatRecordFile(const RecordTable& table);

// Writes all sixteen rows through a temporary file renamed over path, so a failed save
// leaves the previous file whole.
SaveStatus SaveRecordFile(const RecordTable& table, const std::string& path = kRecordFile, const SaveCalls& calls = {});

// The figures of one finished practice run.
struct RunResult {
  float points = 0;
  float speed = 0;     // keys per minute
  float accuracy = 0;  // percent
};

struct RankingOutcome {
  bool ranked = false;
  std::string rankInLine;  // e.g. "　ﾎﾟｲﾝﾄ:1位　正解率:2位" (UTF-8), empty when no place taken
};

// Shifts the past results by one, enters result as row 9, then tries each column's ranking.
// A figure that is not finite is entered as 0.
RankingOutcome EnterRunResult(RecordTable& table, const RunResult& result);

// Tries value against rows 11..13 of column (strict comparisons); returns the place
// taken (1..3) or 0.
int InsertIntoRanking(RecordTable& table, int column, float value);

void ClearPastResults(RecordTable& table);  // rows 0..9 of every column
void ClearRankings(RecordTable& table);     // rows 11..13 of every column

// The ん setting from the setting cell: exactly 0.0 -> AlwaysTableEntry, exactly 1.0 ->
// TableEntryBeforeVowel, anything else -> Unset.
NSpelling NSpellingFromSettingCell(const RecordTable& table);
// The cell value for a confirmed ん choice: AlwaysTableEntry -> 0.0,
// TableEntryBeforeVowel -> 1.0.
void StoreNSpellingInSettingCell(RecordTable& table, NSpelling nSpelling);

}  // namespace vroomtap
