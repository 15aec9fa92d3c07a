// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of a running practice chase as the practice window does it: the chase tick,
// then its DrawList rendered into the off-screen frame with the program's own road and
// car pictures. The tick has 50 ms; this is what it costs of them.

#include <benchmark/benchmark.h>

#include "bench/bench_application.h"

#include "core/random.h"
#include "platform/bitmap_resources.h"
#include "platform/road_renderer.h"
#include "practice/practice_run.h"

namespace vroomtap {
namespace {

struct Chase {
  PracticeRun run;
  SeededRandom rng{12345};
  RecordTable records;
  RoadBitmaps road;
  SpriteSet sprites;
  WordList words{};
  std::int64_t now = 1'000'000;

  Chase() {
    SetRoadPicture(road, LoadBitmapResource(QStringLiteral("practice_road")));
    sprites = CutSprites(LoadBitmapResource(QStringLiteral("car_sprites")));
    for (WordEntry& w : words) w = FallbackWord();
  }

  void Tick() {
    now += kTickMs;
    run.Tick(now, rng, records);
    RenderDrawList(road, run.frame, sprites);
  }

  // START and the countdown; then a typist fast enough for the top speed step, so the
  // road scrolls at its fastest and traffic comes and goes.
  void Restart() {
    PracticeSettings settings;
    settings.distanceFactor = 3.0f;
    run.Start(WordFilePlan(settings, words),
              KeyRules{DefaultKanaKeyTable(), settings.nSpelling, settings.flexibleRomaji}, rng);
    while (run.chase.countingDown) Tick();
    run.typing.hitCount = 10'000'000;
    for (int i = 0; i < 120; ++i) Tick();
  }
};

void BM_PracticeFrame(benchmark::State& state) {
  EnsureBenchApplication();
  Chase chase;
  chase.Restart();
  for (auto _ : state) {
    chase.Tick();
    benchmark::DoNotOptimize(chase.road.frameBuffer.constBits());
    benchmark::ClobberMemory();
    if (!chase.run.InRun()) {
      state.PauseTiming();
      chase.Restart();
      state.ResumeTiming();
    }
  }
  state.counters["speedStep"] = chase.run.chase.speedStep;
}

BENCHMARK(BM_PracticeFrame);

}  // namespace
}  // namespace vroomtap
