// SPDX-License-Identifier: GPL-3.0-or-later
// The history windows as the user waits for them: made over a history of 10,000 runs of
// 40 keys each, every run and every key shown (all time, every mode), and drawn once.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include <QApplication>
#include <QPixmap>

#include "bench/bench_application.h"
#include "bench/history_bench_runs.h"
#include "bench/scratch_dir.h"
#include "history/history_store.h"
#include "windows/key_figures_window.h"
#include "windows/progress_window.h"

namespace vroomtap {
namespace {

using namespace std::chrono;

// The day after the last run.
const sys_seconds kNow = kFirstRun + minutes{100 * kManyRuns} + days{1};

template <typename MakeWindow>
void OpenWindow(benchmark::State& state, MakeWindow make) {
  EnsureBenchApplication();
  ScratchDir dir;
  if (!dir.ok() || !FillHistory(dir.File(kHistoryFile))) return state.SkipWithError("cannot fill the history");
  // The program opens the history once, at start; a window reads it through that store.
  HistoryStore store;
  if (!store.Open(dir.File(kHistoryFile), kNow).ok) return state.SkipWithError("cannot open");
  for (auto _ : state) {
    auto window = make(store);
    window->show();
    benchmark::DoNotOptimize(window->grab());
  }
}

void BM_ProgressWindowOpen10k(benchmark::State& state) {
  OpenWindow(state, [](HistoryStore& store) {
    return std::make_unique<ProgressWindow>(
        store, kNow, hours{9}, ProgressChoices{ProgressPeriod::Everything, std::nullopt, ProgressFigure::Speed});
  });
}
BENCHMARK(BM_ProgressWindowOpen10k)->Unit(benchmark::kMillisecond);

void BM_KeyFiguresWindowOpen10k(benchmark::State& state) {
  OpenWindow(state, [](HistoryStore& store) {
    return std::make_unique<KeyFiguresWindow>(store, kNow, ProgressPeriod::Everything, std::nullopt, KeyboardKind::Jis);
  });
}
BENCHMARK(BM_KeyFiguresWindowOpen10k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vroomtap
