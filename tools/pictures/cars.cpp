// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/cars.h"

#include "tools/pictures/picture_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

namespace vroomtap::pictures {

// Paints cars from simple vector shapes, built up from the ground: shadow, tyres, body, cabin, the
// details of the kind, lights. Later parts cover earlier ones, so the order in PaintCar matters.
// CabinOf is the one source for where glass and roof lie along the car, and mirrors, light bar and
// bonnet marks follow from it. Most small sizes are fixed units that suit the default body of 21
// by 41, so a very different size needs a look at them. The functions for ready-made looks choose
// kind and colour and keep the default size and shadow.
CarLook PatrolCar() { return CarLook{CarKind::Patrol, QColor(30, 86, 200)}; }
CarLook GetawayCar() { return CarLook{CarKind::Getaway, QColor(40, 40, 46)}; }
CarLook Sedan(const QColor& body) { return CarLook{CarKind::Sedan, body}; }

namespace {

// Where the glass and the roof sit along the car, as offsets from the front and the rear.
struct Cabin {
  qreal screenFront, screenBack;  // windscreen, measured from the front
  qreal rearFront, rearBack;      // rear window, measured from the rear
};

Cabin CabinOf(const CarLook& look) {
  const qreal l = look.length;
  if (look.kind == CarKind::Getaway) return {l * 0.33, l * 0.47, l * 0.34, l * 0.23};
  return {l * 0.29, l * 0.43, l * 0.32, l * 0.19};
}

// Runs clockwise from the left of the nose. The corners have fixed sizes, so the body must be
// longer than 9.5 and wider than 7, or the straight sides would run backwards.
QPainterPath BodyPath(qreal w, qreal l) {
  const qreal x = w / 2, y = l / 2;
  QPainterPath path;
  // Slightly rounder at the nose than at the tail.
  path.moveTo(-x + 1.5, -y + 0.4);
  // The control point is 0.8 ahead of the nose line, but the curve goes only part of the way and
  // bulges 0.2 beyond it.
  path.quadTo(0, -y - 0.8, x - 1.5, -y + 0.4);
  path.quadTo(x, -y + 1.2, x, -y + 5.5);
  path.lineTo(x, y - 4);
  path.quadTo(x, y, x - 3.5, y);
  path.lineTo(-x + 3.5, y);
  path.quadTo(-x, y, -x, y - 4);
  path.lineTo(-x, -y + 5.5);
  path.quadTo(-x, -y + 1.2, -x + 1.5, -y + 0.4);
  path.closeSubpath();
  return path;
}

void PaintTyres(QPainter& p, qreal w, qreal l) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(24, 24, 26));
  const qreal tw = 3.2, tl = 7.5;
  for (qreal side : {-1.0, 1.0}) {
    // On a body 21 wide the right tyre spans 9.6 to 12.8, so 2.3 show beyond the side at 10.5. The
    // body, painted later, hides the rest.
    const qreal x = side * (w / 2 + 0.7) - tw / 2;
    p.drawRoundedRect(QRectF(x, -l / 2 + 5.5, tw, tl), 1.2, 1.2);
    p.drawRoundedRect(QRectF(x, l / 2 - 5.5 - tl, tw, tl), 1.2, 1.2);
  }
}

// Two faint copies at different offsets overlap, so the shadow is darker near the car and lighter
// at its rim without any blur. The offsets are in the car's own directions, so on a rotated
// painter the shadow turns with the car.
void PaintShadow(QPainter& p, const QPainterPath& body) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 38));
  p.drawPath(body.translated(2.2, 2.8));
  p.setBrush(QColor(0, 0, 0, 45));
  p.drawPath(body.translated(1.2, 1.6));
}

