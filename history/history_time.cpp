// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_time.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace vroomtap {

namespace {

using namespace std::chrono;

// Four digits hold the years 0 to 9999, so clamping to these bounds keeps the written text at a
// fixed width.
const sys_seconds kEarliest = sys_days{year{0} / January / 1};
const sys_seconds kLatest = sys_days{year{9999} / December / 31} + hours{23} + minutes{59} + seconds{59};

// The member types match the conversions in the format strings below (%d, %u, %u, then %ld three
// times); changing one means changing both formats.
struct Fields {
  int year;
  unsigned month;
  unsigned day;
  long hour;
  long minute;
  long second;
};

Fields FieldsOf(sys_seconds time) {
  time = std::clamp(time, kEarliest, kLatest);
  // floor rounds towards the earlier day, so the time of day is never negative: one second before
  // 1970 gives 1969-12-31 and 23:59:59, where truncation would give 1970-01-01 and minus one
  // second.
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  return {static_cast<int>(date.year()),
          static_cast<unsigned>(date.month()),
          static_cast<unsigned>(date.day()),
          static_cast<long>(clock.hours().count()),
          static_cast<long>(clock.minutes().count()),
          static_cast<long>(clock.seconds().count())};
}

// time, clamped to the years 0 to 9999, as format lays out its year, month, day, hour,
// minute and second.
std::string FormatFields(sys_seconds time, const char* format) {
  const Fields f = FieldsOf(time);
  char text[32];
  std::snprintf(text, sizeof text, format, f.year, f.month, f.day, f.hour, f.minute, f.second);
  return text;
}

// A fixed-width run of digits at text[at..at+width).
bool ReadDigits(std::string_view text, size_t at, size_t width, int& value) {
  const char* first = text.data() + at;
  const char* last = first + width;
  // from_chars alone would take a leading minus, so "-123" would pass as a year. The caller has to
  // check the length first, as nothing here does.
  if (std::any_of(first, last, [](char c) { return c < '0' || c > '9'; })) return false;
  return std::from_chars(first, last, value).ptr == last;
}

}  // namespace

std::string FormatUtcTimestamp(sys_seconds time) { return FormatFields(time, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ"); }

std::optional<sys_seconds> ParseUtcTimestamp(std::string_view text) {
  // 0123456789...
  // YYYY-MM-DDTHH:MM:SSZ
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
      text[19] != 'Z') {
    return std::nullopt;
  }
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
      !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s)) {
    return std::nullopt;
  }
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // The fields were read from digits only and can't be negative, so upper bounds are enough. A
  // leap second written as 23:59:60 is refused.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

std::string FormatCompactUtc(sys_seconds time) { return FormatFields(time, "%04d%02u%02u-%02ld%02ld%02ld"); }

TimeRange TimeRange::Everything() { return {kEarliest, kLatest}; }

TimeRange PeriodEnding(ProgressPeriod period, sys_seconds now) {
  switch (period) {
    // Exactly 30 times 24 hours, keeping the time of day.
    case ProgressPeriod::Last30Days: return {now - days{30}, now};
    case ProgressPeriod::LastSixMonths: {
      const sys_days today = floor<days>(now);
      const year_month_day date{today};
      // Subtracting months carries into the year but leaves the day as it is: 15 March 2024 gives
      // 15 September 2023, while 31 August 2024 gives 31 February, which isn't ok and becomes 29
      // February. The time of day is then added back.
      year_month_day back = date.year() / date.month() / date.day() - months{6};
      if (!back.ok()) back = back.year() / back.month() / last;
      return {sys_days{back} + (now - today), now};
    }
    case ProgressPeriod::Everything: break;
  }
  // Everything is everything, runs stamped by a clock set ahead included.
  return TimeRange::Everything();
}

}  // namespace vroomtap
