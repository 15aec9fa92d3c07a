// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sprites of the car sheet car_sprites (210 x 300): where each is cut from and its size.
// The picture generator draws into these rectangles; the windows cut them out.

#include <array>
#include <cstdint>

namespace vroomtap {

enum class Sprite : std::uint8_t {
  Player,       // blue patrol car, facing up
  FleeingCar,   // dark grey fleeing car, facing up
  LaneCar1,     // red, facing up
  LaneCar2,     // yellow, facing up
  Oncoming1,    // red, facing down
  Oncoming2,    // yellow, facing down
  Oncoming3,    // green, facing down
  SteepRight,   // player turned strongly right
  SteepLeft,    // player turned strongly left
  SlightLeft,   // player turned slightly left (52 rows squeezed to 50)
  SlightRight,  // player turned slightly right (52 rows squeezed to 50)
  Spin0,
  Spin1,
  Spin2,
  Spin3,  // player turned clockwise, on white
  SpinMask0,
  SpinMask1,
  SpinMask2,
  SpinMask3,  // car shape white on black (50 rows to 51)
  FleeingCarTiltRight,
  FleeingCarTiltLeft,
  Count
};

inline constexpr int kSpriteCount = static_cast<int>(Sprite::Count);
inline constexpr int kSheetWidth = 210;
inline constexpr int kSheetHeight = 300;

struct SpriteCut {
  int left, top, right, bottom;  // source rectangle in the sheet, right/bottom exclusive
  int width, height;             // size of the sprite bitmap (scaled when it differs)
};

// clang-format off
inline constexpr std::array<SpriteCut, kSpriteCount> kSpriteCuts = {{
    {0, 0, 27, 45, 27, 45},        // Player
    {27, 0, 54, 45, 27, 45},       // FleeingCar
    {54, 0, 81, 45, 27, 45},       // LaneCar1
    {81, 0, 108, 45, 27, 45},      // LaneCar2
    {0, 45, 27, 90, 27, 45},       // Oncoming1
    {27, 45, 54, 90, 27, 45},      // Oncoming2
    {54, 45, 81, 90, 27, 45},      // Oncoming3
    {0, 90, 41, 142, 41, 52},      // SteepRight
    {41, 90, 82, 142, 41, 52},     // SteepLeft
    {82, 90, 117, 142, 35, 50},    // SlightLeft
    {117, 90, 152, 142, 35, 50},   // SlightRight
    {0, 142, 51, 193, 51, 51},     // Spin0: front to the upper right
    {51, 142, 102, 193, 51, 51},   // Spin1: front to the lower right
    {102, 142, 153, 193, 51, 51},  // Spin2: front to the lower left
    {153, 142, 204, 193, 51, 51},  // Spin3: front to the upper left
    {0, 250, 51, 300, 51, 51},     // SpinMask0
    {51, 250, 102, 300, 51, 51},   // SpinMask1
    {102, 250, 153, 300, 51, 51},  // SpinMask2
    {153, 250, 204, 300, 51, 51},  // SpinMask3
    {0, 193, 38, 244, 38, 51},     // FleeingCarTiltRight
    {38, 193, 76, 244, 38, 51},    // FleeingCarTiltLeft
}};
// clang-format on

constexpr const SpriteCut& CutOf(Sprite s) { return kSpriteCuts[static_cast<int>(s)]; }

// Where a cut stretched from n source pixels to m takes target pixel d from: the source
// pixel under the centre of the target one. A sheet drawn at `scale` device pixels to a
// sheet pixel is stretched a whole sheet pixel at a time, the device pixels inside it
// following along, so that a sprite cut from a doubled sheet is the 1x sprite doubled
// (the spin masks stay exact). n and m count device pixels, multiples of scale.
constexpr int StretchSource(int d, int n, int m, int scale = 1) {
  const std::int64_t block = d / scale, blocks = n / scale, into = m / scale;
  return static_cast<int>((2 * block + 1) * blocks / (2 * into)) * scale + d % scale;
}

}  // namespace vroomtap
