// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history the history benchmarks read: 10,000 runs of 40 keys each, two years of
// practice, written to history.db in one go.

#include <chrono>
#include <string>
#include <vector>

#include "history/history_run.h"
#include "history/history_store.h"

namespace vroomtap {

inline constexpr int kKeysPerRun = 40;
inline constexpr int kManyRuns = 10000;
inline const std::chrono::sys_seconds kFirstRun =
    std::chrono::sys_days{std::chrono::year{2023} / std::chrono::January / 1} + std::chrono::hours{9};

// A run of keyCount keys as the collector leaves them; runs are 100 minutes apart, so
// 10,000 of them span about two years.
inline HistoryRun BenchRun(int n) {
  HistoryRun run;
  run.finishedAt = kFirstRun + std::chrono::minutes{100 * n};
  run.mode = n % 3 == 0 ? RunMode::Game : RunMode::Practice;
  run.level = 1 + n % 3;
  run.points = 1000 + n % 500;
  run.speed = 150 + n % 90;
  run.accuracy = 90 + n % 10;
  run.hits = 300 + n % 50;
  run.misses = n % 17;
  run.durationMs = 120000 + n % 1000;
  run.outcome = n % 2 ? "arrested" : "escaped";
  for (int k = 0; k < kKeysPerRun; ++k) {
    run.keys.push_back({static_cast<char>('!' + k), 5 + (n + k) % 20, (n * k) % 3, 120.0 + (n * 7 + k) % 300});
  }
  return run;
}

// path made a history holding count runs, written 10,000 to a transaction.
inline bool FillHistory(const std::string& path, int count = kManyRuns) {
  HistoryStore store;
  if (!store.Open(path, kFirstRun).ok) return false;
  std::vector<HistoryRun> runs;
  for (int n = 0; n < count; ++n) {
    runs.push_back(BenchRun(n));
    if (runs.size() == 10000 || n + 1 == count) {
      if (!store.RecordRuns(runs).ok) return false;
      runs.clear();
    }
  }
  return true;
}

}  // namespace vroomtap
