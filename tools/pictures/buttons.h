// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Three-state bitmap buttons. Each button is three pictures: <name>_up.png,
// <name>_disabled.png and <name>_pressed.png. The disabled picture of a mode or level button
// marks the current choice, so it is drawn lit rather than greyed out.

#include "tools/pictures/picture_kit.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/worded_pictures.h"

#include <vector>

namespace vroomtap::pictures {

// In English, only the buttons whose words differ (see worded_pictures.h).
std::vector<Picture> DrawButtons(const Fonts& fonts, const QImage& practiceBackground, const QImage& controlBoard,
                                 DisplayLanguage language);

}  // namespace vroomtap::pictures
