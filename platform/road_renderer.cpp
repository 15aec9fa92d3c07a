#include "platform/road_renderer.h"

#include <algorithm>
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
  std::memcpy(dst.scanLine(dstRow), src.constScanLine(srcRow), static_cast<size_t>(width) * 4);
}

void CopyImage(QImage& dst, const QImage& src) {
  const int height = std::min(dst.height(), src.height());
  if (dst.bytesPerLine() == src.bytesPerLine() && dst.height() == src.height()) {
    std::memcpy(dst.bits(), src.constBits(), static_cast<size_t>(src.sizeInBytes()));
    return;
  }
  for (int y = 0; y < height; ++y) CopyRow(dst, y, src, y);
}

void PrepareBuffer(QImage& buffer, const QImage& like) {
  if (buffer.size() != like.size() || buffer.format() != QImage::Format_RGB32) {
    buffer = QImage(like.size(), QImage::Format_RGB32);
    buffer.fill(0);
  }
}

void DrawDigit(QImage& frame, const DrawOp& op) {
  if (op.digit < 0 || op.digit > 9) return;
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

void SetRoadPicture(RoadBitmaps& road, const QImage& picture) {
  road.roadBitmap = picture.convertToFormat(QImage::Format_RGB32);
  PrepareBuffer(road.scrollBuffer, road.roadBitmap);
  PrepareBuffer(road.frameBuffer, road.roadBitmap);
  CopyImage(road.frameBuffer, road.roadBitmap);
}

void ScrollRoad(RoadBitmaps& road, int rows) {
  QImage& source = road.roadBitmap;
  if (source.isNull()) return;
  EnsureRgb32(source);
  PrepareBuffer(road.scrollBuffer, source);
  PrepareBuffer(road.frameBuffer, source);
  const int height = source.height();
  const int s = std::max(rows, 0);
  const int shifted = std::max(height - s, 0);  // rows 0..449-s move down by s
  for (int y = 0; y < shifted; ++y) CopyRow(road.scrollBuffer, y + s, source, y);
  const int strip = std::min(s, height);
  for (int j = 0; j < strip; ++j) {
    const int from = ((kRoadPeriod - s + j) % kRoadPeriod + kRoadPeriod) % kRoadPeriod;
    if (from < height) CopyRow(road.scrollBuffer, j, source, from);
  }
  CopyImage(source, road.scrollBuffer);
  CopyImage(road.frameBuffer, road.scrollBuffer);
}

SpriteSet CutSprites(const QImage& sheet) {
  const QImage rgb = sheet.convertToFormat(QImage::Format_RGB32);
  SpriteSet sprites;
  for (int i = 0; i < kSpriteCount; ++i) {
    const SpriteCut& cut = kSpriteCuts[i];
    QImage sprite(cut.width, cut.height, QImage::Format_RGB32);
    sprite.fill(0);
    CopyRect(sprite, sprite.rect(), rgb,
             QRect(cut.left, cut.top, cut.right - cut.left, cut.bottom - cut.top));
    sprites[i] = sprite;
  }
  return sprites;
}

void RenderDrawList(RoadBitmaps& road, const DrawList& list, const SpriteSet& sprites) {
  ScrollRoad(road, list.Scroll());
  for (const DrawOp& op : list) {
    if (op.kind == DrawOp::Kind::CountdownDigit) {
      DrawDigit(road.frameBuffer, op);
      continue;
    }
    const int index = static_cast<int>(op.sprite);
    if (index < 0 || index >= kSpriteCount) continue;
    DrawImage(road.frameBuffer, op.x, op.y, sprites[index], op.op);
  }
}

}  // namespace vroomtap
