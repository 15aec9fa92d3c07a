// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a practice run's items come from, made into its plan at START: the word file of
// its settings (the program's own copy standing in for one that cannot be read, told
// once), the weak-key weights from the history (told once a program run when there is
// too little of it), or the user's own set (told when it has nothing to type, and once
// a set when some of its lines do not read). What is told goes through the prompts.

#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "practice/practice_settings.h"
#include "practice/run_plan.h"

namespace vroomtap {

class RunPrompts;
class Session;

class PracticeItems {
 public:
  PracticeItems(Session& session, RunPrompts& prompts) : session_(session), prompts_(prompts) {}

  // The plan of a run of these settings (RunSettings, the lesson chosen); none when its
  // own set has nothing to type.
  std::optional<RunPlan> PlanFor(const PracticeSettings& runSettings);
  // The plan's opponent as chosen: a car at the pace of the last runs of its mode and
  // level, or the ghost of the best run of its mode, level and length (none yet: the
  // level's car alone, which the start says once for each mode and length).
  void ChooseOpponent(RunPlan& plan, Opponent opponent);

 private:
  std::optional<RunPlan> OwnTextPlanFor(const PracticeSettings& runSettings);
  RunPlan WordFilePlanFor(const PracticeSettings& runSettings);
  void ChooseLessonItems(const PracticeSettings& runSettings);

  Session& session_;
  RunPrompts& prompts_;
  WordList words_{};                   // the last file read; kept should neither file nor copy read
  std::set<std::string> toldSkipped_;  // own sets whose unreadable lines were told
  bool toldTooLittleHistory_ = false;
  std::set<std::tuple<int, int, int, int, int>> toldNoGhost_;  // mode, level, distance, time and input method
};

}  // namespace vroomtap
