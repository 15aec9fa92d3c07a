// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one renderer of the road view, shared by the practice chase (270 wide) and the game
// (300 wide): scrolls the road in place, then draws a tick's DrawList into the frame.
// Draw lists are in picture pixels (1x); the bitmaps are at the scale of the pictures they
// were given (their device pixel ratio, 2 on a high-DPI screen), and every position and
// scroll step is multiplied by it, so a frame at 2x is the 1x frame with each picture at 2x.

#include <array>

#include <QImage>

#include "core/draw_list.h"
#include "core/sprite_sheet.h"

namespace vroomtap {

// Rows that scroll in at the top are always copies of the road's rows 0 to 48, so the
// road repeats with this period once a screen's worth has scrolled by.
inline constexpr int kRoadPeriod = 49;

struct RoadBitmaps {
  QImage frameBuffer;  // the frame being composed; the window shows it
  QImage roadBitmap;   // the road picture, scrolled in place, keeps its position
  QImage periodRows;   // work area of the scroll: the road's first period before it moves
};

// Device pixels per picture pixel of the set: 1, or 2 for pictures drawn at 2x.
int RoadScale(const RoadBitmaps& road);

// Sizes the bitmaps to the picture (32-bit, at its scale) and loads it as the road. The
// game widens the bitmaps to 300 this way and gives them back at 270.
void SetRoadPicture(RoadBitmaps& road, const QImage& picture);

// Moves the road down by rows (2 x speed step). What enters at the top, row j of the
// strip, is road row (49 - rows + j) mod 49, so any speed keeps the pattern. The frame
// always starts as the scrolled road, also when rows is 0. At scale s the road moves by
// s x rows device rows and its period is s x 49, so the scroll is the 1x one, doubled.
void ScrollRoad(RoadBitmaps& road, int rows);

using SpriteSet = std::array<QImage, kSpriteCount>;

// Cuts every sprite out of the car sheet, scaled where its rectangle and size differ. A
// sheet drawn at 2x (device pixel ratio 2) gives sprites at 2x, cut as the 1x ones are.
SpriteSet CutSprites(const QImage& sheet);

// Scroll, then each drawing in order into the frame: sprites with their raster
// operation, the countdown digit as red bold 64-pixel type centred in its box.
void RenderDrawList(RoadBitmaps& road, const DrawList& list, const SpriteSet& sprites);

}  // namespace vroomtap
