// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the game window's menu items are enabled, and the value each radio family has
// chosen, from the run's phase and the settings. "ﾒﾆｭｰ(&M)" with its closing items and
// "ヘルプ(&H)" are always enabled.

#include "core/run_phase.h"
#include "game/game_settings.h"

namespace vroomtap {

struct GameMenuState {
  bool startEnabled;      // the "ゲームスタート(&S)" item and the START button
  bool abortEnabled;      // "ゲーム中断(&E)"
  bool pauseEnabled;      // pause and resume, during a run
  bool paused;            // the pause item is checked
  bool levelEnabled;      // the "ｹﾞｰﾑﾚﾍﾞﾙ(&L)" menu
  bool wordLevelEnabled;  // the "単語ﾚﾍﾞﾙ(&W)" menu
  bool settingsEnabled;   // the "設定（&O)" menu
  int gameLevel;
  WordLevel wordLevel;
  MissHandling missHandling;

  bool operator==(const GameMenuState&) const = default;
};

GameMenuState GameMenusOf(RunPhase phase, const GameSettings& settings);

}  // namespace vroomtap
