// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/title_icon.h"

#include "tools/pictures/cars.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace vroomtap::pictures {

namespace {

void PaintSpeedLines(QPainter& p, const QRectF& area, int count, const QColor& colour) {
  Scatter s(41);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const qreal y = area.top() + s.Range(0, area.height());
    const qreal x = area.left() + s.Range(0, area.width() * 0.6);
    const qreal length = s.Range(area.width() * 0.2, area.width() * 0.5);
    QLinearGradient fade(x, 0, x + length, 0);
    fade.setColorAt(0, WithAlpha(colour, 0));
    fade.setColorAt(1, colour);
    p.setBrush(fade);
    p.drawRoundedRect(QRectF(x, y, length, s.Range(1.0, 2.2)), 1, 1);
  }
}

}  // namespace

QImage DrawTitle(const Fonts& fonts, int scale) {
  QImage image = NewOpaque(300, 80, Qt::red, scale);
  QPainter p(&image);
  Antialias(p);
  QLinearGradient red(0, 0, 0, 80);
  red.setColorAt(0, QColor(236, 44, 40));
  red.setColorAt(0.55, QColor(200, 16, 22));
  red.setColorAt(1, QColor(140, 4, 14));
  p.fillRect(Area(image), red);
  PaintSpeedLines(p, QRectF(0, 6, 300, 68), 18, QColor(255, 255, 255, 70));
  // Motion streaks trailing behind the car.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    QLinearGradient streak(0, 0, 16, 0);
    streak.setColorAt(0, QColor(255, 255, 255, 0));
    streak.setColorAt(1, QColor(255, 255, 255, 170));
    p.setBrush(streak);
    p.drawRoundedRect(QRectF(2 + (i % 2) * 3, 36 + i * 6.5, 13, 1.6), 0.8, 0.8);
  }
  // The patrol car racing in from the left, front to the right.
  p.save();
  p.translate(40, 46);
  p.rotate(90);
  p.scale(1.2, 1.2);
  CarLook car = PatrolCar();
  car.shadow = false;
  PaintCar(p, car);
  p.restore();
  // The dialog shows this picture from x 2 to 290: keep the letters well inside.
  const QFont name = MakeFont(fonts.pgothic, 44, true, true);
  OutlinedText(p, QRectF(70, 4, 216, 54), name, "Vroomtap", Qt::white, QColor(110, 0, 8), 1.4, QColor(60, 0, 0, 140),
               QPointF(2, 2.5));
  // The version under the name is written by the program as it shows the picture.
  return image;
}

QImage DrawIcon(int size) {
  QImage image = NewTransparent(size, size);
  QPainter p(&image);
  Antialias(p);
  p.scale(size / 64.0, size / 64.0);
  // A key cap seen from above: a rim and a lighter, slightly dished top.
  const QRectF rim(2, 2, 60, 60), top(8, 6, 48, 48);
  QLinearGradient rimShade(0, 2, 0, 62);
  rimShade.setColorAt(0, QColor(230, 232, 236));
  rimShade.setColorAt(1, QColor(120, 126, 140));
  p.setPen(QPen(QColor(60, 64, 76), 1.5));
  p.setBrush(rimShade);
  p.drawRoundedRect(rim, 11, 11);
  QRadialGradient dish(QPointF(28, 24), 36);
  dish.setColorAt(0, QColor(255, 255, 255));
  dish.setColorAt(1, QColor(206, 212, 222));
  p.setPen(QPen(QColor(150, 156, 170), 1));
  p.setBrush(dish);
  p.drawRoundedRect(top, 9, 9);
  // The patrol car dashing across the key, front to the upper right.
  p.translate(32, 30);
  p.rotate(35);
  p.scale(1.15, 1.15);
  CarLook car = PatrolCar();
  car.shadow = true;
  PaintCar(p, car);
  return image;
}

}  // namespace vroomtap::pictures
