// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/picture_kit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>

#include <stdexcept>

namespace vroomtap::pictures {

namespace {

// addApplicationFont gives -1 when it fails; that case and a file without any family both end up
// as an empty list, so one check covers both.
QString LoadFontFile(const QString& path) {
  const int id = QFontDatabase::addApplicationFont(path);
  const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) {
    throw std::runtime_error("cannot load font " + path.toStdString() + " (package fonts-ipafont-gothic)");
  }
  return families.front();
}

}  // namespace

// The order of the two calls must match the fields of Fonts: fixed pitch first, then proportional.
Fonts LoadFonts() {
  const QString dir = QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/");
  return Fonts{LoadFontFile(dir + "ipag.ttf"), LoadFontFile(dir + "ipagp.ttf")};
}

QFont MakeFont(const QString& family, int pixelSize, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  // Hinting follows the platform plugin; without it the glyphs come out the same everywhere.
  font.setHintingPreference(QFont::PreferNoHinting);
  // Without NoFontMerging, a character the face lacks would be taken from whatever other font the
  // machine has.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
  return font;
}

// Tries one pixel size after another downwards. Size 6 is returned unmeasured, so very long text
// can still be wider than maxWidth.
QFont FitFont(const QString& family, const QString& text, int maxPixelSize, qreal maxWidth, bool bold) {
  for (int size = maxPixelSize; size > 6; --size) {
    QFont font = MakeFont(family, size, bold);
    if (QFontMetricsF(font).horizontalAdvance(text) <= maxWidth) return font;
  }
  return MakeFont(family, 6, bold);
}

// Width and height are in 1x units: 300 x 80 at scale 2 allocates 600 x 160 pixels.
QImage NewOpaque(int width, int height, const QColor& fill, int scale) {
  QImage image(width * scale, height * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(fill);
  return image;
}

QImage NewTransparent(int width, int height, int scale) {
  QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended onto
  // it.
  image.fill(Qt::transparent);
  return image;
}

int ScaleOf(const QImage& image) { return qRound(image.devicePixelRatio()); }

QRect Area(const QImage& image) {
  const int scale = ScaleOf(image);
  return QRect(0, 0, image.width() / scale, image.height() / scale);
}

// QImage::copy counts real pixels, hence the scaling: at 2x, a 20 x 8 area at (10, 5) is read as
// 40 x 16 pixels from (20, 10).
QImage CutOut(const QImage& image, const QRect& where) {
  const int scale = ScaleOf(image);
  QImage part = image.copy(where.x() * scale, where.y() * scale, where.width() * scale, where.height() * scale);
  part.setDevicePixelRatio(scale);
  return part;
}

// Render hints belong to one painter, so each new painter needs this call again.
void Antialias(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

namespace {

// Places a single line; vertical alignment flags have no effect. With the box centre at 31, ascent
// 40 and descent 8, the baseline lands at 47.
QPainterPath TextPath(const QRectF& box, const QFont& font, const QString& text, Qt::Alignment align) {
  const QFontMetricsF metrics(font);
  const qreal width = metrics.horizontalAdvance(text);
  qreal x = box.left() + (box.width() - width) / 2;
  if (align & Qt::AlignLeft) x = box.left();
  if (align & Qt::AlignRight) x = box.right() - width;
  // Centre on the ink of capitals and kana rather than on ascent + descent.
  const qreal y = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
  QPainterPath path;
  path.addText(QPointF(x, y), font, text);
  return path;
}

}  // namespace

void OutlinedText(QPainter& p, const QRectF& box, const QFont& font, const QString& text, const QColor& fill,
                  const QColor& outline, qreal outlineWidth, const QColor& shadow, QPointF shadowOffset) {
  const QPainterPath path = TextPath(box, font, text, Qt::AlignCenter);
  p.save();
  if (shadow.alpha() > 0) {
    p.setPen(QPen(shadow, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shadow);
    p.drawPath(path.translated(shadowOffset));
  }
  // A pen of width 0 would still draw a one-pixel line in Qt, so no outline means skipping the
  // stroke.
  if (outlineWidth > 0) {
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  // The fill goes last: a stroke straddles the glyph edge, so its inner half is covered and
  // outlineWidth remains visible outside, which is why the pens are twice as wide.
  p.drawPath(path);
  p.restore();
}

void PlainText(QPainter& p, const QRectF& box, const QFont& font, const QString& text, const QColor& colour,
               Qt::Alignment align) {
  const QPainterPath path = TextPath(box, font, text, align);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
  p.restore();
}

// paint must draw the same thing on all three runs, so a Scatter it uses has to be seeded inside
// it; otherwise the overhangs would not match at the tile edges.
QImage RepeatRows(int width, int height, int period, const QColor& base, const std::function<void(QPainter&)>& paint,
                  int scale) {
  QImage tile = NewOpaque(width, period, base, scale);
  {
    // The enclosing block ends this painter before the tile is read as an image.
    QPainter p(&tile);
    Antialias(p);
    // The tile itself first, then what hangs over from the periods above and below.
    for (int shift : {0, -period, period}) {
      p.save();
      p.translate(0, shift);
      paint(p);
      p.restore();
    }
  }
  QImage image = NewOpaque(width, height, base, scale);
  QPainter p(&image);
  // period must be positive or the loop never ends. For 450 rows and period 49 the last tile
  // starts at 441 and is cut off by the image edge.
  for (int y = 0; y < height; y += period) p.drawImage(0, y, tile);
  return image;
}

// The seed must not be 0, since the shifts would then yield 0 forever. Seed 1 gives state 270369
// first, about 0.000063.
double Scatter::Next() {
  // xorshift32: tiny, and the same sequence on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 4294967296.0;
}

// Blends alpha along with the colours; t = 0 gives a and t = 1 gives b.
QColor Mix(const QColor& a, const QColor& b, qreal t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

}  // namespace vroomtap::pictures
