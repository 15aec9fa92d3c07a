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

// START against the ghost: the fastest of 10,000 chases of 2,000 ticks each (the runs of
// one mode, level and length among them), found and its trace read.
void BM_FindGhost10k(benchmark::State& state) {
  ScratchDir dir;
  HistoryStore store;
  if (!dir.ok() || !store.Open(dir.File(kHistoryFile), kFirstRun).ok) return state.SkipWithError("cannot open");
  std::vector<HistoryRun> runs;
  for (int n = 0; n < kManyRuns; ++n) {
    HistoryRun& run = runs.emplace_back(BenchRun(n));
    run.mode = RunMode::Practice;
    run.chase =
        ChaseTrace{n % 4 == 0 ? 200 : 100, 100, std::vector<std::uint8_t>(2000, static_cast<std::uint8_t>(n % 11))};
  }
  if (!store.RecordRuns(runs).ok) return state.SkipWithError("cannot fill the history");
  std::optional<HistoryRun> ghost;
  for (auto _ : state) {
    store.LoadFastestChase(RunMode::Practice, 2, 100, 100, InputMethod::Romaji, ghost);
    benchmark::DoNotOptimize(ghost);
  }
  if (!ghost || !ghost->chase || ghost->chase->steps.size() != 2000) state.SkipWithError("no ghost found");
}
BENCHMARK(BM_FindGhost10k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vroomtap
