// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the program could not write to history.db before it ended, as a text file for the
// next start: one "run" line with the run's figures, a "trace" line with its chase's
// trace if it has one, then one "key" line for each of its keys, fields separated by
// tabs, texts with their backslashes, tabs and line breaks escaped. Numbers are written
// so they read back exactly.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/history_run.h"

namespace vroomtap {

std::string FormatPendingRuns(std::span<const HistoryRun> runs);

// The runs of text, in order. A line that does not read (a file cut short, or one this
// program did not write) ends the reading: the whole runs before it are returned.
std::vector<HistoryRun> ParsePendingRuns(std::string_view text);

}  // namespace vroomtap
