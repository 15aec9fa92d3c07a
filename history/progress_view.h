// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the progress window draws, worked out from the runs it loaded: one figure per
// run along a date axis with its moving average, the practice time of every week as
// bars, and the ranges of both axes. Times are milliseconds since the epoch, as the
// date axis takes them.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/history_run.h"
#include "history/history_time.h"

namespace vroomtap {

enum class ProgressFigure { Points, Speed, Accuracy };

// The moving average is over this many runs: enough to smooth one bad run away, few
// enough that a week's progress still shows.
inline constexpr int kProgressAverageRuns = 10;

// The choices of the progress and key windows, in the order their lists show them.
inline constexpr ProgressPeriod kPeriodChoices[] = {ProgressPeriod::Last30Days, ProgressPeriod::LastSixMonths,
                                                    ProgressPeriod::Everything};
inline constexpr std::optional<RunMode> kModeChoices[] = {RunMode::Lesson,   RunMode::Practice, RunMode::Game,
                                                          RunMode::WeakKeys, RunMode::OwnText,  std::nullopt};
inline constexpr ProgressFigure kFigureChoices[] = {ProgressFigure::Points, ProgressFigure::Speed,
                                                    ProgressFigure::Accuracy};
const char* PeriodChoiceText(ProgressPeriod period);  // "直近30日", "6か月", "すべて"
const char* ModeChoiceText(
    std::optional<RunMode> mode);  // "レッスン", "総合練習", "ゲーム", "苦手キー練習", "自分の文章", "すべて"
const char* FigureChoiceText(ProgressFigure figure);  // "点数", "タイプスピード", "正解率"

struct TimedValue {
  std::int64_t ms = 0;
  double value = 0;
  bool operator==(const TimedValue&) const = default;
};

struct ProgressPlan {
  std::vector<TimedValue> runs;     // the figure of each run, at its finish, oldest first
  std::vector<TimedValue> average;  // the moving average at each run
  // The outline of the week bars, in minutes: for each local week from Monday 12:00 to
  // Sunday 12:00, up, across and down again, so the weeks stand apart.
  std::vector<TimedValue> weekBars;
  std::int64_t fromMs = 0;  // the date axis
  std::int64_t toMs = 0;
  bool datesWithYear = false;  // over 200 days: months and years rather than days
  double valueBottom = 0;      // the value axis; below 0 only for a game score that is
  double valueTop = 100;
  double valueStep = 20;   // between the value axis's ticks, which stand on 0
  double minutesTop = 10;  // the week axis
  double minutesStep = 2;
  std::string valueTitle;  // the value axis's title, with its unit
  std::string summary;     // "42回　練習時間 3時間25分"
};

// runs as loaded for period at now, oldest first. utcOffset is local time's offset
// east of UTC, where weeks begin. The date axis covers the period, from two days before
// the first run when the runs start later (at least two weeks shown), so a few runs are
// not squeezed against its right edge; "everything" reaches back to the first run, and
// the axis reaches on to the end of this week's bar.
ProgressPlan PlanProgress(std::span<const HistoryRun> runs, ProgressFigure figure, ProgressPeriod period,
                          sys_seconds now, std::chrono::seconds utcOffset);

// The mode the window opens on: the current one once it has kRunsForOwnChart runs, every
// mode before that, so a newcomer's chart is not nearly empty.
inline constexpr size_t kRunsForOwnChart = 10;
inline std::optional<RunMode> OpeningMode(std::optional<RunMode> current, size_t runsOfCurrent) {
  return runsOfCurrent >= kRunsForOwnChart ? current : std::nullopt;
}

// The smallest of 1, 1.5, 2, 2.5, 3, 4, 5, 6 and 8 times a power of ten that is at
// least value, so the line fills most of the chart; 10 for anything not above 0.
double NiceCeiling(double value);

// The step between ticks on an axis whose longer side from 0 is a NiceCeiling: three to
// six round steps (300: 50, 400: 100, 800: 200).
double NiceTickStep(double ceiling);

// "3時間25分", "45分", "0分": durationMs to the nearest whole minute (2 min 58 s is "3分").
std::string PracticeTimeText(std::int64_t durationMs);

}  // namespace vroomtap