void PaintBody(QPainter& p, const CarLook& look, const QPainterPath& body) {
  const qreal x = look.width / 2;
  // The shading runs across the car: dark flanks and a flat light band in the middle make the body
  // look rounded.
  QLinearGradient shade(-x, 0, x, 0);
  const QColor c = look.body;
  shade.setColorAt(0.0, c.darker(150));
  shade.setColorAt(0.16, c);
  shade.setColorAt(0.42, c.lighter(125));
  shade.setColorAt(0.58, c.lighter(125));
  shade.setColorAt(0.84, c);
  shade.setColorAt(1.0, c.darker(150));
  p.setBrush(shade);
  p.setPen(QPen(c.darker(220), 0.8));
  p.drawPath(body);
  // Side mirrors, level with the windscreen.
  const Cabin cabin = CabinOf(look);
  // Mirrors start 1.5 behind the front edge of the windscreen and reach 1.8 beyond the body.
  const qreal my = -look.length / 2 + cabin.screenFront + 1.5;
  p.setPen(Qt::NoPen);
  p.setBrush(c.darker(160));
  p.drawEllipse(QRectF(-x - 1.8, my, 2.4, 1.8));
  p.drawEllipse(QRectF(x - 0.6, my, 2.4, 1.8));
}

// `top` and `bottom` place the gradient, not the shape, and may come in either order: the light
// end is at `top`.
void PaintGlass(QPainter& p, const QPolygonF& shape, qreal top, qreal bottom) {
  QLinearGradient glass(0, top, 0, bottom);
  glass.setColorAt(0, QColor(118, 160, 196));
  glass.setColorAt(1, QColor(34, 46, 66));
  p.setBrush(glass);
  p.setPen(QPen(QColor(20, 24, 32), 0.5));
  p.drawPolygon(shape);
}

void PaintCabin(QPainter& p, const CarLook& look) {
  const qreal x = look.width / 2, y = look.length / 2;
  const Cabin cabin = CabinOf(look);
  // Turns the distances from nose and tail into y values around the centre. For a sedan 41 long
  // they are -8.61, -2.87, 7.38 and 12.71 from front to back.
  const qreal sf = -y + cabin.screenFront, sb = -y + cabin.screenBack;
  const qreal rf = y - cabin.rearFront, rb = y - cabin.rearBack;
  // Windscreen: wide where it meets the bonnet, narrowing towards the roof.
  PaintGlass(p, QPolygonF({{-x + 1.6, sf}, {x - 1.6, sf}, {x - 3.0, sb}, {-x + 3.0, sb}}), sf, sb);
  // Side windows along the roof.
  p.setBrush(QColor(44, 58, 80));
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({{-x + 1.0, sb - 0.5}, {-x + 2.6, sb}, {-x + 2.6, rf}, {-x + 1.0, rf + 0.5}}));
  p.drawPolygon(QPolygonF({{x - 1.0, sb - 0.5}, {x - 2.6, sb}, {x - 2.6, rf}, {x - 1.0, rf + 0.5}}));
  // The gradient starts at the tail end here, so both panes are light at their outer edge and
  // darken towards the roof.
  PaintGlass(p, QPolygonF({{-x + 3.0, rf}, {x - 3.0, rf}, {x - 1.8, rb}, {-x + 1.8, rb}}), rb, rf);
  // Roof panel.
  const QColor roof = look.kind == CarKind::Patrol ? QColor(246, 246, 242) : look.body.lighter(112);
  QLinearGradient shade(-x, 0, x, 0);
  shade.setColorAt(0, roof.darker(118));
  shade.setColorAt(0.5, roof.lighter(108));
  shade.setColorAt(1, roof.darker(118));
  p.setBrush(shade);
  p.setPen(QPen(roof.darker(150), 0.5));
  // The panel begins 2.7 in from the side, just past the side windows that end at 2.6, so it does
  // not cover them.
  p.drawRoundedRect(QRectF(-x + 2.7, sb, look.width - 5.4, rf - sb), 1.5, 1.5);
  // A glint across the windscreen.
  p.setPen(QPen(QColor(255, 255, 255, 90), 0.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-x + 4.0, sb - 0.8), QPointF(-x + 6.8, sf + 0.8));
}

void PaintLights(QPainter& p, const CarLook& look) {
  const qreal x = look.width / 2, y = look.length / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 214));
  p.drawEllipse(QRectF(-x + 1.2, -y + 0.8, 4.6, 2.4));
  p.drawEllipse(QRectF(x - 5.8, -y + 0.8, 4.6, 2.4));
  p.setBrush(QColor(226, 28, 28));
  p.drawRoundedRect(QRectF(-x + 1.0, y - 1.9, 4.4, 1.7), 0.6, 0.6);
  p.drawRoundedRect(QRectF(x - 5.4, y - 1.9, 4.4, 1.7), 0.6, 0.6);
}

