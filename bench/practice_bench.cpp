// SPDX-License-Identifier: GPL-3.0-or-later
// The practice run's hot paths: one chase tick, and the keys of an item up to the one
// that finishes it.

#include <benchmark/benchmark.h>

#include "bench/bench_words.h"

#include <cstring>

#include "practice/practice_run.h"

namespace vroomtap {
namespace {

WordList BenchWords() {
  // clang-format off
  const char* readings[] = {
      "\xBC\xDD\xB6\xDD\xBE\xDD",                  // ｼﾝｶﾝｾﾝ
      "\xC4\xB3\xB7\xAE\xB3\xB4\xB7",              // ﾄｳｷｮｳｴｷ
      "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9",  // ﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉ
      "\xB1~\xC0\xDE\xD7\xB9",                     // ｱｯﾀﾗｹ
  };
  // clang-format on
  WordList list{};
  for (int i = 0; i < kWordCount; ++i) list[i] = MakeBenchWord(readings[i % 4]);
  return list;
}

struct RunningRun {
  PracticeRun run;
  SeededRandom rng{1};
  RecordTable records;
  std::int64_t now = 0;

  RunningRun() {
    PracticeSettings s;       // comprehensive, level 1: the fleeing car makes 6 a tick
    s.flexibleRomaji = true;  // as the program starts
    run.Start(WordFilePlan(s, BenchWords()), KeyRules{DefaultKanaKeyTable(), s.nSpelling, s.flexibleRomaji}, rng);
    while (run.chase.countingDown) run.Tick(now += kTickMs, rng, records);
  }
};

void BM_PracticeTick(benchmark::State& state) {
  RunningRun r;
  for (int i = 0; i < 40; ++i)
    r.run.HandleKey(r.run.typing.NextKey(), r.now,
                    KeyRules{DefaultKanaKeyTable(), r.run.settings.nSpelling, r.run.settings.flexibleRomaji}, r.rng);
  // Busy road: the fleeing car in sight at a steady gap, four cars about, a dodge under way,
  // and a tick that evaluates the speed and tries for new traffic.
  ChaseState& c = r.run.chase;
  c.runTicks = 39;
  c.speedStep = 6;
  c.distance = 150;
  c.laneCars[0] = {2, 42, 60};
  c.laneCars[1] = {1, 95, 200};
  c.oncomingCars[0] = {true, 151, 100};
  c.oncomingCars[2] = {true, 199, 300};
  c.trafficCount = 3;
  c.dodgeDirection = 1;
  c.dodgeFrame = 4;
  c.dodgeX = 82;
  const ChaseState snapshot = c;
  const std::int64_t now = c.startTime + 2000;
  for (auto _ : state) {
    c = snapshot;
    const TickResult result = r.run.Tick(now, r.rng, r.records);
    benchmark::DoNotOptimize(result.ran);
    benchmark::DoNotOptimize(r.run.frame.Size());
  }
}
BENCHMARK(BM_PracticeTick);

// A whole item typed as shown, so the figure bounds its costliest key, the last, which
// also chooses the next item and starts judging it.
void BM_HandleKey(benchmark::State& state) {
  RunningRun r;
  TypingState& t = r.run.typing;
  std::int64_t items = 0;
  for (auto _ : state) {
    KeyResult result;
    while (!result.itemCompleted && result.outcome != KeyOutcome::Miss) {
      result = r.run.HandleKey(t.matcher.NextKey(), r.now,
                               KeyRules{DefaultKanaKeyTable(), r.run.settings.nSpelling, r.run.settings.flexibleRomaji},
                               r.rng);
    }
    benchmark::DoNotOptimize(result.itemCompleted);
    ++items;
  }
  if (t.missCount != 0) state.SkipWithError("a key missed");
  state.counters["keys"] = benchmark::Counter(static_cast<double>(t.hitCount) / static_cast<double>(items));
}
BENCHMARK(BM_HandleKey);

}  // namespace
}  // namespace vroomtap
