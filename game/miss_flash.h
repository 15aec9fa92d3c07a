#pragma once
// The side strips flash yellow twice after a mistyped key.

#include "core/miss_flash.h"
#include "game/game_state.h"

namespace vroomtap {

inline constexpr int kFlashSteps = kGameFlash.steps;

// Restarts the flash from its first step (a miss during a flash starts it again).
void StartMissFlash(GameState& state);

// One step of the flash timer: odd steps light the strips, even steps restore them, and
// the fourth step ends the flash.
void StepMissFlash(GameState& state);

}  // namespace vroomtap
