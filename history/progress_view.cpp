// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/progress_view.h"

#include <algorithm>
#include <cmath>

#include "core/text_lookup.h"
#include "history/history_figures.h"

namespace vroomtap {

namespace {

using namespace std::chrono;

std::int64_t MsOf(sys_seconds time) { return duration_cast<milliseconds>(time.time_since_epoch()).count(); }

double FigureOf(const HistoryRun& run, ProgressFigure figure) {
  switch (figure) {
    case ProgressFigure::Points: return run.points;
    case ProgressFigure::Speed: return run.speed;
    case ProgressFigure::Accuracy: break;
  }
  // Accuracy breaks out of the switch to here, so a value outside the enumerators also gets a
  // result.
  return run.accuracy;
}

const char* ValueTitle(ProgressFigure figure) {
  switch (figure) {
    case ProgressFigure::Points: return Tr("ProgressView", "点数");
    case ProgressFigure::Speed: return Tr("ProgressView", "タイプスピード（打/分）");
    case ProgressFigure::Accuracy: break;
  }
  return Tr("ProgressView", "正解率（%）");
}

// The period, but a few runs are not squeezed against its right edge: the axis starts
// two days before the first run when that is later, and shows at least two weeks.
// "Everything" reaches back to the first run; with none, 30 days.
void PlanDateAxis(ProgressPlan& plan, std::span<const HistoryRun> runs, ProgressPeriod period, sys_seconds now) {
  TimeRange range = PeriodEnding(period, now);
  if (period == ProgressPeriod::Everything) range = {now - days{30}, now};
  if (!runs.empty()) {
    range.to = std::max(range.to, runs.back().finishedAt);
    const sys_seconds fitted = std::min(runs.front().finishedAt - days{2}, range.to - days{14});
    range.from = period == ProgressPeriod::Everything ? fitted : std::max(range.from, fitted);
  }
  plan.fromMs = MsOf(range.from);
  plan.toMs = MsOf(range.to);
  // This week's bar shows whole, on a Monday morning too, before the bar's noon.
  if (!plan.weekBars.empty()) plan.toMs = std::max(plan.toMs, plan.weekBars.back().ms);
  plan.datesWithYear = range.to - range.from > days{200};
}

void PlanValueAxis(ProgressPlan& plan, ProgressFigure figure) {
  plan.valueTitle = ValueTitle(figure);
  if (figure == ProgressFigure::Accuracy) return;  // always the whole 0..100 in steps of 20
  // Starting both at 0 keeps 0 on the axis. Scores of -30 and 420 give a bottom of -30, a top of
  // 500 and a step of 100; with no runs the top is 10 and the step 2.
  double lowest = 0, highest = 0;
  for (const TimedValue& point : plan.runs) {
    lowest = std::min(lowest, point.value);
    highest = std::max(highest, point.value);
  }
  plan.valueBottom = lowest < 0 ? -NiceCeiling(-lowest) : 0;
  plan.valueTop = NiceCeiling(highest);
  plan.valueStep = NiceTickStep(std::max(plan.valueTop, -plan.valueBottom));
}

void PlanWeekBars(ProgressPlan& plan, std::span<const HistoryRun> runs, seconds utcOffset) {
  double most = 0;
  for (const WeekPractice& week : PracticeTimePerWeek(runs, utcOffset)) {
    // Local midnight of the Monday, as a moment in UTC, then half a day in from each end.
    const sys_seconds monday = sys_seconds{week.monday} - utcOffset;
    const std::int64_t left = MsOf(monday + hours{12});
    const std::int64_t right = MsOf(monday + days{7} - hours{12});
    const double minutes = static_cast<double>(week.durationMs) / 60000.0;
    // The zeros at both ends bring the joined line down to the axis, so it runs flat between one
    // week's bar and the next.
    plan.weekBars.insert(plan.weekBars.end(), {{left, 0}, {left, minutes}, {right, minutes}, {right, 0}});
    most = std::max(most, minutes);
  }
  plan.minutesTop = NiceCeiling(most);
  plan.minutesStep = NiceTickStep(plan.minutesTop);
}

}  // namespace

const char* PeriodChoiceText(ProgressPeriod period) {
  switch (period) {
    case ProgressPeriod::Last30Days: return Tr("ProgressView", "直近30日");
    case ProgressPeriod::LastSixMonths: return Tr("ProgressView", "6か月");
    case ProgressPeriod::Everything: break;
  }
  return Tr("ProgressView", "すべて");
}

const char* ModeChoiceText(std::optional<RunMode> mode) {
  if (!mode) return Tr("ProgressView", "すべて");
  switch (*mode) {
    case RunMode::Lesson: return Tr("ProgressView", "レッスン");
    case RunMode::Practice: return Tr("ProgressView", "総合練習");
    case RunMode::Game: return Tr("ProgressView", "ゲーム");
    case RunMode::OwnText: return Tr("ProgressView", "自分の文章");
    case RunMode::WeakKeys: break;
  }
  return Tr("ProgressView", "苦手キー練習");
}

const char* FigureChoiceText(ProgressFigure figure) {
  switch (figure) {
    case ProgressFigure::Points: return Tr("ProgressView", "点数");
    case ProgressFigure::Speed: return Tr("ProgressView", "タイプスピード");
    case ProgressFigure::Accuracy: break;
  }
  return Tr("ProgressView", "正解率");
}

ProgressPlan PlanProgress(std::span<const HistoryRun> runs, ProgressFigure figure, ProgressPeriod period,
                          sys_seconds now, seconds utcOffset) {
  ProgressPlan plan;
  std::vector<double> values;
  values.reserve(runs.size());
  plan.runs.reserve(runs.size());
  std::int64_t practisedMs = 0;
  for (const HistoryRun& run : runs) {
    values.push_back(FigureOf(run, figure));
    plan.runs.push_back({MsOf(run.finishedAt), values.back()});
    practisedMs += run.durationMs;
  }
  const std::vector<double> averages = MovingAverage(values, kProgressAverageRuns);
  plan.average.reserve(averages.size());
  for (size_t n = 0; n < averages.size(); ++n) plan.average.push_back({plan.runs[n].ms, averages[n]});

  PlanWeekBars(plan, runs, utcOffset);
  PlanDateAxis(plan, runs, period, now);
  PlanValueAxis(plan, figure);
  plan.summary =
      Fill(Tr("ProgressView", "%1回　練習時間 %2"), {std::to_string(runs.size()), PracticeTimeText(practisedMs)});
  return plan;
}

namespace {

// The round tops an axis may have, as a multiple of a power of ten, with the step that
// gives it three to six ticks.
struct NiceTop {
  double mantissa;
  double step;
};
constexpr NiceTop kNiceTops[] = {{1, 0.2}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 0.5}, {4, 1}, {5, 1}, {6, 1}, {8, 2}};

double PowerOfTenBelow(double value) { return std::pow(10.0, std::floor(std::log10(value))); }

}  // namespace

