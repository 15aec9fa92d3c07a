#pragma once
// Which commands of the practice window are enabled and which menu items are checked,
// for the settings and the run's phase. The window applies this after every command,
// START, the end of a run and an abort.

#include "core/run_phase.h"
#include "practice/practice_settings.h"

namespace vroomtap {

struct ControlStates {
  // Enabled.
  bool startItemEnabled = true, startButtonEnabled = true;  // the menu item and the button
  bool abortEnabled = false;
  bool quitEnabled = true, helpMenuEnabled = true;  // always
  bool playModeMenuEnabled = true;
  bool settingsMenuEnabled = true;
  bool levelMenuEnabled = true;  // inside the settings menu
  bool recordsMenuEnabled = true, clearPastResultsEnabled = true, clearRankingsEnabled = true;
  bool wordLevelButtonEnabled = true, shortSentenceLevelButtonEnabled = true,
       sentenceLevelButtonEnabled = true;
  bool gameButtonEnabled = true;
  bool comprehensiveButtonEnabled = true;
  bool lessonButtonEnabled = true;
  // Lit as the current choice, yet enabled: weak-key practice is comprehensive practice,
  // and the button goes back to its ordinary choice of items.
  bool comprehensiveButtonLit = false;
  // Checked.
  bool lessonChecked = false, comprehensiveChecked = false, weakKeysChecked = false, gameChecked = false;
  bool wordLevelChecked = false, shortSentenceLevelChecked = false, sentenceLevelChecked = false;
  bool distanceHalfChecked = false, distanceNormalChecked = false, distanceDoubleChecked = false,
       distanceTripleChecked = false;  // x0.5, x1, x2, x3
  bool timeShortChecked = false, timeNormalChecked = false, timeLongChecked = false;  // x0.5, x1, x2

  bool operator==(const ControlStates&) const = default;
};

ControlStates ControlStatesFor(const PracticeSettings& s, RunPhase phase);

}  // namespace vroomtap
