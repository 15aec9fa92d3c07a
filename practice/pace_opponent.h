// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The opponent "your pace": a fleeing car that runs at a pace taken from the typist's own
// recent runs, so that typing as well as usual catches it and improving catches it sooner.

#include <span>

#include "history/history_run.h"
#include "practice/practice_settings.h"

namespace vroomtap {

inline constexpr double kFirstPaceKpm = 80;  // before there are runs to take a pace from
inline constexpr double kPaceShare = 0.9;    // of the median speed
inline constexpr int kPaceRuns = 10;         // the last so many runs of the mode

// kPaceShare of the median speed of the last kPaceRuns runs (any order), or
// kFirstPaceKpm without any.
double PaceOf(std::span<const HistoryRun> runsOfMode);

// The player's speed step a net speed gives, drawn as a line through the steps of the
// level's table rather than its stairs (60 keys a minute 1, 90 keys 2 ... at level 1),
// in pixels a tick.
double SmoothSpeedStep(double netKeysPerMinute, PracticeLevel level);

// The fleeing car's speed at a pace, in pixels a tick: half a step under the line, as the
// player's step is the stair under it, half a step under on average. A typist at the pace
// itself about keeps up; one at their usual speed gains.
double PaceCarSpeed(double paceKpm, PracticeLevel level);

// The start ahead: what a typist at their usual speed (pace / kPaceShare) gains on the car
// in a third of the run's ticks, at least 100 pixels.
int PaceStartingDistance(double paceKpm, PracticeLevel level, int runTicks);

// PaceCarSpeed in thousandths of a pixel a tick.
inline int PaceMilliPixels(double paceKpm, PracticeLevel level) {
  return static_cast<int>(PaceCarSpeed(paceKpm, level) * 1000 + 0.5);
}

}  // namespace vroomtap
