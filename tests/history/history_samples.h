// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs to record in the history tests: each different in every figure, with key
// figures that include the keys a CSV or a key name can trip on.

#include <chrono>
#include <string>

#include "history/history_run.h"

namespace vroomtap::testing {

using namespace std::chrono;

// 2024-06-11 09:30:00 UTC, plus minutes.
inline sys_seconds At(int minutesLater) {
  return sys_days{year{2024} / June / 11} + hours{9} + minutes{30} + minutes{minutesLater};
}

// keyCount keys from '!' on ('"' and ',' among them), each n-dependent; the first key is
// never timed in odd runs.
inline HistoryRun SampleRun(int n, sys_seconds finishedAt, RunMode mode = RunMode::Practice, int keyCount = 3) {
  HistoryRun run;
  run.finishedAt = finishedAt;
  run.mode = mode;
  run.level = 1 + n % 3;
  run.points = 1000.5 + n;
  run.speed = 150.25 + n;
  run.accuracy = 90.125 - n * 0.5;
  run.hits = 100 + n;
  run.misses = 3 + n;
  run.durationMs = 60000 + 1000 * n;
  run.outcome = "run " + std::to_string(n);
  for (int k = 0; k < keyCount; ++k) {
    KeyFigure figure;
    figure.key = static_cast<char>('!' + k);
    figure.hits = 10 + k + n;
    figure.misses = k % 2;
    if (k != 0 || n % 2 == 0) figure.meanMs = 150.0 + 10 * k + n;
    run.keys.push_back(figure);
  }
  return run;
}

}  // namespace vroomtap::testing
