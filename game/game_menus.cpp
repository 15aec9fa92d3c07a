#include "game/game_menus.h"

namespace vroomtap {

GameMenuState GameMenusOf(GameRunPhase phase, const GameSettings& settings) {
  const bool idle = phase == GameRunPhase::Idle;
  return GameMenuState{
      .startEnabled = idle,
      .abortEnabled = !idle,
      .pauseEnabled = !idle,
      .paused = phase == GameRunPhase::Paused,
      .levelEnabled = idle,
      .wordLevelEnabled = idle,
      .settingsEnabled = idle,
      .gameLevel = settings.gameLevel,
      .wordLevel = settings.wordLevel,
      .missHandling = settings.missHandling,
  };
}

}  // namespace vroomtap
