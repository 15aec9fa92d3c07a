/*
 * Runs the side strips' flash from a step count in GameState: starting zeroes it, and each step
 * recolours the strips until kFlashSteps.
 */
#include "game/miss_flash.h"

#include "core/miss_flash.h"

namespace vroomtap {

void StartMissFlash(GameState& state) {
  state.flashCount = 0;
  state.flashEnabled = true;
}

void StepMissFlash(GameState& state) {
  if (!state.flashEnabled) return;
  state.flashCount += 1;
  state.view.sideStrips = FlashStepLit(kGameFlash, state.flashCount) ? kFlashColour : kStripColour;
  if (state.flashCount >= kFlashSteps) state.flashEnabled = false;
}

}  // namespace vroomtap
