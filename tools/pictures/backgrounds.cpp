// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/backgrounds.h"

#include "tools/pictures/picture_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace vroomtap::pictures {

namespace {

// Paints the green grounds on which the windows' other pictures are laid. The Draw functions take
// an opaque image at the wanted scale, cover it with a gradient and then lay see-through swirls
// over it in table order, so a later swirl tints the ones below it. PaintSwirl turns one row of
// such a table into a single filled outline. Coordinates are the same at all scales, and a swirl
// may run past the edge, where the image cuts it off.
struct Swirl {
  QPointF centre;
  qreal innerRadius, outerRadius;
  qreal startDegrees, turns;  // negative turns wind the other way
  qreal width;
  QColor colour;
};

// A spiral ribbon that thickens from its inner end outwards, filled as one shape so a
// see-through colour stays even along it.
void PaintSwirl(QPainter& p, const Swirl& s) {
  constexpr int kSteps = 240;
  const qreal sweep = s.turns * 2 * std::numbers::pi;
  // The radius grows exponentially, so it is innerRadius at t = 0 and outerRadius at t = 1. For
  // radii 6 and 150 the growth is ln 25, about 3.22, and halfway along the radius is 30. Both
  // radii must be above zero for the logarithm to be finite.
  const qreal growth = std::log(s.outerRadius / s.innerRadius);
  QPolygonF outer, inner;
  for (int i = 0; i <= kSteps; ++i) {
    const qreal t = qreal(i) / kSteps;
    const qreal a = s.startDegrees * std::numbers::pi / 180 + sweep * t;
    const qreal r = s.innerRadius * std::exp(growth * t);
    // Half the ribbon's width here, from a tenth of the full width up to all of it: a swirl of
    // width 26 starts 2.6 wide and ends 26 wide.
    const qreal half = s.width * (0.1 + 0.9 * t) / 2;
    const QPointF direction(std::cos(a), std::sin(a));
    outer << s.centre + direction * (r + half);
    // Near the centre half the width can exceed the radius. Stopping at zero keeps the inner edge
    // from crossing to the far side.
    inner << s.centre + direction * qMax(0.0, r - half);
  }
  QPainterPath ribbon;
  ribbon.addPolygon(outer);
  // The outer edge was added from the inside out, so the inner edge is walked backwards to join
  // both into one closed outline.
  for (auto it = inner.crbegin(); it != inner.crend(); ++it) ribbon.lineTo(*it);
  ribbon.closeSubpath();
  // A rounded tip at the outer end.
  const QPointF tipCentre = (outer.back() + inner.back()) / 2;
  const qreal tipRadius = s.width / 2;
  ribbon.addEllipse(tipCentre, tipRadius, tipRadius);
  ribbon.setFillRule(Qt::WindingFill);
  p.setPen(Qt::NoPen);
  p.setBrush(s.colour);
  p.drawPath(ribbon.simplified());
}

void PaintGlow(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
  QRadialGradient glow(centre, radius);
  glow.setColorAt(0, colour);
  // The last stop lies on the rim of the ellipse drawn below, so the glow has faded out where the
  // shape ends and no edge shows.
  glow.setColorAt(1, WithAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(centre, radius, radius);
}

void Gradient(QPainter& p, const QRect& area, const QColor& from, const QColor& to) {
  QLinearGradient g(area.topLeft(), area.bottomRight());
  g.setColorAt(0, from);
  g.setColorAt(1, to);
  p.fillRect(area, g);
}

}  // namespace

// The first six swirls are three pairs. Both swirls of a pair share a centre, and the second
// starts 180 degrees from the first, as with -40 and 140. Buttons and captions are cut from this
// picture, so a change here changes the ground behind them too.
QImage DrawPracticeBackground(int scale) {
  QImage image = NewOpaque(473, 420, Qt::white, scale);
  QPainter p(&image);
  Antialias(p);
  Gradient(p, Area(image), QColor(208, 238, 212), QColor(150, 206, 164));
  PaintGlow(p, {90, 70}, 220, QColor(255, 255, 255, 120));
  PaintGlow(p, {400, 360}, 200, QColor(70, 160, 100, 70));
  const QColor white(255, 255, 255, 120), pale(255, 255, 255, 70);
  const QColor green(92, 176, 116, 80), deep(46, 140, 86, 60);
  // clang-format off
  const Swirl swirls[] = {
      {{70, 330}, 6, 150, 0, 2.1, 26, white},
      {{70, 330}, 10, 130, 180, 1.8, 10, green},
      {{390, 90}, 5, 150, -40, -2.0, 24, white},
      {{390, 90}, 9, 120, 140, -1.7, 9, deep},
      {{250, 230}, 8, 110, 90, 1.6, 14, pale},
      {{250, 230}, 6, 90, 270, 1.5, 7, green},
      {{450, 400}, 10, 120, 200, 1.3, 16, pale},
      {{0, 0}, 10, 140, 30, 1.2, 14, pale},
  };
  // clang-format on
  for (const Swirl& s : swirls) PaintSwirl(p, s);
  return image;
}

QImage DrawControlBoard(int scale) {
  QImage image = NewOpaque(389, 142, Qt::black, scale);
  QPainter p(&image);
  Antialias(p);
  Gradient(p, Area(image), QColor(30, 120, 78), QColor(12, 74, 48));
  // clang-format off
  const Swirl swirls[] = {
      {{40, 120}, 5, 90, 0, 1.9, 16, QColor(255, 255, 255, 40)},
      {{360, 20}, 5, 90, 180, -1.8, 14, QColor(255, 255, 255, 36)},
      {{200, 20}, 4, 60, 90, 1.4, 8, QColor(140, 220, 170, 40)},
  };
  // clang-format on
  for (const Swirl& s : swirls) PaintSwirl(p, s);
  // A soft cross behind the four word boxes: up, left, right and down.
  QPainterPath cross;
  // The two bars overlap in the middle. Winding fill counts the overlap as inside, where the
  // default odd-even rule would leave a hole, and simplified() drops the inner edges so the pen
  // follows just the outline of the cross.
  cross.setFillRule(Qt::WindingFill);
  cross.addRoundedRect(QRectF(128, 51, 146, 72), 10, 10);
  cross.addRoundedRect(QRectF(60, 74, 274, 30), 10, 10);
  p.setPen(QPen(QColor(200, 255, 220, 90), 1.2));
  p.setBrush(QColor(0, 40, 24, 70));
  p.drawPath(cross.simplified());
  // A sheen along the top edge and a dark line at the bottom.
  QLinearGradient sheen(0, 0, 0, 14);
  sheen.setColorAt(0, QColor(255, 255, 255, 60));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRect(0, 0, 389, 14), sheen);
  p.fillRect(QRect(0, 141, 389, 1), QColor(6, 40, 26));
  return image;
}

QImage DrawTopBar(int scale) {
  QImage image = NewOpaque(389, 33, Qt::black, scale);
  QPainter p(&image);
  Antialias(p);
  QLinearGradient g(0, 0, 0, 33);
  g.setColorAt(0, QColor(40, 140, 92));
  g.setColorAt(0.5, QColor(18, 96, 62));
  g.setColorAt(1, QColor(10, 66, 42));
  p.fillRect(Area(image), g);
  // clang-format off
  const Swirl swirls[] = {
      {{370, 16}, 3, 40, 0, 1.6, 7, QColor(255, 255, 255, 40)},
      {{100, 30}, 3, 50, 200, -1.5, 7, QColor(255, 255, 255, 30)},
  };
  // clang-format on
  for (const Swirl& s : swirls) PaintSwirl(p, s);
  // The edge lines go on last so that no swirl tints them. Rows 0 and 32 are the first and last of
  // the 33.
  p.fillRect(QRect(0, 0, 389, 1), QColor(150, 220, 180));
  p.fillRect(QRect(0, 32, 389, 1), QColor(6, 40, 26));
  return image;
}

}  // namespace vroomtap::pictures
