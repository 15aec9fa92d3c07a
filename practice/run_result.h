// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of a finished run and the accuracy shown while typing. Worked out in
// double from whole counts and whole milliseconds, so they do not depend on how long
// the machine has been up; recorded as floats.

#include <cstdint>
#include <string>

#include "core/typing_figures.h"
#include "records/record_table.h"

namespace vroomtap {

struct RunFigures {
  double speed = 0;     // keys per minute
  double points = 0;    // never negative
  double accuracy = 0;  // percent, 0..100
  bool anyHit = false;  // false: no correct key, every figure 0
};

RunFigures ComputeRunFigures(int hitCount, int missCount, std::int64_t elapsedMs);

RunResult ToRunResult(const RunFigures& f);

// The points label at the end of a run: the points as a figure (see FormatFigure), or "0"
// without a correct key. The record keeps the points whole.
std::string PointsLabel(const RunFigures& f);

// The accuracy label while typing: 100 - 100 * misses / hits as a percentage (see
// FormatPercentage), "0" without hits or when the misses outnumber the hits.
std::string AccuracyLabel(int hitCount, int missCount);

}  // namespace vroomtap
