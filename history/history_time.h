// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Times of the history: UTC seconds, written as ISO 8601 text, and the periods the
// windows ask for. The clock stays with the caller; every "now" is an argument.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vroomtap {

using std::chrono::sys_seconds;

// "2024-06-11T09:30:05Z". Times before year 0 or after 9999 are written as the nearest
// of those years' ends, so the text always sorts as the time does.
std::string FormatUtcTimestamp(sys_seconds time);
// Reads exactly the form above; anything else (another zone, no seconds, 2024-02-30)
// is refused.
std::optional<sys_seconds> ParseUtcTimestamp(std::string_view text);
// "20240611-093005", for file names.
std::string FormatCompactUtc(sys_seconds time);

// From and to both included.
struct TimeRange {
  sys_seconds from;
  sys_seconds to;

  static TimeRange Everything();
};

enum class ProgressPeriod { Last30Days, LastSixMonths, Everything };

// The range of period ending at now. Six months back from the 31st of August is the
// last day of February.
TimeRange PeriodEnding(ProgressPeriod period, sys_seconds now);

}  // namespace vroomtap
