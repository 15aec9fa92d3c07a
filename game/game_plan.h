// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain value a game run starts from, made at START: the settings as they were then,
// how its words are spelt, the opponent and the input method. GameRun::Start takes one.

#include "core/key_rules.h"
#include "core/run_plan.h"
#include "game/game_settings.h"

namespace vroomtap {

struct GamePlan {
  GameSettings settings;  // the menus' choices at START
  KeyRules keys;          // read at every choice of words
  Opponent opponent = Opponent::FleeingCar;
  InputMethod inputMethod = InputMethod::Romaji;
  // Ticks after the start signal in which the fleeing car cannot pull away (kGraceTicks).
  int graceTicks = 1000;
};

}  // namespace vroomtap
