// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/sprite_sheet_picture.h"

#include "core/sprite_sheet.h"
#include "tools/pictures/cars.h"
#include "tools/pictures/picture_kit.h"

namespace vroomtap::pictures {

namespace {

const QColor kUnusedArea(226, 226, 226);

QRect SheetRect(Sprite s) {
  const SpriteCut& c = CutOf(s);
  return QRect(c.left, c.top, c.right - c.left, c.bottom - c.top);
}

// The car on asphalt, filling its sheet rectangle. stretchY undoes the squeeze the window
// applies when it cuts the sprite to a different height, so the car keeps its shape.
void PaintOpaqueSprite(QPainter& p, Sprite s, const CarLook& look, qreal angle) {
  const QRect r = SheetRect(s);
  const SpriteCut& c = CutOf(s);
  const qreal stretchY = static_cast<qreal>(r.height()) / c.height;
  p.save();
  p.setClipRect(r);
  p.fillRect(r, kAsphalt);
  p.translate(QRectF(r).center());
  p.scale(1, stretchY);
  p.rotate(angle);
  PaintCar(p, look);
  p.restore();
}

QImage CarAlone(const CarLook& look, int width, int height, qreal angle, qreal scaleY, int scale) {
  QImage image = NewTransparent(width, height, scale);
  QPainter p(&image);
  Antialias(p);
  p.translate(width / 2.0, height / 2.0);
  p.scale(1, scaleY);
  p.rotate(angle);
  PaintCar(p, look);
  return image;
}

// The window stretches a mask the way its canvas copies scaled rectangles: each target row
// takes the source row under its centre, a whole 1x row at a time.
QImage StretchRows(const QImage& image, int height) {
  const int scale = ScaleOf(image);
  QImage out = NewOpaque(image.width() / scale, height, Qt::black, scale);
  for (int y = 0; y < out.height(); ++y) {
    const int from = StretchSource(y, image.height(), out.height(), scale);
    for (int x = 0; x < image.width(); ++x) out.setPixel(x, y, image.pixel(x, from));
  }
  return out;
}

QImage Threshold(const QImage& alpha) {
  const int scale = ScaleOf(alpha);
  QImage mask = NewOpaque(alpha.width() / scale, alpha.height() / scale, Qt::black, scale);
  for (int y = 0; y < alpha.height(); ++y)
    for (int x = 0; x < alpha.width(); ++x)
      if (qAlpha(alpha.pixel(x, y)) >= 128) mask.setPixel(x, y, qRgb(255, 255, 255));
  return mask;
}

// A spin picture and its mask. The game draws the mask with OR (the car's area turns white,
// the road elsewhere stays) and then the picture with AND (white keeps what is below, the
// car's pixels replace the white). The mask is stored 50 rows high and stretched to 51 by
// the window, so the picture is built from the stretched mask: car exactly where the
// stretched mask is white, pure white everywhere else. At 2x the car is drawn at 2x and
// the mask thresholded from it, and the same holds pixel for pixel.
void PaintSpin(QImage& sheet, Sprite picture, Sprite mask, qreal angle) {
  const int scale = ScaleOf(sheet);
  CarLook look = PatrolCar();
  look.shadow = false;
  const QRect pr = SheetRect(picture), mr = SheetRect(mask);
  const SpriteCut& pc = CutOf(picture);
  const QImage mask50 =
      Threshold(CarAlone(look, mr.width(), mr.height(), angle, qreal(mr.height()) / pc.height, scale));
  const QImage mask51 = StretchRows(mask50, pc.height);
  QImage car = NewOpaque(pc.width, pc.height, kAsphalt, scale);
  {
    QPainter p(&car);
    p.drawImage(0, 0, CarAlone(look, pc.width, pc.height, angle, 1.0, scale));
  }
  QPainter p(&sheet);
  p.drawImage(mr.topLeft(), mask50);
  for (int y = 0; y < car.height(); ++y)
    for (int x = 0; x < car.width(); ++x)
      sheet.setPixel(pr.left() * scale + x, pr.top() * scale + y,
                     qRed(mask51.pixel(x, y)) ? car.pixel(x, y) : qRgb(255, 255, 255));
}

}  // namespace

QImage DrawSpriteSheet(int scale) {
  QImage sheet = NewOpaque(kSheetWidth, kSheetHeight, kUnusedArea, scale);
  {
    QPainter p(&sheet);
    Antialias(p);
    const CarLook patrol = PatrolCar(), getaway = GetawayCar();
    PaintOpaqueSprite(p, Sprite::Player, patrol, 0);
    PaintOpaqueSprite(p, Sprite::FleeingCar, getaway, 0);
    PaintOpaqueSprite(p, Sprite::LaneCar1, Sedan(QColor(214, 36, 40)), 0);
    PaintOpaqueSprite(p, Sprite::LaneCar2, Sedan(QColor(242, 196, 30)), 0);
    PaintOpaqueSprite(p, Sprite::Oncoming1, Sedan(QColor(200, 30, 50)), 180);
    PaintOpaqueSprite(p, Sprite::Oncoming2, Sedan(QColor(250, 208, 50)), 180);
    PaintOpaqueSprite(p, Sprite::Oncoming3, Sedan(QColor(40, 160, 70)), 180);
    PaintOpaqueSprite(p, Sprite::SteepRight, patrol, 24);
    PaintOpaqueSprite(p, Sprite::SteepLeft, patrol, -24);
    PaintOpaqueSprite(p, Sprite::SlightLeft, patrol, -11);
    PaintOpaqueSprite(p, Sprite::SlightRight, patrol, 11);
    PaintOpaqueSprite(p, Sprite::FleeingCarTiltRight, getaway, 18);
    PaintOpaqueSprite(p, Sprite::FleeingCarTiltLeft, getaway, -18);
  }
  // Clockwise in quarter turns, starting with the front to the upper right.
  PaintSpin(sheet, Sprite::Spin0, Sprite::SpinMask0, 45);
  PaintSpin(sheet, Sprite::Spin1, Sprite::SpinMask1, 135);
  PaintSpin(sheet, Sprite::Spin2, Sprite::SpinMask2, 225);
  PaintSpin(sheet, Sprite::Spin3, Sprite::SpinMask3, 315);
  return sheet;
}

}  // namespace vroomtap::pictures
