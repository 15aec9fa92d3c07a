// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/road_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <QPainter>
#include <QString>

#include "platform/canvas.h"
#include "platform/fonts.h"

namespace vroomtap {
namespace {

// Rows are copied whole; widths may differ only while a window is resizing the set, so
// copy what both rows hold.
void CopyRow(QImage& dst, int dstRow, const QImage& src, int srcRow) {
  const int width = std::min(dst.width(), src.width());
  // Four bytes per pixel, so both images must already be in a 32-bit format and hold the row asked
  // for.
  std::memcpy(dst.scanLine(dstRow), src.constScanLine(srcRow), static_cast<size_t>(width) * 4);
}

void CopyImage(QImage& dst, const QImage& src) {
  const int height = std::min(dst.height(), src.height());
  // Equal strides and heights let the whole block go in one copy. Otherwise only the rows both
  // images have are copied, as when ScrollRoad fills a periodRows shorter than the road.
  if (dst.bytesPerLine() == src.bytesPerLine() && dst.height() == src.height()) {
    std::memcpy(dst.bits(), src.constBits(), static_cast<size_t>(src.sizeInBytes()));
    return;
  }
  for (int y = 0; y < height; ++y) CopyRow(dst, y, src, y);
}

// Rounded to a whole number and never below 1: a ratio of 1.5 counts as 2, 0.4 as 1.
int ScaleOf(const QImage& image) { return std::max(1, static_cast<int>(std::lround(image.devicePixelRatio()))); }

void PrepareBuffer(QImage& buffer, QSize size, int scale) {
  // A buffer that already fits keeps its memory and pixels; the ratio is set every time because
  // this test does not look at it.
  if (buffer.size() != size || buffer.format() != QImage::Format_RGB32) {
    buffer = QImage(size, QImage::Format_RGB32);
    buffer.fill(0);
  }
  buffer.setDevicePixelRatio(scale);
}

void DrawDigit(QImage& frame, const DrawOp& op) {
  if (op.digit < 0 || op.digit > 9) return;
  // The box stays in picture pixels: QPainter applies the image's device pixel ratio itself, so
  // multiplying by the scale here would apply it twice.
  const QRect box(op.x, op.y, op.width, op.height);
  QPainter painter(&frame);
  painter.setClipRect(box);  // the digit's label cuts off what does not fit it
  painter.setFont(PGothicFont(64, true));
  painter.setPen(QColor(255, 0, 0));
  // Full-width digits, as the countdown label shows them.
  const QChar digit(static_cast<char16_t>(0xFF10 + op.digit));
  painter.drawText(box, Qt::AlignCenter, QString(digit));
}

}  // namespace

int RoadScale(const RoadBitmaps& road) { return ScaleOf(road.roadBitmap); }

void SetRoadPicture(RoadBitmaps& road, const QImage& picture) {
  road.roadBitmap = picture.convertToFormat(QImage::Format_RGB32);
  // RoadScale reads roadBitmap, so the new picture must be in place before the frame is sized from
  // it.
  PrepareBuffer(road.frameBuffer, road.roadBitmap.size(), RoadScale(road));
  CopyImage(road.frameBuffer, road.roadBitmap);
}

void ScrollRoad(RoadBitmaps& road, int rows) {
  QImage& source = road.roadBitmap;
  if (source.isNull()) return;
  EnsureRgb32(source);
  const int scale = RoadScale(road);
  const int height = source.height();
  const int period = std::min(kRoadPeriod * scale, height);
  PrepareBuffer(road.frameBuffer, source.size(), scale);
  PrepareBuffer(road.periodRows, QSize(source.width(), period), scale);
  // Device rows to move; 64 bits, so that no step wraps.
  const std::int64_t s = std::int64_t{std::max(rows, 0)} * scale;
  // Only the first period of rows ever scrolls in at the top; keep it before the rows move.
  if (s > 0) CopyImage(road.periodRows, source);
  // Rows 0..height-1-s move down by s.
  const std::int64_t shifted = std::max<std::int64_t>(height - s, 0);
  // Source and target rows can overlap, hence memmove. Once s reaches the height nothing is left
  // to move, and the strip below covers the whole picture.
  if (shifted > 0 && s > 0) {
    const auto lineBytes = static_cast<size_t>(source.bytesPerLine());
    uchar* bits = source.bits();
    std::memmove(bits + static_cast<size_t>(s) * lineBytes, bits, static_cast<size_t>(shifted) * lineBytes);
  }
  const int strip = static_cast<int>(std::min<std::int64_t>(s, height));
  const std::int64_t cycle = std::int64_t{kRoadPeriod} * scale;
  for (int j = 0; j < strip; ++j) {
    // At scale 1 with s = 4, rows 0 to 3 take period rows 45 to 48, which lead into old row 0, now
    // at row 4. With s = 60, j = 0 gives -11 % 49 = -11, and adding the cycle makes it 38.
    const int from = static_cast<int>(((cycle - s + j) % cycle + cycle) % cycle);
    // A picture shorter than one cycle has no such row saved, so that row of the strip keeps what
    // it held.
    if (from < period) CopyRow(source, j, road.periodRows, from);
  }
  CopyImage(road.frameBuffer, source);
}

SpriteSet CutSprites(const QImage& sheet) {
  const int scale = ScaleOf(sheet);
  const QImage rgb = sheet.convertToFormat(QImage::Format_RGB32);
  SpriteSet sprites;
  for (int i = 0; i < kSpriteCount; ++i) {
    const SpriteCut& cut = kSpriteCuts[i];
    QImage sprite(cut.width * scale, cut.height * scale, QImage::Format_RGB32);
    sprite.fill(0);
    CopyRect(sprite, sprite.rect(), rgb,
             QRect(cut.left * scale, cut.top * scale, (cut.right - cut.left) * scale, (cut.bottom - cut.top) * scale),
             scale);
    sprite.setDevicePixelRatio(scale);
    sprites[i] = sprite;
  }
  return sprites;
}

void RenderDrawList(RoadBitmaps& road, const DrawList& list, const SpriteSet& sprites) {
  // This must come first: it overwrites the frame with the bare road, wiping the previous tick's
  // sprites and digit.
  ScrollRoad(road, list.Scroll());
  const int scale = RoadScale(road);
  for (const DrawOp& op : list) {
    if (op.kind == DrawOp::Kind::CountdownDigit) {
      DrawDigit(road.frameBuffer, op);
      continue;
    }
    const int index = static_cast<int>(op.sprite);
    if (index < 0 || index >= kSpriteCount) continue;
    DrawImage(road.frameBuffer, op.x * scale, op.y * scale, sprites[index], op.op);
  }
}

}  // namespace vroomtap
