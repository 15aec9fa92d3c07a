// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two roads, seen from above. Both repeat every 49 rows: the scroll copies rows 0 to 48
// in at the top, so a 49-row pattern scrolls without a seam.

#include <QImage>

namespace vroomtap::pictures {

inline constexpr int kRoadPeriod = 49;

QImage DrawPracticeRoad(int scale);  // practice_road, 270 x 450
QImage DrawGameRoad(int scale);      // game_road, 300 x 450

}  // namespace vroomtap::pictures
