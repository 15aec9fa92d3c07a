#pragma once
// Which of the game window's menu items are enabled and checked, from the run state and
// the settings. "ﾒﾆｭｰ(&M)" with its closing items and "ヘルプ(&H)" are always enabled.

#include "game/game_state.h"

namespace vroomtap {

enum class GameRunState { Idle, Countdown, Running };

GameRunState RunStateOf(const GameState& state);

struct GameMenuState {
  bool startEnabled;     // the "ゲームスタート(&S)" item and the START button
  bool abortEnabled;     // "ゲーム中断(&E)"
  bool levelEnabled;     // the "ｹﾞｰﾑﾚﾍﾞﾙ(&L)" menu
  bool wordLevelEnabled; // the "単語ﾚﾍﾞﾙ(&W)" menu
  bool settingsEnabled;  // the "設定（&O)" menu
  bool level1Checked, level2Checked, level3Checked;  // game levels 1, 2, 3
  bool easyChecked, normalChecked;                   // easy or normal words
  bool noLossChecked, speedLossChecked;              // what a miss costs

  bool operator==(const GameMenuState&) const = default;
};

GameMenuState GameMenus(const GameState& state);

}  // namespace vroomtap
