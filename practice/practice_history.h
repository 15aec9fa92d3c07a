// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finished practice run as the history keeps it: lessons as mode "lesson" at levels
// 1-4, comprehensive practice as "practice" (aimed at weak keys, "weak-keys") at levels
// 1-3, and the figures rank.dat got.

#include <cstdint>
#include <vector>

#include "history/history_run.h"
#include "practice/chase.h"
#include "practice/practice_settings.h"
#include "records/record_table.h"

namespace vroomtap {

// The history's mode of a play mode; the game is "game" whoever asks.
RunMode RunModeOf(PlayMode playMode);
// The same for a run of these settings, where weak-key practice has a mode of its own.
RunMode RunModeOf(const PracticeSettings& settings);
// The level a run of settings is kept at: the lesson 1-4, or the practice level 1-3.
int HistoryLevelOf(const PracticeSettings& settings);

// "arrested", "escaped" or "lesson-over"; empty for a run that did not end.
const char* OutcomeName(RunOutcome outcome);

struct PracticeRunSummary {
  RunOutcome outcome = RunOutcome::None;
  RunResult recorded;  // as rank.dat got it
  int hits = 0;
  int misses = 0;
  std::int64_t durationMs = 0;  // from the start signal to the last tick
};

// Every field but the id and finishedAt, which the store and the window's clock give.
HistoryRun PracticeHistoryRun(const PracticeSettings& settings, const PracticeRunSummary& summary,
                              std::vector<KeyFigure> keys);

}  // namespace vroomtap
