#pragma once
// The game tick: scroll, countdown, traffic, enemy, the pending action, collisions and
// the crash spin, the distance, the three endings and the score, in that order. Each
// routine adds what it draws to the frame's draw list.

#include <string>

#include "core/draw_list.h"
#include "core/random.h"
#include "game/game_state.h"

namespace vroomtap {

inline constexpr int kGamePlayerY = 344;       // the car standing in its lane
inline constexpr int kPlayerTiltY = 340;   // steering and spin pictures
inline constexpr int kEnemyAppearDistance = 700;
inline constexpr int kEscapeDistance = 7000;
inline constexpr int kCrashFrames = 17;    // 16 spin frames, then the car stands again
inline constexpr int kCrashPenalty = 500;
inline constexpr int kWreckCrashes = 6;
inline constexpr int kCountdownBoxX = 128, kCountdownBoxY = 152;
inline constexpr int kCountdownBoxWidth = 44, kCountdownBoxHeight = 64;
inline constexpr int kCountdownHideTick = 75;

// One 10 ms tick of a run; returns what the frame shows over the scrolled road.
DrawList StepGameTick(GameState& state, RandomSource& random);

// The frame between runs: the road stands where the last run left it, and the car waits
// where the next run starts.
DrawList IdleGameFrame();

// What the message line says of an ending at a level, in the program's language.
std::string EndingText(GameEnd end, int level);

void SpawnTrafficCar(GameState& state, RandomSource& random, DrawList& frame);
void MoveTrafficCar(GameState& state, int car, DrawList& frame);
void MoveEnemy(GameState& state, DrawList& frame);
void CheckCollision(GameState& state);
void AnimateCrash(GameState& state, DrawList& frame);
void WreckCar(GameState& state);

}  // namespace vroomtap
