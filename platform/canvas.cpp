// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vroomtap {
namespace {

constexpr QRgb kOpaque = 0xFF000000u;

bool IsRgb32(const QImage& image) {
  return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

QRgb* Row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }
const QRgb* Row(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

// The mean of a and b in each channel, rounded down: the bits both have, and half of those
// only one has.
QRgb HalfAndHalf(QRgb a, QRgb b) { return ((a & b) + (((a ^ b) & 0xFEFEFEu) >> 1)) | kOpaque; }

void SetPixel(QImage& image, int x, int y, QRgb colour) {
  if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) Row(image, y)[x] = colour;
}

}  // namespace

void EnsureRgb32(QImage& image) {
  if (!image.isNull() && !IsRgb32(image)) image.convertTo(QImage::Format_RGB32);
}

void CopyRect(QImage& dst, const QRect& dstRect, const QImage& src, const QRect& srcRect, int scale) {
  if (dst.isNull() || src.isNull() || dstRect.isEmpty() || srcRect.isEmpty()) return;
  EnsureRgb32(dst);
  // Reading and writing the same pixels: work from a copy. An indexed source is
  // converted once here; the frame path always passes 32-bit images.
  QImage converted;
  const QImage* from = &src;
  if (!IsRgb32(src) || src.constBits() == dst.constBits()) {
    // A source already in Format_RGB32 comes back as a shared copy. The first write to dst then
    // detaches dst, and converted keeps the old pixels.
    converted = src.convertToFormat(QImage::Format_RGB32);
    from = &converted;
  }
  if (scale < 1) scale = 1;
  const QRect target = dstRect & dst.rect();
  const bool sameSize = dstRect.size() == srcRect.size();
  // Offsets count from the unclipped dstRect, so clipping cuts the picture without shifting it:
  // with dstRect.left() at -5, target column 0 reads offset 5.
  const auto source = [&](int d, int n, int m) { return sameSize ? d : StretchSource(d, n, m, scale); };
  for (int y = target.top(); y <= target.bottom(); ++y) {
    const int sy = srcRect.top() + source(y - dstRect.top(), srcRect.height(), dstRect.height());
    if (sy < 0 || sy >= from->height()) continue;
    const QRgb* in = Row(*from, sy);
    QRgb* out = Row(dst, y);
    for (int x = target.left(); x <= target.right(); ++x) {
      const int sx = srcRect.left() + source(x - dstRect.left(), srcRect.width(), dstRect.width());
      if (sx >= 0 && sx < from->width()) out[x] = in[sx] | kOpaque;
    }
  }
}

QImage RepeatPixels(const QImage& image, int factor) {
  if (image.isNull() || factor <= 1) return image;
  const QImage from = image.convertToFormat(QImage::Format_RGB32);
  QImage out(from.width() * factor, from.height() * factor, QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    // With factor 2, output rows 0 and 1 both read input row 0, and rows 2 and 3 read row 1.
    const QRgb* in = Row(from, y / factor);
    QRgb* row = Row(out, y);
    for (int x = 0; x < out.width(); ++x) row[x] = in[x / factor];
  }
  out.setDevicePixelRatio(factor);
  return out;
}

void DrawImage(QImage& dst, int x, int y, const QImage& src, RasterOp op) {
  if (dst.isNull() || src.isNull()) return;
  if (!IsRgb32(src)) {
    DrawImage(dst, x, y, src.convertToFormat(QImage::Format_RGB32), op);
    return;
  }
  EnsureRgb32(dst);
  // Clipped in 64 bits: a position near the ends of int must not wrap into the image.
  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + src.width(), dst.width());
  const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + src.height(), dst.height());
  if (left >= right || top >= bottom) return;
  const int sx = static_cast<int>(left - x);
  const int width = static_cast<int>(right - left);
  const QRgb background = Row(src, 0)[0] | kOpaque;
  for (int row = static_cast<int>(top); row < bottom; ++row) {
    const QRgb* in = Row(src, static_cast<int>(row - std::int64_t{y})) + sx;
    QRgb* out = Row(dst, row) + left;
    switch (op) {
      case RasterOp::Copy:
        for (int i = 0; i < width; ++i) out[i] = in[i] | kOpaque;
        break;
      case RasterOp::Or:
        for (int i = 0; i < width; ++i) out[i] = (out[i] | in[i]) | kOpaque;
        break;
      case RasterOp::And:
        for (int i = 0; i < width; ++i) out[i] = (out[i] & in[i]) | kOpaque;
        break;
      case RasterOp::Translucent:
        for (int i = 0; i < width; ++i) {
          if ((in[i] | kOpaque) != background) out[i] = HalfAndHalf(out[i], in[i]);
        }
        break;
    }
  }
}

void FillRect(QImage& dst, const QRect& rect, QRgb colour) {
  if (dst.isNull()) return;
  EnsureRgb32(dst);
  const QRect target = rect & dst.rect();
  for (int y = target.top(); y <= target.bottom(); ++y) {
    QRgb* out = Row(dst, y);
    // QRect::right() is the last column inside the rectangle, while std::fill wants one past it.
    std::fill(out + target.left(), out + target.right() + 1, colour | kOpaque);
  }
}

