// SPDX-License-Identifier: GPL-3.0-or-later
// The game's hot paths: one 10 ms road tick on a busy road, and one typed key.

#include <benchmark/benchmark.h>

#include "bench/bench_words.h"
#include "bench/busy_game_tick.h"

#include <cstring>

#include "game/game_road.h"
#include "game/game_run.h"

namespace vroomtap {
namespace {

void FillBenchWords(WordList& list) {
  // clang-format off
  const char* readings[] = {
      "\xBC\xDD\xB6\xDD\xBE\xDD",      // ｼﾝｶﾝｾﾝ
      "\xC4\xB3\xB7\xAE\xB3\xB4\xB7",  // ﾄｳｷｮｳｴｷ
      "\xB6\xB9\xDE\xDD",              // ｶｹﾞﾝ
      "\xB1~\xC0\xDE\xD7\xB9",         // ｱｯﾀﾞﾗｹ
      "\xCF\xC2\xD8",                  // ﾏﾂﾘ
  };
  // clang-format on
  for (int i = 0; i < kWordCount; ++i) list[i] = MakeBenchWord(readings[i % 5]);
}

struct RunningGame {
  GameRun run;
  SeededRandom random{7};
  KeyRules rules{DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel, true};  // as the program starts

  RunningGame() {
    FillBenchWords(run.gameWords);
    run.Start(GamePlan{run.settings, rules}, random);
    while (run.countdownActive) run.Tick(0, random);
  }
};

void BM_GameTick(benchmark::State& bench) {
  RunningGame g;
  for (auto _ : bench) {
    ArmBusyTick(g.run);
    DrawList frame = g.run.Tick(0, g.random);
    benchmark::DoNotOptimize(frame);
  }
  // Check once that the armed tick really was as busy as claimed.
  ArmBusyTick(g.run);
  const DrawList frame = g.run.Tick(0, g.random);
  if (!WasBusy(g.run, frame)) bench.SkipWithError("the armed tick was not busy");
}
BENCHMARK(BM_GameTick);

// Typing the top word key by key: mostly hits, and every few keys a completed word that
// expands four new ones.
void BM_HandleGameKey(benchmark::State& bench) {
  RunningGame g;
  for (auto _ : bench) {
    const char key = g.run.slotKeys[0][g.run.keyPosition];
    benchmark::DoNotOptimize(g.run.HandleKey(key, 0, g.rules, g.random));
  }
  if (g.run.score < 0) bench.SkipWithError("a key meant to hit was a miss");
}
BENCHMARK(BM_HandleGameKey);

}  // namespace
}  // namespace vroomtap
