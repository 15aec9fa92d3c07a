// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cars seen from above.

#include <QColor>
#include <QPainter>

namespace vroomtap::pictures {

enum class CarKind { Sedan, Patrol, Getaway };

struct CarLook {
  CarKind kind = CarKind::Sedan;
  QColor body;
  qreal width = 21;  // body, without mirrors and tyres
  qreal length = 41;
  bool shadow = true;  // a soft shadow to the lower right, for cars standing on the road
};

CarLook PatrolCar();   // blue with a white roof and a light bar
CarLook GetawayCar();  // near black with silver stripes and a spoiler
CarLook Sedan(const QColor& body);

// Paints the car centred on the painter's origin with its front pointing to negative y.
// Rotate and translate the painter to place it.
void PaintCar(QPainter& p, const CarLook& look);

}  // namespace vroomtap::pictures
