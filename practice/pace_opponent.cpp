// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/pace_opponent.h"

#include <algorithm>
#include <vector>

namespace vroomtap {

namespace {

// The player's speed table as thresholds (keys a minute at level 1) of steps 1..10.
constexpr double kStepThresholds[] = {60, 90, 110, 140, 150, 160, 170, 180, 210, 230};

}  // namespace

double PaceOf(std::span<const HistoryRun> runsOfMode) {
  if (runsOfMode.empty()) return kFirstPaceKpm;
  std::vector<const HistoryRun*> runs;
  // Pointers are sorted instead of the runs, which leaves the caller's span in its own order and
  // copies no run.
  for (const HistoryRun& run : runsOfMode) runs.push_back(&run);
  std::sort(runs.begin(), runs.end(),
            [](const HistoryRun* a, const HistoryRun* b) { return a->finishedAt > b->finishedAt; });
  if (runs.size() > kPaceRuns) runs.resize(kPaceRuns);
  std::vector<double> speeds;
  for (const HistoryRun* run : runs) speeds.push_back(run->speed);
  std::sort(speeds.begin(), speeds.end());
  const size_t n = speeds.size();
  // There is at least one speed here, as an empty span returned above. Speeds 80, 100, 110 and 130
  // have the median 105, which gives a pace of 94.5.
  const double median = n % 2 == 1 ? speeds[n / 2] : (speeds[n / 2 - 1] + speeds[n / 2]) / 2;
  return kPaceShare * median;
}

double SmoothSpeedStep(double netKeysPerMinute, PracticeLevel level) {
  const double offset = 10.0 * LevelIndex(level);
  double below = 0, belowStep = 0;
  for (int step = 1; step <= 10; ++step) {
    const double threshold = kStepThresholds[step - 1] + offset;
    if (netKeysPerMinute <= threshold) {
      // Between two thresholds the step rises in proportion; below the first, the line starts from
      // step 0 at 0 keys. With an offset of 0, 100 keys a minute lies halfway from 90 to 110 and
      // gives 2.5.
      return belowStep + (netKeysPerMinute - below) / (threshold - below) * (step - belowStep);
    }
    below = threshold;
    belowStep = step;
  }
  return 10;
}

double PaceCarSpeed(double paceKpm, PracticeLevel level) {
  // The floor keeps the car moving at a very low pace.
  return std::max(0.5, SmoothSpeedStep(paceKpm, level) - 0.5);
}

int PaceStartingDistance(double paceKpm, PracticeLevel level, int runTicks) {
  // At offset 0 and a pace of 90, the usual speed is 100: step 2.5 against a car at 1.5 gains 1
  // pixel a tick, so 2000 ticks give a start of 666.
  const double gain = SmoothSpeedStep(paceKpm / kPaceShare, level) - PaceCarSpeed(paceKpm, level);
  return std::max(100, static_cast<int>(gain * runTicks / 3));
}

}  // namespace vroomtap
