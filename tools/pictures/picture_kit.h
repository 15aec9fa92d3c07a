// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared colours, fonts and small drawing helpers of the picture generator.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>

namespace vroomtap::pictures {

// The road surface. Opaque car sprites carry exactly this colour around the car, so the
// lanes of both roads must be filled with it and nothing else.
inline const QColor kAsphalt(92, 96, 104);
inline const QColor kLaneWhite(240, 240, 234);
inline const QColor kCentreYellow(242, 186, 36);
inline const QColor kGrass(86, 150, 70);
inline const QColor kKerb(178, 178, 170);
inline const QColor kChasePanelYellow(255, 255, 150);
inline const QColor kCaptionYellow(255, 232, 0);
inline const QColor kCaptionRed(196, 18, 24);
inline const QColor kCaptionBlue(24, 60, 170);

// Both IPA Gothic faces, loaded from their files so that the output does not depend on the
// machine's font configuration.
struct Fonts {
  QString gothic;   // fixed pitch
  QString pgothic;  // proportional
};
Fonts LoadFonts();

QFont MakeFont(const QString& family, int pixelSize, bool bold, bool italic = false);
// The largest pixel size (not above maxPixelSize) at which text fits into maxWidth.
QFont FitFont(const QString& family, const QString& text, int maxPixelSize, qreal maxWidth, bool bold);

// Pictures are drawn at a scale: 1, or 2 for high-DPI screens. A picture at 2x has twice
// the pixels and a device pixel ratio of 2, so a painter on it takes the same (1x)
// coordinates and draws every shape and letter at twice the detail.
QImage NewOpaque(int width, int height, const QColor& fill, int scale = 1);
QImage NewTransparent(int width, int height, int scale = 1);
// A picture's area in 1x coordinates, what a painter on it works in.
QRect Area(const QImage& image);
// Part of a picture, where is in 1x coordinates; the part keeps the picture's scale.
QImage CutOut(const QImage& image, const QRect& where);
int ScaleOf(const QImage& image);
void Antialias(QPainter& p);

// Draws text centred in box with an outline (stroked glyph paths) and an optional shadow.
void OutlinedText(QPainter& p, const QRectF& box, const QFont& font, const QString& text, const QColor& fill,
                  const QColor& outline, qreal outlineWidth, const QColor& shadow = Qt::transparent,
                  QPointF shadowOffset = {1, 1});
// Plain text, vertically centred in box, aligned as asked.
void PlainText(QPainter& p, const QRectF& box, const QFont& font, const QString& text, const QColor& colour,
               Qt::Alignment align = Qt::AlignCenter);

// A picture that repeats every `period` rows: paint() draws one period's worth, and is run
// three times, a period above and below as well, so shapes crossing the tile edges wrap.
// The tile is then stacked down the whole height, so row y equals row y + period exactly.
QImage RepeatRows(int width, int height, int period, const QColor& base, const std::function<void(QPainter&)>& paint,
                  int scale);

// A small deterministic generator for scattered detail (grass, blossom); no clock, no
// global state, so every run draws the same picture.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  double Next();  // in [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

QColor Mix(const QColor& a, const QColor& b, qreal t);
QColor WithAlpha(QColor c, int alpha);

}  // namespace vroomtap::pictures
