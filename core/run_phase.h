// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a run stands, for the practice chase and the game alike: what the menus and
// buttons allow, which timers run and whether keys count.

namespace vroomtap {

enum class RunPhase {
  Idle,
  Starting,  // START pressed, the run not begun: the lesson question may be open
  Running,   // countdown or chase
  Paused,    // the clock, the road and the countdown stand still; keys are ignored
  Resuming,  // counting down from ３ again; the clock still stands until the countdown ends
};

// Paused or counting down to go on: the run is under way but its clock stands.
constexpr bool IsPausedPhase(RunPhase phase) { return phase == RunPhase::Paused || phase == RunPhase::Resuming; }
// Anything between START and the end of the run.
constexpr bool IsUnderWay(RunPhase phase) { return phase == RunPhase::Running || IsPausedPhase(phase); }

}  // namespace vroomtap