void PaintPatrolDetails(QPainter& p, const CarLook& look) {
  const qreal x = look.width / 2, y = look.length / 2;
  const Cabin cabin = CabinOf(look);
  // The two y terms cancel, leaving the middle of the roof moved 1 towards the nose: (17.63 -
  // 13.12) / 2 - 1, about 1.26 for a car 41 long.
  const qreal mid = (-y + cabin.screenBack + y - cabin.rearFront) / 2 - 1.0;
  // Light bar across the roof: red on the left, blue on the right.
  const QRectF bar(-x + 3.0, mid - 1.8, look.width - 6.0, 3.6);
  p.setPen(QPen(QColor(60, 60, 60), 0.5));
  p.setBrush(QColor(235, 235, 235));
  p.drawRoundedRect(bar, 1.2, 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 30, 30));
  // With the bar 15 wide, each lamp is 6.3 wide. Red runs from -7 to -0.7 and blue from 0.7 to 7,
  // with the bar's pale ground showing between them.
  p.drawRoundedRect(QRectF(bar.left() + 0.5, bar.top() + 0.5, bar.width() / 2 - 1.2, bar.height() - 1), 0.8, 0.8);
  p.setBrush(QColor(40, 110, 255));
  p.drawRoundedRect(QRectF(bar.center().x() + 0.7, bar.top() + 0.5, bar.width() / 2 - 1.2, bar.height() - 1), 0.8, 0.8);
  // White stripe down the bonnet.
  p.setBrush(QColor(240, 240, 236));
  // The stripe starts 2.5 behind the nose and stops 0.7 short of the windscreen.
  p.drawRect(QRectF(-1.2, -y + 2.5, 2.4, cabin.screenFront - 3.2));
}

void PaintGetawayDetails(QPainter& p, const CarLook& look) {
  const qreal x = look.width / 2, y = look.length / 2;
  const Cabin cabin = CabinOf(look);
  // Twin silver racing stripes on the bonnet and the boot.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(176, 178, 186));
  for (qreal sx : {-2.6, 1.0}) {
    p.drawRect(QRectF(sx, -y + 2.0, 1.6, cabin.screenFront - 2.4));
    // The boot stripes end 3.8 ahead of the tail, underneath the spoiler, which covers 4.6 to 2.4
    // and therefore has to be painted after them.
    p.drawRect(QRectF(sx, y - cabin.rearBack + 0.6, 1.6, cabin.rearBack - 4.4));
  }
  // Rear spoiler, a little wider than the body.
  p.setBrush(QColor(18, 18, 20));
  p.setPen(QPen(QColor(110, 110, 120), 0.5));
  p.drawRoundedRect(QRectF(-x - 0.6, y - 4.6, look.width + 1.2, 2.2), 0.8, 0.8);
}

void PaintSedanDetails(QPainter& p, const CarLook& look) {
  const qreal y = look.length / 2;
  const Cabin cabin = CabinOf(look);
  // Two bonnet creases catch the light.
  p.setPen(QPen(look.body.darker(125), 0.6));
  p.drawLine(QPointF(-look.width * 0.22, -y + 3), QPointF(-look.width * 0.2, -y + cabin.screenFront - 0.6));
  p.drawLine(QPointF(look.width * 0.22, -y + 3), QPointF(look.width * 0.2, -y + cabin.screenFront - 0.6));
}

}  // namespace

// Pen and brush change many times below. Saving and restoring the painter lets a caller place
// several cars without setting it up again.
void PaintCar(QPainter& p, const CarLook& look) {
  p.save();
  const QPainterPath body = BodyPath(look.width, look.length);
  if (look.shadow) PaintShadow(p, body);
  PaintTyres(p, look.width, look.length);
  PaintBody(p, look, body);
  PaintCabin(p, look);
  // There is no default branch, so a new kind gets body, cabin and lights but no details until it
  // has a case here.
  switch (look.kind) {
    case CarKind::Patrol: PaintPatrolDetails(p, look); break;
    case CarKind::Getaway: PaintGetawayDetails(p, look); break;
    case CarKind::Sedan: PaintSedanDetails(p, look); break;
  }
  PaintLights(p, look);
  p.restore();
}

}  // namespace vroomtap::pictures
