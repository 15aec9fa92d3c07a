// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_menus.h"

namespace vroomtap {

// Resuming counts as busy, like Running and Paused: abort and pause stay enabled while start,
// levels and settings are locked. Only the check mark tells Paused from the other phases.
GameMenuState GameMenusOf(RunPhase phase, const GameSettings& settings) {
  const bool idle = phase == RunPhase::Idle;
  return GameMenuState{
      .startEnabled = idle,
      .abortEnabled = !idle,
      .pauseEnabled = !idle,
      .paused = phase == RunPhase::Paused,
      .levelEnabled = idle,
      .wordLevelEnabled = idle,
      .settingsEnabled = idle,
      .gameLevel = settings.gameLevel,
      .wordLevel = settings.wordLevel,
      .missHandling = settings.missHandling,
  };
}

}  // namespace vroomtap
