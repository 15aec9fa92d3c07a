// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/weak_key_run.h"

#include <vector>

#include "history/history_time.h"

namespace vroomtap {

// Gathers what a run needs at its start: a copy of the chosen settings with two fields overridden,
// and item weights worked out from the stored key totals.
PracticeSettings RunSettings(PracticeSettings chosen, NSpelling nSpelling, const ProgramSettings& program) {
  chosen.nSpelling = nSpelling;
  chosen.flexibleRomaji = program.flexibleRomaji;
  return chosen;
}

WeakKeyRunWeights WeakKeyWeightsForRun(const PracticeSettings& settings, HistoryStore& history,
                                       std::chrono::sys_seconds now, const WordList& words, const KeyRules& rules) {
  // The default result leaves tooLittleHistory false, so a run that never wanted weights differs
  // from one whose history gave none.
  if (!settings.weakKeys || IsLessonMode(settings)) return {};
  std::vector<KeyTotal> totals;
  history.LoadKeyTotals(PeriodEnding(ProgressPeriod::Last30Days, now), std::nullopt, totals);
  WeakKeyRunWeights run;
  run.weights = WeakKeyWeights(totals, words, rules);
  run.tooLittleHistory = !run.weights;
  if (run.weights) run.aimedKeys = WeakestKeys(WeaknessOf(TotalsOfRulesKeys(totals, rules)));
  return run;
}

}  // namespace vroomtap
