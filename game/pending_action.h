// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tick carries out the action of the last completed word (GameRun::CarryOutPendingAction):
// a speed change, or one frame of an eleven-frame lane change.

namespace vroomtap {

inline constexpr int kLaneChangeFrames = 11;  // 60 pixels, one lane
inline constexpr int kLeftmostSteerX = 55;    // below this a left change is refused
inline constexpr int kRightmostSteerX = 225;  // above this a right change is refused

}  // namespace vroomtap
