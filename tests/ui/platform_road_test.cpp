// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/road_renderer.h"

namespace vroomtap {
namespace {

constexpr int kHeight = 450;

// Each row of the road in its own colour: the row's number, read back from any pixel.
QRgb RowColour(int row) { return qRgb(row & 0xFF, row >> 8, 0x5A); }
int RowOf(const QImage& image, int y, int x = 0) {
  const QRgb c = image.pixel(x, y);
  return qRed(c) + (qGreen(c) << 8);
}

RoadBitmaps StripedRoad(int width, int period = 1 << 30) {
  QImage picture(width, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    std::fill(row, row + width, RowColour(y % period));
  }
  RoadBitmaps road;
  SetRoadPicture(road, picture);
  return road;
}

TEST(RoadScroll, RowsMoveDownAndTheTopRepeatsRowsZeroTo48) {
  for (const int width : {270, 300}) {
    for (const int s : {0, 2, 20, 49, 60, 500}) {
      RoadBitmaps road = StripedRoad(width);
      ScrollRoad(road, s);
      ASSERT_EQ(road.roadBitmap.size(), QSize(width, kHeight));
      for (int y = 0; y < kHeight; ++y) {
        const int expected = y >= s ? y - s : ((kRoadPeriod - s + y) % kRoadPeriod + kRoadPeriod) % kRoadPeriod;
        ASSERT_EQ(RowOf(road.roadBitmap, y), expected) << "s " << s << " row " << y;
        ASSERT_EQ(RowOf(road.roadBitmap, y, width - 1), expected) << "s " << s << " last column";
      }
      EXPECT_EQ(road.frameBuffer, road.roadBitmap) << "the frame starts as the scrolled road, s " << s;
    }
  }
}

TEST(RoadScroll, ARoadWithA49RowPatternStaysSeamless) {
  RoadBitmaps road = StripedRoad(300, kRoadPeriod);
  long total = 0;
  int s = 0;
  for (int tick = 0; tick < 400; ++tick) {
    s = (s + 7) % 64;  // speeds up to 2 x 31, beyond the 49-row strip
    ScrollRoad(road, s);
    total += s;
  }
  for (int y = 0; y < kHeight; ++y) {
    const int expected = static_cast<int>(((y - total) % kRoadPeriod + kRoadPeriod) % kRoadPeriod);
    ASSERT_EQ(RowOf(road.frameBuffer, y), expected) << y;
  }
}

// On a high-DPI screen the road is a 2x picture and moves by twice the rows: a road that is
// the 1x road doubled must stay the 1x road doubled, tick after tick, whatever the speed.
TEST(RoadScroll, At2xTheRoadMovesAsThe1xRoadDoubled) {
  RoadBitmaps road1x = StripedRoad(270, kRoadPeriod);
  RoadBitmaps road2x;
  SetRoadPicture(road2x, RepeatPixels(road1x.roadBitmap, 2));
  ASSERT_EQ(RoadScale(road2x), 2);
  for (const int s : {0, 2, 7, 48, 49, 50, 62, 500, 14, 0}) {
    ScrollRoad(road1x, s);
    ScrollRoad(road2x, s);
    ASSERT_EQ(road2x.roadBitmap, RepeatPixels(road1x.roadBitmap, 2)) << "s " << s;
    ASSERT_EQ(road2x.frameBuffer, RepeatPixels(road1x.frameBuffer, 2)) << "s " << s;
    EXPECT_EQ(road2x.frameBuffer.devicePixelRatio(), 2.0);
  }
}

TEST(RoadScroll, NegativeStepMovesNothing) {
  RoadBitmaps road = StripedRoad(270);
  const QImage before = road.roadBitmap.copy();
  ScrollRoad(road, -5);
  EXPECT_EQ(road.roadBitmap, before);
  EXPECT_EQ(road.frameBuffer, before);
}

TEST(RoadBitmaps, TheGameWidensTheSetAndGivesItBack) {
  RoadBitmaps road = StripedRoad(270);
  QImage wide(300, kHeight, QImage::Format_Indexed8);  // pictures load indexed
  wide.setColorTable({qRgb(9, 9, 9)});
  wide.fill(0);
  SetRoadPicture(road, wide);
  for (const QImage* image : {&road.frameBuffer, &road.roadBitmap}) {
    EXPECT_EQ(image->size(), QSize(300, kHeight));
    EXPECT_EQ(image->format(), QImage::Format_RGB32);
  }
  EXPECT_EQ(road.roadBitmap.pixel(299, 449), qRgb(9, 9, 9));
  ScrollRoad(road, 2);
  EXPECT_EQ(road.frameBuffer.pixel(299, 449), qRgb(9, 9, 9));
  SetRoadPicture(road, StripedRoad(270).roadBitmap);
  ScrollRoad(road, 0);
  EXPECT_EQ(road.frameBuffer.size(), QSize(270, kHeight));
  EXPECT_EQ(RowOf(road.roadBitmap, 77), 77);
}

// A sheet whose every pixel says where it is.
QImage CoordinateSheet() {
  QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
  for (int y = 0; y < kSheetHeight; ++y)
    for (int x = 0; x < kSheetWidth; ++x) sheet.setPixel(x, y, qRgb(x, y, 0));
  return sheet;
}

TEST(Sprites, CutFromTheirRectanglesScaledWhereSizesDiffer) {
  const SpriteSet sprites = CutSprites(CoordinateSheet());
  for (int i = 0; i < kSpriteCount; ++i) {
    const SpriteCut& cut = kSpriteCuts[i];
    const QImage& sprite = sprites[i];
    ASSERT_EQ(sprite.size(), QSize(cut.width, cut.height)) << i;
    EXPECT_EQ(sprite.pixel(0, 0), qRgb(cut.left, cut.top, 0)) << i;
    EXPECT_EQ(sprite.pixel(cut.width - 1, cut.height - 1), qRgb(cut.right - 1, cut.bottom - 1, 0)) << i;
  }
  // 52 rows into 50: the middle of the slightly turned car comes from the middle.
  const QImage& slight = sprites[static_cast<int>(Sprite::SlightLeft)];
  EXPECT_EQ(qRed(slight.pixel(10, 25)), 92);
  EXPECT_NEAR(qGreen(slight.pixel(10, 25)), 90 + 26, 1);
}

// The sprites of a sheet drawn at 2x are cut as the 1x ones are, a sheet pixel at a time:
// from a doubled sheet come the 1x sprites doubled, squeezed and stretched ones included.
TEST(Sprites, FromA2xSheetComeThe1xSpritesDoubled) {
  const SpriteSet sprites1x = CutSprites(CoordinateSheet());
  const SpriteSet sprites2x = CutSprites(RepeatPixels(CoordinateSheet(), 2));
  for (int i = 0; i < kSpriteCount; ++i) {
    EXPECT_EQ(sprites2x[i], RepeatPixels(sprites1x[i], 2)) << i;
    EXPECT_EQ(sprites2x[i].devicePixelRatio(), 2.0) << i;
  }
}

RoadBitmaps PlainRoad(int width, QRgb colour) {
  QImage picture(width, kHeight, QImage::Format_RGB32);
  picture.fill(colour);
  RoadBitmaps road;
  SetRoadPicture(road, picture);
  return road;
}

SpriteSet SolidSprites() {
  SpriteSet sprites;
  for (int i = 0; i < kSpriteCount; ++i) {
    sprites[i] = QImage(kSpriteCuts[i].width, kSpriteCuts[i].height, QImage::Format_RGB32);
    sprites[i].fill(qRgb(10 * i, 100, 200));
  }
  return sprites;
}

TEST(RenderDrawList, LaterDrawingsCoverEarlierOnes) {
  RoadBitmaps road = PlainRoad(270, qRgb(50, 50, 50));
  const SpriteSet sprites = SolidSprites();
  DrawList list;
  list.SetScroll(4);
  list.AddSprite(Sprite::FleeingCar, 95, 100);
  list.AddSprite(Sprite::LaneCar1, 95, 130);  // overlaps the fleeing car's lower 15 rows
  RenderDrawList(road, list, sprites);
  const QRgb fleeingCar = sprites[static_cast<int>(Sprite::FleeingCar)].pixel(0, 0);
  const QRgb laneCar = sprites[static_cast<int>(Sprite::LaneCar1)].pixel(0, 0);
  EXPECT_EQ(road.frameBuffer.pixel(100, 129), fleeingCar);
  EXPECT_EQ(road.frameBuffer.pixel(100, 130), laneCar);
  EXPECT_EQ(road.frameBuffer.pixel(100, 144), laneCar);
  EXPECT_EQ(road.frameBuffer.pixel(94, 130), qRgb(50, 50, 50));
  EXPECT_EQ(road.roadBitmap.pixel(100, 130), qRgb(50, 50, 50)) << "sprites never reach the road";
}

TEST(RenderDrawList, MaskOrThenPictureAndPutsTheCarOnTheRoad) {
  const QRgb roadColour = qRgb(90, 120, 60), carColour = qRgb(30, 60, 220);
  RoadBitmaps road = PlainRoad(300, roadColour);
  SpriteSet sprites = SolidSprites();
  // Mask: car shape white on black. Picture: the car on white.
  QImage& mask = sprites[static_cast<int>(Sprite::SpinMask0)];
  QImage& picture = sprites[static_cast<int>(Sprite::Spin0)];
  mask.fill(qRgb(0, 0, 0));
  picture.fill(qRgb(255, 255, 255));
  const QRect shape(10, 5, 30, 40);
  for (int y = shape.top(); y <= shape.bottom(); ++y)
    for (int x = shape.left(); x <= shape.right(); ++x) {
      mask.setPixel(x, y, qRgb(255, 255, 255));
      picture.setPixel(x, y, carColour);
    }
  DrawList list;
  list.AddSprite(Sprite::SpinMask0, 112, 340, RasterOp::Or);
  list.AddSprite(Sprite::Spin0, 112, 340, RasterOp::And);
  RenderDrawList(road, list, sprites);
  for (int y = 340; y < 391; ++y)
    for (int x = 112; x < 163; ++x) {
      const bool inCar = shape.contains(x - 112, y - 340);
      ASSERT_EQ(road.frameBuffer.pixel(x, y), inCar ? carColour : roadColour) << x << "," << y;
    }
}

// A frame at 2x, from the 1x pictures doubled, is the 1x frame doubled: every position and
// the scroll are multiplied, the raster operations (the spin's OR and AND too) and the
// clipping at the edges work on whole doubled pixels.
TEST(RenderDrawList, At2xTheFrameIsThe1xFrameDoubled) {
  RoadBitmaps road1x = StripedRoad(270, kRoadPeriod);
  RoadBitmaps road2x;
  SetRoadPicture(road2x, RepeatPixels(road1x.roadBitmap, 2));
  const SpriteSet sprites1x = CutSprites(CoordinateSheet());
  const SpriteSet sprites2x = CutSprites(RepeatPixels(CoordinateSheet(), 2));
  DrawList list;
  list.SetScroll(6);
  list.AddSprite(Sprite::FleeingCar, 95, -20);
  list.AddSprite(Sprite::Oncoming2, 250, 430);  // runs off the right and the bottom
  list.AddSprite(Sprite::LaneCar1, -12, 200);
  list.AddSprite(Sprite::SpinMask1, 112, 300, RasterOp::Or);
  list.AddSprite(Sprite::Spin1, 112, 300, RasterOp::And);
  list.AddSprite(Sprite::SlightLeft, 100, 330);  // squeezed from 52 rows
  for (int tick = 0; tick < 3; ++tick) {
    RenderDrawList(road1x, list, sprites1x);
    RenderDrawList(road2x, list, sprites2x);
    ASSERT_EQ(road2x.frameBuffer, RepeatPixels(road1x.frameBuffer, 2)) << "tick " << tick;
  }
}

RoadBitmaps PlainRoadAt(int scale, int width, QRgb colour) {
  QImage picture(width * scale, kHeight * scale, QImage::Format_RGB32);
  picture.setDevicePixelRatio(scale);
  picture.fill(colour);
  RoadBitmaps road;
  SetRoadPicture(road, picture);
  return road;
}

// The digit is type, drawn at the frame's scale: sharp at 2x, in the same box.
TEST(RenderDrawList, CountdownDigitIsRedAndOnlyInItsBox) {
  const QRgb roadColour = qRgb(40, 40, 40);
  for (const int scale : {1, 2}) {
    RoadBitmaps road = PlainRoadAt(scale, 270, roadColour);
    const QRect box(111, 152, 46, 64);
    const QRect deviceBox(box.topLeft() * scale, box.size() * scale);
    for (const int digit : {3, 2, 1, 0}) {
      DrawList list;
      list.AddDigit(digit, box.x(), box.y(), box.width(), box.height());
      RenderDrawList(road, list, SolidSprites());
      int red = 0;
      for (int y = 0; y < kHeight * scale; ++y)
        for (int x = 0; x < 270 * scale; ++x) {
          const QRgb c = road.frameBuffer.pixel(x, y);
          if (c == roadColour) continue;
          ASSERT_TRUE(deviceBox.contains(x, y)) << "digit " << digit << " at " << x << "," << y;
          EXPECT_GT(qRed(c), qGreen(c));
          EXPECT_EQ(qGreen(c), qBlue(c));
          ++red;
        }
      EXPECT_GT(red, 150 * scale * scale) << digit;
      EXPECT_EQ(road.frameBuffer.pixel(deviceBox.topLeft()), roadColour) << "no background behind the digit";
      EXPECT_EQ(road.roadBitmap.pixel(deviceBox.center()), roadColour);
    }
  }
}

}  // namespace
}  // namespace vroomtap
