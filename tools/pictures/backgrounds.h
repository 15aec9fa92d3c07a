// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Backgrounds: green and white swirls behind the practice window's left half, and the game
// window's control board and top bar in the same family.

#include <QImage>

namespace vroomtap::pictures {

QImage DrawPracticeBackground(int scale);  // practice_background, 473 x 420
QImage DrawControlBoard(int scale);        // game_control_board, 389 x 142
QImage DrawTopBar(int scale);              // game_top_bar, 389 x 33

}  // namespace vroomtap::pictures
