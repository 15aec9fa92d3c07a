// SPDX-License-Identifier: GPL-3.0-or-later
// One key of a practice run with sound on: the key judged, its cues given to the player
// and the event loop run once after it, on a real sound server (bench/budget-report.sh
// runs the benchmarks under a PulseAudio of its own with a null sink). It has to fit
// between two frames.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "bench/bench_application.h"
#include "bench/bench_words.h"
#include "core/romaji_table.h"
#include "session/sound_player.h"
#include "practice/practice_run.h"

namespace vroomtap {
namespace {

constexpr int kKeyGapMs = 66;

void BM_KeyWithSound(benchmark::State& state) {
  EnsureBenchApplication();
  SoundPlayer player;
  player.Load();
  QElapsedTimer waited;
  waited.start();
  while (!player.Ready() && !player.Failed() && waited.elapsed() < 5000) QCoreApplication::processEvents();
  if (!player.Ready()) return state.SkipWithError("no sound server to play on (see bench/budget-report.sh)");

  WordEntry word{};
  if (!LongestSentence(word)) return state.SkipWithError("word2.dat not found");
  WordList words{};
  words.fill(word);
  PracticeRun run;
  SeededRandom rng{1};
  RecordTable records{};
  std::int64_t now = 0;
  PracticeSettings settings;
  settings.flexibleRomaji = true;
  run.Start(WordFilePlan(settings, words), KeyRules{DefaultKanaKeyTable(), settings.nSpelling, settings.flexibleRomaji},
            rng);
  while (run.chase.countingDown) run.Tick(now += kTickMs, rng, records);
  player.Play(run.sound);  // the siren on, as in a running chase

  for (auto _ : state) {
    // Keys come as a fast typist types them, 15 a second; the wait is not measured.
    state.PauseTiming();
    QElapsedTimer gap;
    gap.start();
    while (gap.elapsed() < kKeyGapMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    state.ResumeTiming();
    const KeyResult result =
        run.HandleKey(run.typing.NextKey(), now,
                      KeyRules{DefaultKanaKeyTable(), run.settings.nSpelling, run.settings.flexibleRomaji}, rng);
    player.Play(run.sound);
    // Back to the event loop, as after a real key.
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(result.outcome);
  }
  if (run.typing.missCount != 0) state.SkipWithError("a key missed");
}
BENCHMARK(BM_KeyWithSound)->Iterations(100);

}  // namespace
}  // namespace vroomtap
