// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The road of a game run: where the cars stand and drive, the endings and the frame
// between runs. The tick itself is GameRun::Tick.

#include "core/draw_list.h"

namespace vroomtap {

inline constexpr int kGamePlayerY = 344;  // the car standing in its lane
inline constexpr int kPlayerTiltY = 340;  // steering and spin pictures
inline constexpr int kFleeingCarAppearDistance = 700;
inline constexpr int kEscapeDistance = 7000;
inline constexpr int kCrashFrames = 17;  // 16 spin frames, then the car stands again
inline constexpr int kCrashPenalty = 500;
inline constexpr int kWreckCrashes = 6;
// The first ticks after the start signal (10 s) the fleeing car cannot pull away: a learner
// finds the keys before the game can be lost.
inline constexpr int kGraceTicks = 1000;  // GamePlan::graceTicks unless a plan says otherwise
inline constexpr int kCountdownBoxX = 128, kCountdownBoxY = 152;
inline constexpr int kCountdownBoxWidth = 44, kCountdownBoxHeight = 64;
inline constexpr int kCountdownHideTick = 75;

// The frame between runs: the road stands where the last run left it, and the car waits
// where the next run starts.
DrawList IdleGameFrame();

}  // namespace vroomtap