void DrawEllipse(QImage& dst, const QRect& rect, QRgb colour) {
  if (dst.isNull() || rect.isEmpty()) return;
  EnsureRgb32(dst);
  colour |= kOpaque;
  // Midpoint ellipse for a box of any whole size (even sizes have their centre between
  // pixels), walked one quadrant at a time with the error kept in 64 bits.
  std::int64_t x0 = rect.left(), x1 = rect.right(), y0 = rect.top(), y1 = rect.bottom();
  // a and b are the box's width and height less one; b1 is 1 when the height is even and there are
  // two middle rows.
  std::int64_t a = x1 - x0, b = y1 - y0, b1 = b & 1;
  std::int64_t dx = 4 * (1 - a) * b * b, dy = 4 * (b1 + 1) * a * a;
  std::int64_t err = dx + dy + b1 * a * a;
  // The walk starts at the left and right ends of the middle and works out to top and bottom. With
  // top 0, b = 4 puts y0 and y1 both on row 2; b = 3 puts them on rows 2 and 1.
  y0 += (b + 1) / 2;
  y1 = y0 - b1;
  const std::int64_t stepA = 8 * a * a, stepB = 8 * b * b;
  auto plot = [&](std::int64_t px, std::int64_t py) {
    SetPixel(dst, static_cast<int>(px), static_cast<int>(py), colour);
  };
  do {
    plot(x1, y0);
    plot(x0, y0);
    plot(x0, y1);
    plot(x1, y1);
    const std::int64_t e2 = 2 * err;
    if (e2 <= dy) {
      ++y0;
      --y1;
      // dy grows first and the new dy is added to err; the x step below does the same with dx.
      err += dy += stepA;
    }
    if (e2 >= dx || 2 * err > dy) {
      ++x0;
      --x1;
      err += dx += stepB;
    }
  } while (x0 <= x1);
  // Very flat boxes stop early; finish the tips.
  while (y0 - y1 <= b) {
    plot(x0 - 1, y0);
    plot(x1 + 1, y0++);
    plot(x0 - 1, y1);
    plot(x1 + 1, y1--);
  }
}

namespace {

// Bresenham from (x, y) to (ex, ey); the end point is drawn only when drawEnd.
void WalkLine(QImage& dst, std::int64_t x, std::int64_t y, std::int64_t ex, std::int64_t ey, bool drawEnd,
              QRgb colour) {
  const std::int64_t dx = std::llabs(ex - x), dy = -std::llabs(ey - y);
  const int sx = x < ex ? 1 : -1, sy = y < ey ? 1 : -1;
  std::int64_t err = dx + dy;
  const QRect bounds = dst.rect();
  for (;;) {
    const bool atEnd = x == ex && y == ey;
    if (atEnd && !drawEnd) break;
    if (bounds.contains(static_cast<int>(x), static_cast<int>(y))) {
      Row(dst, static_cast<int>(y))[x] = colour;
    } else if ((dx != 0 && (sx > 0 ? x > bounds.right() : x < bounds.left())) ||
               (dy != 0 && (sy > 0 ? y > bounds.bottom() : y < bounds.top()))) {
      break;  // gone past the image for good
    }
    if (atEnd) break;
    const std::int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace

void DrawLine(QImage& dst, QPoint from, QPoint to, QRgb colour) {
  if (dst.isNull() || from == to) return;
  EnsureRgb32(dst);
  colour |= kOpaque;
  // Near the image the walk is exact. A line from far outside (a wild value in a chart)
  // is first cut to a box around the image, so it never walks millions of pixels.
  constexpr int kMargin = 4096;
  const QRect near = dst.rect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
  if (near.contains(from) && near.contains(to)) {
    WalkLine(dst, from.x(), from.y(), to.x(), to.y(), false, colour);
    return;
  }
  const double x0 = from.x(), y0 = from.y();
  const double ddx = static_cast<double>(to.x()) - x0, ddy = static_cast<double>(to.y()) - y0;
  double t0 = 0, t1 = 1;
  const double p[4] = {-ddx, ddx, -ddy, ddy};
  const double q[4] = {x0 - near.left(), near.right() - x0, y0 - near.top(), near.bottom() - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return;
  const auto round = [](double v) { return static_cast<std::int64_t>(std::llround(v)); };
  WalkLine(dst, round(x0 + t0 * ddx), round(y0 + t0 * ddy), round(x0 + t1 * ddx), round(y0 + t1 * ddy), t1 < 1, colour);
}

void FloodFill(QImage& dst, QPoint seed, QRgb border, QRgb fill) {
  if (dst.isNull() || !dst.rect().contains(seed)) return;
  EnsureRgb32(dst);
  const int width = dst.width(), height = dst.height();
  border &= 0x00FFFFFFu;
  fill |= kOpaque;
  auto isBorder = [&](int x, int y) { return (Row(dst, y)[x] & 0x00FFFFFFu) == border; };
  if (isBorder(seed.x(), seed.y())) return;

  // Span fill. Visited pixels are marked apart from their colour, so a region that
  // already holds the fill colour in places is still filled through.
  std::vector<std::uint8_t> done(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  auto open = [&](int x, int y) { return !done[static_cast<size_t>(y) * width + x] && !isBorder(x, y); };
  std::vector<QPoint> stack{seed};
  while (!stack.empty()) {
    const QPoint p = stack.back();
    stack.pop_back();
    const int y = p.y();
    if (!open(p.x(), y)) continue;
    int left = p.x(), right = p.x();
    while (left > 0 && open(left - 1, y)) --left;
    while (right < width - 1 && open(right + 1, y)) ++right;
    QRgb* out = Row(dst, y);
    for (int x = left; x <= right; ++x) {
      out[x] = fill;
      done[static_cast<size_t>(y) * width + x] = 1;
    }
    for (const int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= height) continue;
      bool inRun = false;
      for (int x = left; x <= right; ++x) {
        const bool o = open(x, ny);
        if (o && !inRun) stack.push_back(QPoint(x, ny));
        inRun = o;
      }
    }
  }
}

}  // namespace vroomtap
