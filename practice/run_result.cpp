// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/run_result.h"

#include "core/number_format.h"

namespace vroomtap {

// Turns the hit and miss counts of a run into its figures, a float copy for the record and the
// label texts. With no hits it returns the zeroed defaults, so the divisions below never see a
// zero count.
RunFigures ComputeRunFigures(int hitCount, int missCount, std::int64_t elapsedMs) {
  RunFigures f;
  if (hitCount <= 0) return f;
  f.anyHit = true;
  const double missPercent = static_cast<double>(missCount) / hitCount * 100;
  f.speed = KeysPerMinute(hitCount, elapsedMs);
  // 200 hits with 10 misses make 5 percent, which takes 50 points off the speed.
  f.points = f.speed - missPercent * 10;  // each 1 % of misses per hit costs 10 points
  if (f.points < 0) f.points = 0;
  f.accuracy = AccuracyPercent(hitCount, missCount);
  return f;
}

RunResult ToRunResult(const RunFigures& f) {
  return RunResult{static_cast<float>(f.points), static_cast<float>(f.speed), static_cast<float>(f.accuracy)};
}

std::string PointsLabel(const RunFigures& f) { return f.anyHit ? FormatFigure(f.points) : std::string("0"); }

std::string AccuracyLabel(int hitCount, int missCount) {
  if (hitCount <= 0) return "0";
  const double ratio = static_cast<double>(missCount) / hitCount;
  // Equal counts pass and give 0 percent; more misses would turn it negative.
  if (ratio > 1) return "0";
  return FormatPercentage(100 - 100 * ratio);
}

}  // namespace vroomtap