// Takes the power of ten at or below value, then the first table entry that reaches value: 420 has
// power 100, 400 is too small, so the answer is 500. Above 8 times the power no entry fits and the
// next power is used, so 85 gives 100. The negated test also catches NaN.
double NiceCeiling(double value) {
  if (!(value > 0) || !std::isfinite(value)) return 10;
  const double power = PowerOfTenBelow(value);
  for (const NiceTop& top : kNiceTops) {
    // A hair of slack, so a value that is already round is its own ceiling.
    if (top.mantissa * power * (1 + 1e-12) >= value) return top.mantissa * power;
  }
  return 10 * power;
}

double NiceTickStep(double ceiling) {
  if (!(ceiling > 0) || !std::isfinite(ceiling)) return 1;
  const double power = PowerOfTenBelow(ceiling * (1 + 1e-12));
  for (const NiceTop& top : kNiceTops) {
    if (top.mantissa * power * (1 + 1e-12) >= ceiling) return top.step * power;
  }
  // Only ceilings above 8 times their power get here: 900 steps by 200.
  return 2 * power;
}

std::string PracticeTimeText(std::int64_t durationMs) {
  const std::int64_t ms = std::max<std::int64_t>(durationMs, 0);
  // Rounding comes before the split into hours, so 59 min 30 s becomes 60 minutes and reads as 1
  // hour 0 minutes, not as 60 minutes.
  const std::int64_t minutes = ms / 60000 + (ms % 60000 >= 30000 ? 1 : 0);
  if (minutes < 60) return Fill(Tr("ProgressView", "%1分"), {std::to_string(minutes)});
  return Fill(Tr("ProgressView", "%1時間%2分"), {std::to_string(minutes / 60), std::to_string(minutes % 60)});
}

}  // namespace vroomtap
