// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history as CSV for a spreadsheet: UTF-8, a header row, CRLF line ends, and a field
// quoted when it holds a comma, a quote or a line break, its quotes doubled. Numbers are
// written the same whatever locale the stream or the process has.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "history/history_run.h"
#include "history/history_status.h"

namespace vroomtap {

// One field, quoted when it must be.
std::string CsvField(std::string_view text);

// One row per run: id, finished_at, mode, level, points, speed, accuracy, hits, misses,
// duration_ms, outcome. Points, speed and accuracy as the windows show them with one
// decimal more (accuracy cut, the others rounded), mean_ms below to one decimal.
void WriteRunsCsv(std::ostream& out, std::span<const HistoryRun> runs);
// One row per run and key: run_id, finished_at, mode, key, hits, misses, mean_ms (empty
// when the key was never timed).
void WriteKeyFiguresCsv(std::ostream& out, std::span<const HistoryRun> runs);

// Where the key figures go beside the runs: "進歩.csv" -> "進歩-keys.csv".
std::string KeyFiguresCsvPath(const std::string& runsPath);

// Writes the runs to runsPath and their key figures to KeyFiguresCsvPath(runsPath),
// each through a temporary file renamed over it, so a failed export leaves an earlier
// file of that name whole.
HistoryStatus SaveHistoryCsv(const std::string& runsPath, std::span<const HistoryRun> runs);

}  // namespace vroomtap
