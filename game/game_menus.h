#pragma once
// Which of the game window's menu items are enabled and checked, from the run state and
// the settings. "ﾒﾆｭｰ(&M)" with its closing items and "ヘルプ(&H)" are always enabled.

#include "game/game_state.h"

namespace vroomtap {

enum class GameRunState { Idle, Countdown, Running };

GameRunState RunStateOf(const GameState& state);

struct GameMenuState {
  bool startEnabled;     // K3 "ゲームスタート(&S)" and the START button
  bool abortEnabled;     // K4 "ゲーム中断(&E)"
  bool levelEnabled;     // K2 "ｹﾞｰﾑﾚﾍﾞﾙ(&L)"
  bool wordLevelEnabled; // K14 "単語ﾚﾍﾞﾙ(&W)"
  bool settingsEnabled;  // K9 "設定（&O)"
  bool level1Checked, level2Checked, level3Checked;  // K6, K7, K8
  bool easyChecked, normalChecked;                   // K16, K15
  bool noLossChecked, speedLossChecked;              // K11, K12

  bool operator==(const GameMenuState&) const = default;
};

GameMenuState GameMenus(const GameState& state);

}  // namespace vroomtap
