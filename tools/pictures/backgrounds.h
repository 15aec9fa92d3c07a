#pragma once
// Backgrounds: green and white swirls behind the practice window's left half, and the game
// window's control board and top bar in the same family.

#include <QImage>

namespace vroomtap::pictures {

QImage DrawPracticeBackground();  // MYBMP, 473 x 420
QImage DrawControlBoard();        // MYBMP2, 389 x 142
QImage DrawTopBar();              // MYBMP3, 389 x 33

}  // namespace vroomtap::pictures
