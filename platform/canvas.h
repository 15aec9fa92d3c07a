// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing on 32-bit frames (QImage::Format_RGB32) the way the road, the sprites and the
// chart need it: raster operations on whole RGB values and pixel-exact outlines and fills,
// none of which QPainter offers in this form. Everything clips to the target image.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include "core/draw_list.h"

namespace vroomtap {

// Makes image a 32-bit frame if it is not one (pictures load as indexed colour).
void EnsureRgb32(QImage& image);

// Copies srcRect of src into dstRect of dst, scaled by nearest neighbour where the sizes
// differ. Pixels whose source or target falls outside its image are left alone. A picture
// drawn at `scale` (both rectangles multiples of it) is scaled as its 1x version would
// be, a whole picture pixel at a time.
void CopyRect(QImage& dst, const QRect& dstRect, const QImage& src, const QRect& srcRect, int scale = 1);

// Every pixel of image as a factor x factor block, the result marked with that device
// pixel ratio: an exact picture (the chart) shown on a high-DPI screen without smoothing.
QImage RepeatPixels(const QImage& image, int factor);

// Draws src with its top-left corner at (x, y): its pixels replace (Copy), are ORed into
// or ANDed into those below, or are blended half and half with them (Translucent), the
// pixels of src's background colour, that of its top-left pixel, left out.
void DrawImage(QImage& dst, int x, int y, const QImage& src, RasterOp op = RasterOp::Copy);

void FillRect(QImage& dst, const QRect& rect, QRgb colour);

// Outline (1 px) of the ellipse that fits the box from rect.left() to rect.right() and
// rect.top() to rect.bottom() inclusive. The ring is closed for a four-way fill.
void DrawEllipse(QImage& dst, const QRect& rect, QRgb colour);

// A 1 px line from `from` towards `to`; the end point itself is not drawn, so lines
// joined end to start set each corner once.
void DrawLine(QImage& dst, QPoint from, QPoint to, QRgb colour);

// Fills, from seed, every pixel reachable up, down, left or right that is not the
// border colour. A seed outside the image or on the border colour fills nothing.
void FloodFill(QImage& dst, QPoint seed, QRgb border, QRgb fill);

// Pen position for move-to / line-to drawing.
class LinePen {
 public:
  explicit LinePen(QRgb colour = qRgb(0, 0, 0)) : colour_(colour) {}
  void SetColour(QRgb colour) { colour_ = colour; }
  void MoveTo(int x, int y) { at_ = QPoint(x, y); }
  void LineTo(QImage& dst, int x, int y) {
    DrawLine(dst, at_, QPoint(x, y), colour_);
    at_ = QPoint(x, y);
  }
  QPoint Position() const { return at_; }

 private:
  QRgb colour_;
  QPoint at_;
};

}  // namespace vroomtap
