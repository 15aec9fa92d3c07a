// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the road view: the scroll and a busy tick's sprites, with the crash spin's
// OR/AND pair, composed into the practice (270) and game (300) frames.

#include <benchmark/benchmark.h>

#include "platform/road_renderer.h"

namespace vroomtap {
namespace {

QImage Sheet() {
  QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
  for (int y = 0; y < kSheetHeight; ++y)
    for (int x = 0; x < kSheetWidth; ++x) sheet.setPixel(x, y, qRgb(x, y, (x * y) & 0xFF));
  return sheet;
}

QImage Road(int width) {
  QImage road(width, 450, QImage::Format_RGB32);
  for (int y = 0; y < 450; ++y)
    for (int x = 0; x < width; ++x) road.setPixel(x, y, qRgb((y % 49) * 5, x & 0xFF, 90));
  return road;
}

void RenderFrames(benchmark::State& state, int width) {
  RoadBitmaps road;
  SetRoadPicture(road, Road(width));
  const SpriteSet sprites = CutSprites(Sheet());
  DrawList list;
  list.SetScroll(20);
  list.AddSprite(Sprite::FleeingCar, 104, 120);
  list.AddSprite(Sprite::LaneCar1, 48, -20);  // entering at the top edge
  list.AddSprite(Sprite::LaneCar2, 104, 260);
  list.AddSprite(Sprite::Oncoming1, 168, 80);
  list.AddSprite(Sprite::Oncoming2, 224, 300);
  list.AddSprite(Sprite::Oncoming3, 168, 430);  // leaving at the bottom edge
  list.AddSprite(Sprite::SpinMask1, 112, 340, RasterOp::Or);
  list.AddSprite(Sprite::Spin1, 112, 340, RasterOp::And);
  for (auto _ : state) {
    RenderDrawList(road, list, sprites);
    benchmark::DoNotOptimize(road.frameBuffer.constBits());
    benchmark::ClobberMemory();
  }
}

void BM_RenderDrawList300(benchmark::State& state) { RenderFrames(state, 300); }
void BM_RenderDrawList270(benchmark::State& state) { RenderFrames(state, 270); }

BENCHMARK(BM_RenderDrawList300);
BENCHMARK(BM_RenderDrawList270);

}  // namespace
}  // namespace vroomtap
