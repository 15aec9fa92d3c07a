// SPDX-License-Identifier: GPL-3.0-or-later
// What grows with the history: the history windows' "all" views and the memory the
// program keeps once it has opened history.db, at 1,000, 20,000 and 100,000 runs of 40
// keys each (100,000 runs of 100 minutes apart are 19 years).
//
//   vroomtap-bench --benchmark_filter=HistorySize
//
// The windows are made and drawn once over every run of every mode, as 成績 → 上達の
// 記録 and キー別成績 with すべて show them. The memory is the process's resident set
// after the history keeper has opened and checked the file and the first run has been
// written, less the figure before the keeper was made (counter "kept_kib").

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QPixmap>

#include "bench/bench_application.h"
#include "bench/history_bench_runs.h"
#include "bench/scratch_dir.h"
#include "history/history_store.h"
#include "session/history_keeper.h"
#include "windows/key_figures_window.h"
#include "windows/progress_window.h"

namespace vroomtap {
namespace {

using namespace std::chrono;

// One filled history per size, made once for all the benchmarks of that size.
const std::string& HistoryOf(int runs) {
  static ScratchDir dir;
  static std::map<int, std::string> paths;
  auto [found, made] = paths.try_emplace(runs, dir.File(("history-" + std::to_string(runs) + ".db").c_str()));
  if (made && !FillHistory(found->second, runs)) found->second.clear();
  return found->second;
}

sys_seconds NowAfter(int runs) { return kFirstRun + minutes{100 * runs} + days{1}; }

double ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6));
  }
  return 0;
}

template <typename MakeWindow>
void OpenWindowOverAll(benchmark::State& state, MakeWindow make) {
  EnsureBenchApplication();
  const int runs = static_cast<int>(state.range(0));
  const std::string& path = HistoryOf(runs);
  if (path.empty()) return state.SkipWithError("cannot fill the history");
  // As the program reads it: the keeper's reading connection.
  HistoryKeeper keeper(path, [runs] { return NowAfter(runs); });
  keeper.WaitForWrites(seconds{30});
  for (auto _ : state) {
    auto window = make(keeper.store(), NowAfter(runs));
    window->show();
    benchmark::DoNotOptimize(window->grab());
  }
}

void BM_HistorySizeProgressAll(benchmark::State& state) {
  OpenWindowOverAll(state, [](HistoryStore& store, sys_seconds now) {
    return std::make_unique<ProgressWindow>(
        store, now, hours{9}, ProgressChoices{ProgressPeriod::Everything, std::nullopt, ProgressFigure::Speed});
  });
}
BENCHMARK(BM_HistorySizeProgressAll)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_HistorySizeKeyFiguresAll(benchmark::State& state) {
  OpenWindowOverAll(state, [](HistoryStore& store, sys_seconds now) {
    return std::make_unique<KeyFiguresWindow>(store, now, ProgressPeriod::Everything, std::nullopt, KeyboardKind::Jis);
  });
}
BENCHMARK(BM_HistorySizeKeyFiguresAll)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The keeper as the program makes it at start: opened and checked on its writer, one
// run written. The figure is what the process keeps for it afterwards.
void BM_HistorySizeKeptMemory(benchmark::State& state) {
  const int runs = static_cast<int>(state.range(0));
  const std::string& path = HistoryOf(runs);
  if (path.empty()) return state.SkipWithError("cannot fill the history");
  double keptKiB = 0;
  for (auto _ : state) {
    const double before = ResidentKiB();
    HistoryKeeper keeper(path, [runs] { return NowAfter(runs); });
    keeper.Keep(BenchRun(runs));
    keeper.WaitForWrites(seconds{30});
    keptKiB = ResidentKiB() - before;
  }
  state.counters["kept_kib"] = keptKiB;
}
BENCHMARK(BM_HistorySizeKeptMemory)->Arg(1000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vroomtap
