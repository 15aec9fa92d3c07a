// One busy tick of a game run as the game window does it: the road tick, then its
// DrawList rendered into the off-screen frame with the program's own road and car
// pictures; and the same tick through the window itself, with its labels and the
// repaint of the road view. The tick has 10 ms; this is what it costs of them.

#include <benchmark/benchmark.h>

#include "bench/bench_application.h"
#include "bench/busy_game_tick.h"
#include "bench/scratch_dir.h"

#include <QApplication>
#include <QWidget>

#include "core/random.h"
#include "core/romaji_table.h"
#include "windows/game_window.h"
#include "game/game_road.h"
#include "game/game_run.h"
#include "platform/bitmap_resources.h"
#include "platform/history_keeper.h"
#include "platform/modal_runner.h"
#include "platform/road_renderer.h"
#include "platform/sound_player.h"
#include "platform/tick_counter.h"

namespace vroomtap {
namespace {

void BM_GameFrame(benchmark::State& bench) {
  EnsureBenchApplication();
  GameState game;
  SeededRandom random{2024};
  const KeyRules rules{DefaultRomajiTexts(), NSpelling::TableEntryBeforeVowel};
  StartGameRun(game, rules, random);
  RoadBitmaps road;
  SetRoadPicture(road, LoadBitmapResource(QStringLiteral("game_road")));
  const SpriteSet sprites = CutSprites(LoadBitmapResource(QStringLiteral("car_sprites")));

  for (auto _ : bench) {
    ArmBusyTick(game);
    const DrawList frame = StepGameTick(game, random);
    RenderDrawList(road, frame, sprites);
    benchmark::DoNotOptimize(road.frameBuffer.constBits());
    benchmark::ClobberMemory();
  }
  ArmBusyTick(game);
  if (!WasBusy(game, StepGameTick(game, random))) bench.SkipWithError("the armed tick was not busy");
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
  SeededRandom random{2024};
  const RomajiTexts romaji = DefaultRomajiTexts();
  const NSpelling nSpelling = NSpelling::TableEntryBeforeVowel;
  WordFileNotices notices;
  // Without easy.dat here the window says so; no one answers a message box in a benchmark.
  const ModalAnswererGuard quiet = SetModalAnswerer([](QDialog&) { return 0; });
  SettingsFile settingsFile("/nonexistent/settings.ini");  // defaults; never saved here
  ScratchDir dir;
  HistoryKeeper history(dir.File(kHistoryFile), nullptr);
  SoundPlayer sound;  // never loaded: the frame alone is measured
  auto* window = new GameWindow(GameWindowOwner{owner, romaji, nSpelling, settingsFile, random, QString(), nullptr,
                                                notices, history, TickCountMs, sound});
  window->show();
  window->startGameRun();
  QWidget* view = window->findChild<QWidget*>(QStringLiteral("roadView"));

  for (auto _ : bench) {
    ArmBusyTick(window->gameState());
    window->onTick();
    view->repaint();
    benchmark::ClobberMemory();
  }
  ArmBusyTick(window->gameState());
  window->onTick();
  if (window->gameState().dodgeLeftStep != 3) bench.SkipWithError("the armed tick was not busy");
}
BENCHMARK(BM_GameFrameInWindow);

}  // namespace
}  // namespace vroomtap
