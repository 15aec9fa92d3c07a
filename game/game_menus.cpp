/*
 * Derives the menus from GameState alone and keeps nothing of its own, so the result is right only
 * for the moment of the call.
 */
#include "game/game_menus.h"

namespace vroomtap {

GameRunState RunStateOf(const GameState& state) {
  // tickEnabled is asked first because a run aborted during the countdown leaves countdownActive
  // set; asked the other way round, it would still count as running.
  if (!state.tickEnabled) return GameRunState::Idle;
  return state.countdownActive ? GameRunState::Countdown : GameRunState::Running;
}

GameMenuState GameMenus(const GameState& state) {
  const bool idle = RunStateOf(state) == GameRunState::Idle;
  const GameSettings& s = state.settings;
  return GameMenuState{
      .startEnabled = idle,
      .abortEnabled = !idle,
      .levelEnabled = idle,
      .wordLevelEnabled = idle,
      .settingsEnabled = idle,
      .level1Checked = s.gameLevel == 1,
      .level2Checked = s.gameLevel == 2,
      .level3Checked = s.gameLevel == 3,
      .easyChecked = s.wordLevel == WordLevel::Easy,
      .normalChecked = s.wordLevel == WordLevel::Normal,
      .noLossChecked = s.missHandling == MissHandling::None,
      .speedLossChecked = s.missHandling == MissHandling::SpeedLoss,
  };
}

}  // namespace vroomtap
