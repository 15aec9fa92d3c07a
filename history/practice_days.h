// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice by the day, in local time: the minutes of each day, the daily goal and the
// streak of days in a row that met it, and the best run of each mode.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "history/history_run.h"

namespace vroomtap {

// The goal when the user has set none, in minutes a day.
inline constexpr int kDefaultDailyGoalMinutes = 10;

// The local day a moment falls on (utcOffset east of UTC).
std::chrono::sys_days LocalDay(std::chrono::sys_seconds time, std::chrono::seconds utcOffset);

// Milliseconds practised each local day that has any, a run counted on the day it finished.
std::map<std::chrono::sys_days, std::int64_t> PracticePerDay(std::span<const HistoryRun> runs,
                                                             std::chrono::seconds utcOffset);

inline bool GoalMet(std::int64_t practisedMs, int goalMinutes) {
  return practisedMs >= std::int64_t{goalMinutes} * 60'000;
}

// Days in a row the goal was met, up to today; a today not met yet does not break it (the
// day is not over), it only does not count.
int GoalStreak(const std::map<std::chrono::sys_days, std::int64_t>& perDay, int goalMinutes,
               std::chrono::sys_days today);

// The best run of a mode and level: the fastest, the earlier of two as fast.
struct PersonalBest {
  RunMode mode = RunMode::Practice;
  int level = 0;
  double speed = 0;
  double points = 0;
  double accuracy = 0;
  std::chrono::sys_seconds at{};
  bool operator==(const PersonalBest&) const = default;
};

// One for every mode and level the runs hold, in the order of RunMode and level.
std::vector<PersonalBest> PersonalBests(std::span<const HistoryRun> runs);
std::optional<PersonalBest> BestOf(std::span<const HistoryRun> runs, RunMode mode, int level);

}  // namespace vroomtap

namespace vroomtap {

// The calendar of the progress window: weeks as columns, Monday on top, up to the Sunday
// of today's week; each day shaded by how much of the goal it met.
struct CalendarDay {
  std::chrono::sys_days day;
  std::int64_t practisedMs = 0;
  int shade = 0;        // 0 none, 1 under half the goal, 2 half of it or more, 3 the goal met
  bool future = false;  // after today: drawn empty
};

inline constexpr int kCalendarWeeks = 18;  // about four months

// kCalendarWeeks * 7 days, column by column.
std::vector<CalendarDay> PlanCalendar(const std::map<std::chrono::sys_days, std::int64_t>& perDay, int goalMinutes,
                                      std::chrono::sys_days today);

}  // namespace vroomtap
