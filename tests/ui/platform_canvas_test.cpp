// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>

#include "platform/canvas.h"
#include "tests/support/test_colours.h"

namespace vroomtap {
namespace {

using testing::kBlack;
using testing::kGreen;
using testing::kRed;
using testing::kWhite;

// Format_RGB32 keeps no alpha of its own and pixel() gives it back as 0xFF, so colours compared
// with these images must carry 0xFF in their top byte.
QImage Filled(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Matches the whole 32-bit value. The tests use the total to prove that nothing else changed: a 5
// by 5 frame with two pixels drawn over must still count 23 in its old colour.
int Count(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

TEST(Canvas, RasterOpsCombineRgbValues) {
  // clang-format off
  const struct {
    // The expected values are worked out per channel: 0x123456 | 0x00FF00 is 0x12FF56 and 0x123456
    // & 0x0F0F0F is 0x020406. Black is neutral for Or and white for And, which is how a sprite's
    // surround leaves the frame alone.
    RasterOp op;
    QRgb below, sprite, result;
  } cases[] = {
      {RasterOp::Copy, 0xFF123456u, 0xFF00FF00u, 0xFF00FF00u},
      {RasterOp::Or, 0xFF123456u, 0xFF00FF00u, 0xFF12FF56u},
      {RasterOp::Or, 0xFF808080u, 0xFF000000u, 0xFF808080u},  // black leaves the road
      {RasterOp::And, 0xFF123456u, 0xFF0F0F0Fu, 0xFF020406u},
      {RasterOp::And, 0xFF123456u, 0xFFFFFFFFu, 0xFF123456u},  // white leaves the road
  };
  // clang-format on
  for (const auto& c : cases) {
    QImage frame = Filled(4, 4, c.below);
    // The 2 by 2 sprite at (1, 1) covers (1, 1) to (2, 2), so (0, 0) and (3, 3) are its diagonal
    // neighbours and catch a blit that is one pixel too large on either side.
    DrawImage(frame, 1, 1, Filled(2, 2, c.sprite), c.op);
    EXPECT_EQ(frame.pixel(1, 1), c.result) << int(c.op);
    EXPECT_EQ(frame.pixel(2, 2), c.result) << int(c.op);
    EXPECT_EQ(frame.pixel(0, 0), c.below) << "outside the sprite";
    EXPECT_EQ(frame.pixel(3, 3), c.below) << "outside the sprite";
  }
}

// The ghost car: each pixel half its own and half the frame's, its background (the colour
// of its top-left pixel) leaving the frame as it was.
TEST(Canvas, TranslucentBlendsHalfAndLeavesTheBackgroundOut) {
  // The fill colour is also the top-left pixel, so it counts as background. Only the two pixels
  // set below differ from it: (1, 0) lands on frame (2, 1) and (2, 1) on frame (3, 2).
  QImage sprite = Filled(3, 2, 0xFF5C6068u);
  sprite.setPixel(1, 0, 0xFFFF0000u);
  sprite.setPixel(2, 1, 0xFF0000FFu);
  QImage frame = Filled(5, 4, 0xFF204060u);
  frame.setPixel(2, 1, 0xFFFFFFFFu);
  DrawImage(frame, 1, 1, sprite, RasterOp::Translucent);
  EXPECT_EQ(frame.pixel(1, 1), 0xFF204060u) << "the background leaves the frame";
  // The channels are added before they are halved: red is (255 + 255) / 2 = 255, while halving
  // each side first would give 127 + 127 = 254. Green and blue are (0 + 255) / 2 = 127, or 0x7F.
  EXPECT_EQ(frame.pixel(2, 1), 0xFFFF7F7Fu) << "red over white";
  // Per channel over 0x204060: 0x20 / 2 = 0x10, 0x40 / 2 = 0x20, and (255 + 96) / 2 = 175, which
  // is 0xAF.
  EXPECT_EQ(frame.pixel(3, 2), 0xFF1020AFu) << "blue over the road";
  EXPECT_EQ(Count(frame, 0xFF204060u), 5 * 4 - 2);
}

TEST(Canvas, DrawImageClipsAtEveryEdge) {
  // Each pixel holds its own coordinates times ten, so a landed pixel tells which source pixel it
  // came from. The blue of 1 keeps even the sprite's (0, 0) apart from the black frame in the
  // counts.
  QImage sprite(3, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) sprite.setPixel(x, y, qRgb(x * 10, y * 10, 1));
  QImage frame = Filled(5, 5, kBlack);
  DrawImage(frame, -2, -1, sprite);  // only the sprite's column 2, rows 1..2 land
  EXPECT_EQ(frame.pixel(0, 0), qRgb(20, 10, 1));
  EXPECT_EQ(frame.pixel(0, 1), qRgb(20, 20, 1));
  EXPECT_EQ(Count(frame, kBlack), 23);

  frame = Filled(5, 5, kBlack);
  DrawImage(frame, 4, 3, sprite);  // top-left corner only
  EXPECT_EQ(frame.pixel(4, 3), qRgb(0, 0, 1));
  EXPECT_EQ(frame.pixel(4, 4), qRgb(0, 10, 1));
  EXPECT_EQ(Count(frame, kBlack), 23);

  frame = Filled(5, 5, kBlack);
  // Both just miss: x = 5 is the first column past a frame 5 wide, and a sprite 3 tall at y = -3
  // ends on row -1.
  DrawImage(frame, 5, 0, sprite);
  DrawImage(frame, 0, -3, sprite);
  // INT_MAX plus the sprite's height does not fit in an int, so the clipping must not depend on
  // that sum being formed in int.
  DrawImage(frame, INT_MIN, INT_MAX, sprite);
  EXPECT_EQ(Count(frame, kBlack), 25);
}

TEST(Canvas, CopyRectScalesByNearestPixel) {
  QImage src(2, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) src.setPixel(x, y, qRgb(x, y, 9));

  QImage doubled = Filled(4, 6, kBlack);
  CopyRect(doubled, doubled.rect(), src, src.rect());
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(doubled.pixel(x, y), qRgb(x / 2, y / 2, 9)) << x << "," << y;

  // 52 rows squeezed into 50 (the slightly turned cars): first and last rows kept, two
  // rows dropped, order kept.
  QImage tall(1, 52, QImage::Format_RGB32);
  // The red channel holds the row number, so each row of the squeezed image names the source row
  // it was taken from.
  for (int y = 0; y < 52; ++y) tall.setPixel(0, y, qRgb(y, 0, 0));
  QImage squeezed = Filled(1, 50, kBlack);
  CopyRect(squeezed, squeezed.rect(), tall, tall.rect());
  EXPECT_EQ(qRed(squeezed.pixel(0, 0)), 0);
  // Where a row is sampled matters here. Plain 49 * 52 / 50 cuts down to 50 and would lose the
  // last row; taken at the row's middle, 49.5 * 52 / 50 = 51.48 gives 51, and row 0 gives 0.52,
  // which is still 0.
  EXPECT_EQ(qRed(squeezed.pixel(0, 49)), 51);
  for (int y = 1; y < 50; ++y) {
    // The 49 steps must add up to 51, so with steps of 1 or 2 exactly two of them are 2. A step of
    // 0 would mean a row shown twice.
    const int step = qRed(squeezed.pixel(0, y)) - qRed(squeezed.pixel(0, y - 1));
    EXPECT_TRUE(step == 1 || step == 2) << y;
  }
}

TEST(Canvas, RepeatPixelsMakesEachPixelABlockMarkedWithTheRatio) {
  QImage src(2, 1, QImage::Format_RGB32);
  src.setPixel(0, 0, kRed);
  src.setPixel(1, 0, kWhite);
  const QImage tripled = RepeatPixels(src, 3);
  ASSERT_EQ(tripled.size(), QSize(6, 3));
  // The ratio makes Qt lay the 6 by 3 image out as 2 by 1 logical pixels, the size of the source.
  EXPECT_EQ(tripled.devicePixelRatio(), 3.0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(tripled.pixel(x, y), x < 3 ? kRed : kWhite) << x << "," << y;
  EXPECT_EQ(RepeatPixels(src, 1), src);
}

TEST(Canvas, CopyRectTakesItsSourceRectangleAndClips) {
  QImage src(10, 10, QImage::Format_RGB32);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) src.setPixel(x, y, qRgb(x, y, 0));
  QImage dst = Filled(4, 4, kWhite);
  // Row -1 and column 4 of the target fall outside, leaving columns 2..3 and rows 0..1. The source
  // has to be shifted along with the clip: target (2, 0) is one row down in the rectangle, so it
  // reads source (5, 7). Four of the 16 pixels are written.
  CopyRect(dst, QRect(2, -1, 3, 3), src, QRect(5, 6, 3, 3));
  EXPECT_EQ(dst.pixel(2, 0), qRgb(5, 7, 0));
  EXPECT_EQ(dst.pixel(3, 1), qRgb(6, 8, 0));
  EXPECT_EQ(Count(dst, kWhite), 12);

  // A source rectangle running off its image copies only what exists.
  dst = Filled(4, 4, kWhite);
  // Only source pixels (8, 8) to (9, 9) exist. They keep their scale and go to the target's
  // top-left 2 by 2; they are not stretched over the 4 by 4 rectangle.
  CopyRect(dst, QRect(0, 0, 4, 4), src, QRect(8, 8, 4, 4));
  EXPECT_EQ(dst.pixel(1, 1), qRgb(9, 9, 0));
  EXPECT_EQ(Count(dst, kWhite), 12);

  // An indexed picture (as bitmaps load) is read through its colour table.
  QImage indexed(2, 1, QImage::Format_Indexed8);
  // The colour table has to come before the pixels, as setPixel refuses an index past its end. The
  // indices are then set in swapped order, so that a copy which ignored them would show.
  indexed.setColorTable({qRgb(1, 2, 3), qRgb(4, 5, 6)});
  indexed.setPixel(0, 0, 1);
  indexed.setPixel(1, 0, 0);
  dst = Filled(2, 1, kWhite);
  CopyRect(dst, dst.rect(), indexed, indexed.rect());
  EXPECT_EQ(dst.pixel(0, 0), qRgb(4, 5, 6));
  EXPECT_EQ(dst.pixel(1, 0), qRgb(1, 2, 3));
}

TEST(Canvas, FillRectClipsToTheImage) {
  QImage image = Filled(6, 4, kWhite);
  // Starting at column -3 and reaching far past the right and bottom, the rectangle leaves columns
  // 0..5 of rows 2..3, which is 12 pixels.
  FillRect(image, QRect(-3, 2, 100, 100), kRed);
  EXPECT_EQ(Count(image, kRed), 12);
  EXPECT_EQ(image.pixel(0, 1), kWhite);
  EXPECT_EQ(image.pixel(5, 3), kRed);
}

// A marker of the chart: a black ring flood-filled from inside.
TEST(Canvas, FloodFillStaysInsideAnEllipse) {
  const QRect boxes[] = {QRect(5, 5, 10, 10), QRect(4, 6, 11, 7), QRect(3, 3, 15, 4), QRect(6, 2, 5, 16),
                         QRect(8, 8, 3, 3)};
  for (const QRect& box : boxes) {
    QImage image = Filled(24, 24, kWhite);
    DrawEllipse(image, box, kBlack);
    // The ring lies in its box and touches all four sides of it.
    QRect ink;
    // Uniting a 1 by 1 rectangle for each black pixel gives the ring's bounding box; the empty
    // QRect it starts from adds nothing to the union.
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x)
        if (image.pixel(x, y) == kBlack) ink |= QRect(x, y, 1, 1);
    EXPECT_EQ(ink, box);

    // The centre is rounded to a whole pixel and must not fall on the ring, or nothing would be
    // filled. In the 15 by 4 box, rows 3 to 6, it is row 4, the first row under the top edge; the
    // 3 by 3 box has only its middle pixel.
    FloodFill(image, box.center(), kBlack, kRed);
    const int inside = Count(image, kRed);
    EXPECT_GT(inside, 0) << box.width() << "x" << box.height();
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x)
        if (image.pixel(x, y) == kRed) {
          EXPECT_TRUE(box.contains(x, y)) << x << "," << y;
        }
    // The outside, filled as well, reaches every pixel that is neither ring nor inside.
    FloodFill(image, QPoint(0, 0), kBlack, kGreen);
    EXPECT_EQ(Count(image, kWhite), 0);
    // Only black stops the green fill, so had it slipped through a gap in the ring it would have
    // painted over red pixels and lowered this count.
    EXPECT_EQ(Count(image, kRed), inside);
  }
}

TEST(Canvas, FloodFillDoesNothingFromTheBorderOrOutside) {
  QImage image = Filled(20, 20, kWhite);
  DrawEllipse(image, QRect(5, 5, 10, 10), kBlack);
  const QImage before = image;
  FloodFill(image, QPoint(5, 10), kBlack, kRed);  // on the ring
  EXPECT_EQ(image.pixel(5, 10), kBlack);
  // Just outside on three sides: the image has columns and rows 0 to 19, so 20 is the first one
  // past the end.
  FloodFill(image, QPoint(-1, 3), kBlack, kRed);
  FloodFill(image, QPoint(20, 3), kBlack, kRed);
  FloodFill(image, QPoint(3, 20), kBlack, kRed);
  EXPECT_EQ(image, before);
}

TEST(Canvas, FloodFillGoesThroughPixelsAlreadyInTheFillColour) {
  // A stripe of the fill colour across the area must not stop the fill.
  QImage image = Filled(9, 9, kWhite);
  FillRect(image, QRect(0, 4, 9, 1), kRed);
  // The fill starts above the stripe and must also reach rows 5 to 8. A fill that took red pixels
  // for ones already visited would stop at 5 * 9 = 45 instead of 81.
  FloodFill(image, QPoint(1, 1), kBlack, kRed);
  EXPECT_EQ(Count(image, kRed), 81);
}

TEST(Canvas, LinesLeaveOutTheirEndPoint) {
  // clang-format off
  const struct {
    // The pixel count is the longer of the two distances: (0, 7) to (7, 5) is 7 across and 2 up,
    // so 7 pixels, one per column. A line to its own start has length 0 and draws nothing.
    QPoint from, to;
    int pixels;
  } cases[] = {
      {{1, 1}, {6, 1}, 5}, {{6, 2}, {1, 2}, 5}, {{3, 0}, {3, 7}, 7},
      {{0, 0}, {7, 7}, 7}, {{0, 7}, {7, 5}, 7}, {{4, 4}, {4, 4}, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    QImage image = Filled(8, 8, kWhite);
    DrawLine(image, c.from, c.to, kBlack);
    EXPECT_EQ(Count(image, kBlack), c.pixels) << c.from.x() << "," << c.from.y();
    // With no length the start is also the end, and the two checks below would contradict each
    // other.
    if (c.pixels > 0) {
      EXPECT_EQ(image.pixel(c.from), kBlack);
      EXPECT_EQ(image.pixel(c.to), kWhite);
    }
  }
}

TEST(Canvas, PenDrawsAClosedFrameWithEachCornerOnce) {
  QImage image = Filled(10, 10, kWhite);
  LinePen pen;
  pen.MoveTo(1, 1);
  pen.LineTo(image, 8, 1);
  pen.LineTo(image, 8, 8);
  pen.LineTo(image, 1, 8);
  // Each side draws 7 pixels and leaves its end to the next side, which starts there. The last one
  // leaves out (1, 1), drawn already by the first, so the frame has 4 * 7 = 28 pixels and no gap.
  pen.LineTo(image, 1, 1);
  EXPECT_EQ(pen.Position(), QPoint(1, 1));
  EXPECT_EQ(Count(image, kBlack), 28);
  for (const QPoint corner : {QPoint(1, 1), QPoint(8, 1), QPoint(8, 8), QPoint(1, 8)})
    EXPECT_EQ(image.pixel(corner), kBlack);
  EXPECT_EQ(image.pixel(4, 4), kWhite);
}

TEST(Canvas, LinesFromFarOutsideDrawOnlyTheirVisiblePart) {
  // Wild chart values must neither hang nor write outside the image.
  QImage image = Filled(40, 40, kWhite);
  DrawLine(image, QPoint(20, INT_MIN), QPoint(20, 30), kBlack);
  // The order of the three lines decides the crossings checked below: the red diagonal comes after
  // the black column and owns (20, 20), and the green column comes last and owns (25, 25).
  DrawLine(image, QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX), kRed);
  DrawLine(image, QPoint(25, 10), QPoint(25, INT_MAX), kGreen);
  for (int y = 0; y < 30; ++y) EXPECT_EQ(image.pixel(20, y), y == 20 ? kRed : kBlack) << y;
  // Clipping must not move the real end of the line: (20, 30) is its end point and stays undrawn,
  // although the start was far outside.
  EXPECT_EQ(image.pixel(20, 30), kWhite);
  for (int y = 10; y < 40; ++y) EXPECT_EQ(image.pixel(25, y), kGreen) << y;
  EXPECT_EQ(image.pixel(0, 0), kRed);
  EXPECT_EQ(image.pixel(39, 39), kRed);
}

}  // namespace
}  // namespace vroomtap
