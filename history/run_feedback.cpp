// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/run_feedback.h"

#include <cstdio>

#include "core/text_lookup.h"
#include "history/history_figures.h"
#include "history/practice_days.h"

namespace vroomtap {

namespace {

// Builds the sentences that sum up a finished run. RunFeedbackLines gives one on speed and one on
// missed keys, and adds a third when this run reached the daily goal. Both the best and the day's
// earlier practice come from facts.earlierRuns, which must not hold the run itself: it would be
// compared with itself and its time would count twice.
std::string Whole(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

std::string BestLine(const HistoryRun& run, const RunFeedbackFacts& facts) {
  const std::optional<PersonalBest> best = BestOf(facts.earlierRuns, run.mode, run.level);
  if (!best) return Fill(Tr("RunFeedback", "この練習の初めての記録です：%1 キー/分"), {Whole(run.speed)});
  // Only a strictly faster run is a new best; an equal one gets the line below, with the date of
  // the best. The unrounded speeds are compared, so 200.4 beats 200.3 though both show as 200.
  if (run.speed > best->speed) {
    return Fill(Tr("RunFeedback", "自己ベスト更新！ %1 キー/分（これまでのベスト %2）"),
                {Whole(run.speed), Whole(best->speed)});
  }
  return Fill(Tr("RunFeedback", "今回 %1 キー/分、ベストは %2 キー/分（%3）"),
              {Whole(run.speed), Whole(best->speed), LocalDate(best->at, facts.utcOffset)});
}

std::string MissedKeysLine(const HistoryRun& run) {
  std::vector<KeyTotal> totals;
  for (const KeyFigure& key : run.keys) {
    totals.push_back({key.key, key.hits, key.misses, MissRate(key.hits, key.misses), key.meanMs});
  }
  const std::vector<KeyTotal> missed = MostMissedKeys(totals, 3);
  if (missed.empty()) return Tr("RunFeedback", "ミスの多いキーはありません");
  std::string keys;
  for (const KeyTotal& key : missed) {
    if (!keys.empty()) keys += "  ";
    keys += Fill(Tr("RunFeedback", "%1（%2回）"), {KeyName(key.key), std::to_string(key.misses)});
  }
  return Fill(Tr("RunFeedback", "ミスの多かったキー：%1"), {keys});
}

}  // namespace

std::string LocalDate(std::chrono::sys_seconds time, std::chrono::seconds utcOffset) {
  const std::chrono::year_month_day day{LocalDay(time, utcOffset)};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}

std::vector<std::string> RunFeedbackLines(const HistoryRun& run, const RunFeedbackFacts& facts) {
  std::vector<std::string> lines{BestLine(run, facts), MissedKeysLine(run)};
  if (facts.goalMinutes > 0) {
    const auto today = LocalDay(run.finishedAt, facts.utcOffset);
    const auto perDay = PracticePerDay(facts.earlierRuns, facts.utcOffset);
    const auto it = perDay.find(today);
    const std::int64_t before = it == perDay.end() ? 0 : it->second;
    // This run must cross the goal: with 10 minutes set, 8 before and 3 now add the line, but 11
    // before and 3 now do not, so later runs that day do not repeat it.
    if (!GoalMet(before, facts.goalMinutes) && GoalMet(before + run.durationMs, facts.goalMinutes)) {
      lines.push_back(Fill(Tr("RunFeedback", "今日の目標 %1 分を達成しました！"), {std::to_string(facts.goalMinutes)}));
    }
  }
  return lines;
}

}  // namespace vroomtap
