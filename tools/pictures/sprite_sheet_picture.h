// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// car_sprites: every car sprite in its rectangle of the sheet.

#include <QImage>

namespace vroomtap::pictures {

QImage DrawSpriteSheet(int scale);

}  // namespace vroomtap::pictures
