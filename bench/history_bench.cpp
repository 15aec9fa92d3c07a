// SPDX-License-Identifier: GPL-3.0-or-later
// The history database while the user waits: a run written at the end of the run (on
// the real disk, flushed as the program flushes it), and what the progress and key
// windows read when they open with 10,000 runs of 40 keys each in the file.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/history_bench_runs.h"
#include "bench/scratch_dir.h"
#include "history/history_figures.h"
#include "history/history_store.h"

namespace vroomtap {
namespace {

using namespace std::chrono;

void BM_RecordRunToHistory(benchmark::State& state) {
  ScratchDir dir;
  HistoryStore store;
  if (!dir.ok() || !store.Open(dir.File(kHistoryFile), kFirstRun).ok) return state.SkipWithError("cannot open");
  const HistoryRun run = BenchRun(1);
  for (auto _ : state) {
    if (!store.RecordRun(run).ok) return state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_RecordRunToHistory)->Unit(benchmark::kMillisecond);

// The progress window: every run of the period, its moving averages and the weekly
// practice time.
void BM_LoadProgress10k(benchmark::State& state) {
  ScratchDir dir;
  HistoryStore store;
  if (!dir.ok() || !FillHistory(dir.File(kHistoryFile)) || !store.Open(dir.File(kHistoryFile), kFirstRun).ok) {
    return state.SkipWithError("cannot fill the history");
  }
  std::vector<HistoryRun> runs;
  std::vector<double> speeds;
  for (auto _ : state) {
    store.LoadRuns(TimeRange::Everything(), std::nullopt, runs);
    speeds.clear();
    for (const HistoryRun& run : runs) speeds.push_back(run.speed);
    benchmark::DoNotOptimize(MovingAverage(speeds, 10));
    benchmark::DoNotOptimize(PracticeTimePerWeek(runs, hours{9}));
  }
  if (runs.size() != kManyRuns) state.SkipWithError("not every run loaded");
}
BENCHMARK(BM_LoadProgress10k)->Unit(benchmark::kMillisecond);

// The key window: 400,000 key rows summed per key, and the two lists at its top.
void BM_LoadKeyTotals10k(benchmark::State& state) {
  ScratchDir dir;
  HistoryStore store;
  if (!dir.ok() || !FillHistory(dir.File(kHistoryFile)) || !store.Open(dir.File(kHistoryFile), kFirstRun).ok) {
    return state.SkipWithError("cannot fill the history");
  }
  std::vector<KeyTotal> totals;
  for (auto _ : state) {
    store.LoadKeyTotals(TimeRange::Everything(), std::nullopt, totals);
    benchmark::DoNotOptimize(SlowestKeys(totals));
    benchmark::DoNotOptimize(MostMissedKeys(totals));
  }
  if (totals.size() != kKeysPerRun) state.SkipWithError("not every key loaded");
}
BENCHMARK(BM_LoadKeyTotals10k)->Unit(benchmark::kMillisecond);

// Opening the file, its check included, as the program does at start and a window may.
void BM_OpenHistory10k(benchmark::State& state) {
  ScratchDir dir;
  if (!dir.ok() || !FillHistory(dir.File(kHistoryFile))) return state.SkipWithError("cannot fill the history");
  for (auto _ : state) {
    HistoryStore store;
    if (!store.Open(dir.File(kHistoryFile), kFirstRun).ok) return state.SkipWithError("cannot open");
  }
}
BENCHMARK(BM_OpenHistory10k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vroomtap
