// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the progress and key windows show, worked out from loaded runs and key totals:
// pure functions, no database and no clock.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "history/history_run.h"

namespace vroomtap {

// One key over a period.
struct KeyTotal {
  char key = 0;
  std::int64_t hits = 0;
  std::int64_t misses = 0;
  double missRate = 0;           // percent of the presses due on this key that missed
  std::optional<double> meanMs;  // weighted by timed hits; none without any

  bool operator==(const KeyTotal&) const = default;
};

// misses / (hits + misses) in percent; 0 for a key never due.
double MissRate(std::int64_t hits, std::int64_t misses);

// Element i is the mean of values i - window + 1 .. i; the first values average what
// there is so far. A window below 1 counts as 1.
std::vector<double> MovingAverage(std::span<const double> values, int window);

struct WeekPractice {
  std::chrono::sys_days monday;  // the local date of the week's Monday
  int isoYear = 0;               // ISO 8601 week-numbering year and week
  unsigned isoWeek = 0;
  std::int64_t durationMs = 0;
  int runs = 0;
};

// Practice time per ISO week in local time (utcOffset east of UTC), every week from the
// first run's to the last run's, weeks without practice included as 0. Runs in any order.
std::vector<WeekPractice> PracticeTimePerWeek(std::span<const HistoryRun> runs, std::chrono::seconds utcOffset);

// The count slowest keys by mean time (keys without one left out), and the count most
// missed by misses (keys never missed left out); ties go to the higher miss rate, then
// to the lower byte. A key due fewer than kRankedSamples times is ranked in neither: one
// slow press or one slip says nothing of a key.
inline constexpr std::int64_t kRankedSamples = 2;
std::vector<KeyTotal> SlowestKeys(std::span<const KeyTotal> totals, std::size_t count = 5);
std::vector<KeyTotal> MostMissedKeys(std::span<const KeyTotal> totals, std::size_t count = 5);

}  // namespace vroomtap
