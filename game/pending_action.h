#pragma once
// The tick carries out the action of the last completed word: a speed change, or one
// frame of an eleven-frame lane change.

#include "core/draw_list.h"
#include "game/game_state.h"

namespace vroomtap {

inline constexpr int kLaneChangeFrames = 11;  // 60 pixels, one lane
inline constexpr int kLeftmostSteerX = 55;    // below this a left change is refused
inline constexpr int kRightmostSteerX = 225;  // above this a right change is refused

void CarryOutPendingAction(GameState& state, DrawList& frame);

}  // namespace vroomtap
