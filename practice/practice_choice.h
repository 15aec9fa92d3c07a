// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What choosing a play mode, a level, the fleeing car's distance or the time limit does:
// the settings it leaves, the window's caption, the fleeing car's label, the checks and
// buttons, and whether the game takes over. Choices are made between runs: every command
// that makes one is disabled during a run.

#include <optional>
#include <string>

#include "practice/control_states.h"
#include "practice/practice_settings.h"

namespace vroomtap {

enum class PracticeChoice {
  Lessons,
  ComprehensivePractice,      // the menu item or its button: short sentences again
  ComprehensiveKeepingLevel,  // at start-up and on the way back from the game
  WeakKeyPractice,            // comprehensive practice aimed at weak keys, at the level it has
  Game,
  WordLevel,
  ShortSentenceLevel,
  SentenceLevel,
  DistanceHalf,
  DistanceNormal,
  DistanceDouble,
  DistanceTriple,
  TimeShort,
  TimeNormal,
  TimeLong,
};

struct ChoiceResult {
  PracticeSettings settings;
  const char* caption = nullptr;     // the window's new title; nullptr leaves it
  const char* fleeingCar = nullptr;  // the fleeing car's kind, when a level was chosen
  ControlStates controls;
  bool openGame = false;       // the game window takes over from the practice window
  std::string ownTextCaption;  // the window's new title after ChooseOwnText (caption is null then)
};

ChoiceResult Choose(const PracticeSettings& settings, PracticeChoice choice);

// A value of a menu family, as its item's data gives it: the level, or the factor of the
// fleeing car's distance or of the time limit.
ChoiceResult ChooseLevel(const PracticeSettings& settings, PracticeLevel level);
ChoiceResult ChooseDistance(const PracticeSettings& settings, float factor);
ChoiceResult ChooseTime(const PracticeSettings& settings, float factor);

// PLAYモード → 自分の文章 → setName: comprehensive practice drawing its items from that set.
ChoiceResult ChooseOwnText(const PracticeSettings& settings, const std::string& setName);

// The choice the play-mode question at start-up stands for; none for an answer outside
// the three modes, which leaves the window as it was made.
std::optional<PracticeChoice> StartUpChoice(int answer);

}  // namespace vroomtap
