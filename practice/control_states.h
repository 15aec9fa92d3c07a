// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which commands of the practice window are enabled and which values its menus show chosen,
// for the settings and the run's phase. The window applies this after every command,
// START, the end of a run and an abort.

#include "core/run_phase.h"
#include "practice/practice_settings.h"

namespace vroomtap {

// The play-mode menu's checked item; none for own-text practice, whose set is checked in
// a menu of its own.
enum class ModeItem { None, Lesson, Comprehensive, WeakKeys, Game };

struct ControlStates {
  // Enabled.
  bool startItemEnabled = true, startButtonEnabled = true;  // the menu item and the button
  bool abortEnabled = false;
  bool quitEnabled = true, helpMenuEnabled = true;  // always
  bool playModeMenuEnabled = true;
  bool settingsMenuEnabled = true;
  bool levelMenuEnabled = true;  // inside the settings menu
  bool recordsMenuEnabled = true, clearPastResultsEnabled = true, clearRankingsEnabled = true;
  bool wordLevelButtonEnabled = true, shortSentenceLevelButtonEnabled = true, sentenceLevelButtonEnabled = true;
  bool gameButtonEnabled = true;
  bool comprehensiveButtonEnabled = true;
  bool lessonButtonEnabled = true;
  // Lit as the current choice, yet enabled: weak-key practice is comprehensive practice,
  // and the button goes back to its ordinary choice of items.
  bool comprehensiveButtonLit = false;
  bool pauseEnabled = false;  // while a run is under way, paused or not
  // Chosen: the value whose radio item is checked in each family.
  ModeItem modeChosen = ModeItem::Comprehensive;
  PracticeLevel levelChosen = PracticeLevel::ShortSentence;
  float distanceChosen = 1.0f;  // x0.5, x1, x2, x3
  float timeChosen = 1.0f;      // x0.5, x1, x2
  bool paused = false;          // the pause item is checked

  bool operator==(const ControlStates&) const = default;
};

ControlStates ControlStatesFor(const PracticeSettings& s, RunPhase phase);

}  // namespace vroomtap
