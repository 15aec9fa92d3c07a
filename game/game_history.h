// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game run as the history keeps it: how the run ended by itself, by name.

#include "game/game_view.h"

namespace vroomtap {

// "cleared", "escaped" (the fleeing car got away) or "wrecked"; empty for None.
const char* GameEndName(GameEnd end);

}  // namespace vroomtap
