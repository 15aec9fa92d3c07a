// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the result notice tells of a practice run beyond how it ended: the run against the
// best of its mode and level so far, the keys missed most in it, and the day's goal met.

#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "history/history_run.h"

namespace vroomtap {

struct RunFeedbackFacts {
  std::span<const HistoryRun> earlierRuns;  // kept before this one, any mode
  int goalMinutes = 0;
  std::chrono::seconds utcOffset{0};
};

// Lines in the program's language, each a sentence.
std::vector<std::string> RunFeedbackLines(const HistoryRun& run, const RunFeedbackFacts& facts);

// "2027-01-04", the local day of a moment.
std::string LocalDate(std::chrono::sys_seconds time, std::chrono::seconds utcOffset);

}  // namespace vroomtap
