// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/practice_days.h"

#include <algorithm>
#include <tuple>

namespace vroomtap {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

// Adds up practice by local day and picks the fastest runs. LocalDay shifts a UTC time by the
// offset and floors it, so at nine hours east a run at 20:00 UTC falls on the next day.
// PracticePerDay builds its map this way, and GoalStreak and PlanCalendar read such a map, where a
// day without runs has no entry. PersonalBests and BestOf work on the runs themselves and share
// Faster, so they settle ties alike.
sys_days LocalDay(sys_seconds time, seconds utcOffset) { return floor<days>(time + utcOffset); }

std::map<sys_days, std::int64_t> PracticePerDay(std::span<const HistoryRun> runs, seconds utcOffset) {
  std::map<sys_days, std::int64_t> perDay;
  for (const HistoryRun& run : runs)
    perDay[LocalDay(run.finishedAt, utcOffset)] += std::max<std::int64_t>(run.durationMs, 0);
  return perDay;
}

int GoalStreak(const std::map<sys_days, std::int64_t>& perDay, int goalMinutes, sys_days today) {
  const auto met = [&](sys_days day) {
    const auto it = perDay.find(day);
    return it != perDay.end() && GoalMet(it->second, goalMinutes);
  };
  // Today adds one or nothing; the count back starts at yesterday and stops at the first day that
  // is unmet or absent.
  int streak = met(today) ? 1 : 0;
  for (sys_days day = today - days{1}; met(day); day -= days{1}) ++streak;
  return streak;
}

namespace {

bool Faster(const HistoryRun& run, const PersonalBest& best) {
  return run.speed > best.speed || (run.speed == best.speed && run.finishedAt < best.at);
}

PersonalBest BestFrom(const HistoryRun& run) {
  return {run.mode, run.level, run.speed, run.points, run.accuracy, run.finishedAt};
}

}  // namespace

std::vector<PersonalBest> PersonalBests(std::span<const HistoryRun> runs) {
  std::map<std::tuple<int, int>, PersonalBest> bests;
  for (const HistoryRun& run : runs) {
    // The map sorts by mode, then level, which gives the returned list its order.
    const auto key = std::make_tuple(static_cast<int>(run.mode), run.level);
    const auto it = bests.find(key);
    if (it == bests.end()) {
      bests.emplace(key, BestFrom(run));
    } else if (Faster(run, it->second)) {
      it->second = BestFrom(run);
    }
  }
  std::vector<PersonalBest> list;
  for (const auto& [key, best] : bests) list.push_back(best);
  return list;
}

std::optional<PersonalBest> BestOf(std::span<const HistoryRun> runs, RunMode mode, int level) {
  std::optional<PersonalBest> best;
  for (const HistoryRun& run : runs) {
    if (run.mode != mode || run.level != level) continue;
    if (!best || Faster(run, *best)) best = BestFrom(run);
  }
  return best;
}

}  // namespace vroomtap

namespace vroomtap {

std::vector<CalendarDay> PlanCalendar(const std::map<sys_days, std::int64_t>& perDay, int goalMinutes, sys_days today) {
  // Monday is weekday 1; the first column is the Monday kCalendarWeeks - 1 weeks back.
  const std::chrono::weekday weekday{today};
  // c_encoding is 0 for Sunday, so adding 6 modulo 7 gives the days since Monday: Monday 0,
  // Wednesday 2, Sunday 6.
  const sys_days thisMonday = today - days{(weekday.c_encoding() + 6) % 7};
  const sys_days first = thisMonday - days{7 * (kCalendarWeeks - 1)};
  // A goal of 0 is taken as one minute, or days without practice would be shaded as met.
  const std::int64_t goalMs = std::int64_t{std::max(goalMinutes, 1)} * 60'000;
  std::vector<CalendarDay> calendar;
  calendar.reserve(kCalendarWeeks * 7);
  for (int n = 0; n < kCalendarWeeks * 7; ++n) {
    CalendarDay day{first + days{n}};
    const auto it = perDay.find(day.day);
    day.practisedMs = it == perDay.end() ? 0 : it->second;
    day.future = day.day > today;
    // With a goal of 10 minutes, 600,000 ms gives shade 3, 300,000 ms gives 2 and 1 ms gives 1.
    if (day.practisedMs >= goalMs) {
      day.shade = 3;
    } else if (day.practisedMs * 2 >= goalMs) {
      day.shade = 2;
    } else if (day.practisedMs > 0) {
      day.shade = 1;
    }
    calendar.push_back(day);
  }
  return calendar;
}

}  // namespace vroomtap
