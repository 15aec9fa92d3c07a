// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mode dialog's title picture and the program icon.

#include "tools/pictures/picture_kit.h"

#include <QImage>

namespace vroomtap::pictures {

QImage DrawTitle(const Fonts& fonts, int scale);  // 300 x 80
QImage DrawIcon(int size);                        // size x size, transparent around the key cap

}  // namespace vroomtap::pictures
