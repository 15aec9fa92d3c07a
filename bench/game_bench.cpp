// The game's hot paths: one 10 ms road tick on a busy road, and one typed key.

#include <benchmark/benchmark.h>

#include <cstring>

#include "game/game_road.h"
#include "game/game_run.h"

namespace vroomtap {
namespace {

TWord MakeWord(const char* codes) {
  TWord w{};
  std::strcpy(w.display, "\x8E\x9F\x82\xCC\x92\x50\x8C\xEA");
  std::strcpy(w.reading, codes);
  w.readingLength = static_cast<std::int32_t>(std::strlen(codes));
  return w;
}

void FillBenchWords(WordList& list) {
  const char* readings[] = {
      "\xBC\xDD\xB6\xDD\xBE\xDD",      // ｼﾝｶﾝｾﾝ
      "\xC4\xB3\xB7\xAE\xB3\xB4\xB7",  // ﾄｳｷｮｳｴｷ
      "\xB6\xB9\xDE\xDD",              // ｶｹﾞﾝ
      "\xB1~\xC0\xDE\xD7\xB9",         // ｱｯﾀﾞﾗｹ
      "\xCF\xC2\xD8",                  // ﾏﾂﾘ
  };
  for (int i = 0; i < kWordCount; ++i) list[i] = MakeWord(readings[i % 5]);
}

struct RunningGame {
  GameState state;
  SeededRandom random{7};
  KeyRules rules{DefaultRomajiTexts(), 2};

  RunningGame() {
    FillBenchWords(state.gameWords);
    StartGameRun(state, rules, random);
    while (state.countdownActive) Timer1Timer(state, random);
  }
};

// Four cars about, one entering, the enemy starting a dodge round a car ahead of it,
// the player mid lane change and spinning. A few stores each time keep every tick this
// busy.
void ArmBusyTick(GameState& s) {
  s.tickCount = 19;  // the next tick checks for new traffic
  s.speedStep = 6;
  s.enemyDistance = 300;  // enemy at y 154
  s.enemyX = 104;
  s.dodgeLeftStep = 0;
  s.dodgeRightStep = 0;
  s.trafficState = {2, 1, 1, 2, 0};
  s.trafficX = {104, 48, 168, 224, 168};
  s.trafficY = {100, 200, 300, 250, 100};
  s.playerX = 130;
  s.pendingAction = GameAction::SteerRight;
  s.steerRightStep = 4;
  s.crashState = kCrashSpinning;
  s.crashFrame = 5;
  s.tickEnabled = true;
}

void BM_GameTick(benchmark::State& bench) {
  RunningGame g;
  for (auto _ : bench) {
    ArmBusyTick(g.state);
    DrawList frame = Timer1Timer(g.state, g.random);
    benchmark::DoNotOptimize(frame);
  }
  // Check once that the armed tick really was as busy as claimed.
  ArmBusyTick(g.state);
  const DrawList frame = Timer1Timer(g.state, g.random);
  if (g.state.dodgeLeftStep != 2 || g.state.crashState != kCrashSpinning || frame.Size() < 8) {
    bench.SkipWithError("the armed tick was not busy");
  }
}
BENCHMARK(BM_GameTick);

// Typing the top word key by key: mostly hits, and every few keys a completed word that
// expands four new ones.
void BM_HandleGameKey(benchmark::State& bench) {
  RunningGame g;
  for (auto _ : bench) {
    const char key = g.state.slotKeys[0][g.state.keyPosition];
    benchmark::DoNotOptimize(HandleGameKey(g.state, key, g.rules, g.random));
  }
  if (g.state.score < 0) bench.SkipWithError("a key meant to hit was a miss");
}
BENCHMARK(BM_HandleGameKey);

}  // namespace
}  // namespace vroomtap
