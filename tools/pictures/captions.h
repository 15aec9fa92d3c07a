// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture captions: the headings and units of the practice window, and the yellow-on-red and
// yellow-on-blue labels of the game's control board.

#include "tools/pictures/picture_kit.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/worded_pictures.h"

#include <vector>

namespace vroomtap::pictures {

// Captions that lie on a background picture are cut from it, so they blend in: practice
// captions from practice_background, game captions from game_control_board. In English,
// only the captions whose words differ (see worded_pictures.h).
std::vector<Picture> DrawCaptions(const Fonts& fonts, const QImage& practiceBackground, const QImage& controlBoard,
                                  DisplayLanguage language);

}  // namespace vroomtap::pictures
