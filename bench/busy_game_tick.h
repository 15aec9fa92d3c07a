// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game tick as busy as one gets: four cars on the road and one about to enter, the
// fleeing car in view dodging a car ahead of it, the player spinning after a crash at speed.
// Storing these before every tick keeps each one as busy as the first.

#include "core/draw_list.h"
#include "game/game_road.h"
#include "game/game_run.h"

namespace vroomtap {

inline void ArmBusyTick(GameRun& s) {
  s.tickEnabled = true;
  s.countdownActive = false;
  s.keysEnabled = true;
  s.tickCount = 39;  // the next tick checks for new traffic
  s.speedStep = 8;
  s.fleeingCarDistance = 400;  // fleeing car at y 104
  s.fleeingCarX = 101;
  s.dodgeLeftStep = 2;
  s.dodgeRightStep = 0;
  s.trafficState = {2, 1, 1, 2, 0};
  s.trafficX = {104, 48, 168, 224, 168};
  s.trafficY = {60, 200, 300, 250, 100};
  s.playerX = 112;
  s.pendingAction = GameAction::NoAction;
  s.crashState = kCrashSpinning;
  s.crashFrame = 6;
  s.crashCount = 0;
}

// Whether the armed tick really did all of that.
inline bool WasBusy(const GameRun& s, const DrawList& frame) {
  return s.dodgeLeftStep == 3 && s.crashState == kCrashSpinning && frame.Size() >= 7 && frame.Scroll() == 16;
}

}  // namespace vroomtap
