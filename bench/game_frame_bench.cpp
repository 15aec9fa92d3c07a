// SPDX-License-Identifier: GPL-3.0-or-later
// One busy tick of a game run as the game window does it: the road tick, then its
// DrawList rendered into the off-screen frame with the program's own road and car
// pictures; and the same tick through the window itself, with its labels and the
// repaint of the road view. The tick has 10 ms; this is what it costs of them.

#include <benchmark/benchmark.h>

#include "bench/bench_application.h"
#include "bench/busy_game_tick.h"
#include "bench/scratch_dir.h"

#include <filesystem>

#include <QApplication>
#include <QWidget>

#include "core/random.h"
#include "core/romaji_table.h"
#include "windows/game_window.h"
#include "game/game_road.h"
#include "game/game_run.h"
#include "platform/bitmap_resources.h"
#include "session/session.h"
#include "platform/modal_runner.h"
#include "platform/road_renderer.h"

namespace vroomtap {
namespace {

void BM_GameFrame(benchmark::State& bench) {
  EnsureBenchApplication();
  GameRun game;
  SeededRandom random{2024};
  const KeyRules rules{DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel};
  game.Start(GamePlan{game.settings, rules}, random);
  RoadBitmaps road;
  SetRoadPicture(road, LoadBitmapResource(QStringLiteral("game_road")));
  const SpriteSet sprites = CutSprites(LoadBitmapResource(QStringLiteral("car_sprites")));

  for (auto _ : bench) {
    ArmBusyTick(game);
    const DrawList frame = game.Tick(0, random);
    RenderDrawList(road, frame, sprites);
    benchmark::DoNotOptimize(road.frameBuffer.constBits());
    benchmark::ClobberMemory();
  }
  ArmBusyTick(game);
  if (!WasBusy(game, game.Tick(0, random))) bench.SkipWithError("the armed tick was not busy");
}
BENCHMARK(BM_GameFrame);

// The window's own tick: the same frame, the labels it changes and the road view
// repainted from the frame.
void BM_GameFrameInWindow(benchmark::State& bench) {
  EnsureBenchApplication();
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    bench.SkipWithError("windows need a widget application, and another benchmark made a plain one");
    return;
  }
  QWidget owner;
  // Without easy.dat here the window says so; no one answers a message box in a benchmark.
  const ModalAnswererGuard quiet = SetModalAnswerer([](QDialog&) { return 0; });
  // The session reads and writes the play directory: a scratch one, left as it was found.
  ScratchDir dir;
  const std::filesystem::path previousDir = std::filesystem::current_path();
  std::filesystem::current_path(dir.File("."));
  Session session;
  session.SetNSpelling(NSpelling::TableEntryBeforeVowel);
  auto* window = new GameWindow(session, owner, nullptr);
  window->show();
  window->driver().Start();
  QWidget* view = window->findChild<QWidget*>(QStringLiteral("roadView"));

  for (auto _ : bench) {
    ArmBusyTick(window->driver().run());
    window->driver().Tick();
    view->repaint();
    benchmark::ClobberMemory();
  }
  ArmBusyTick(window->driver().run());
  window->driver().Tick();
  if (window->driver().run().dodgeLeftStep != 3) bench.SkipWithError("the armed tick was not busy");
  delete window;
  std::filesystem::current_path(previousDir);
}
BENCHMARK(BM_GameFrameInWindow);

}  // namespace
}  // namespace vroomtap
