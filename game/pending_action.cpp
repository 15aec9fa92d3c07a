// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pending_action.h"

#include <array>

#include "game/game_road.h"
#include "game/game_run.h"

namespace vroomtap {

namespace {

// Pixels per frame; they add up to 60, so a full change from x 112 ends at 52 or 172.
constexpr std::array<int, kLaneChangeFrames> kLaneChangeMoves = {7, 3, 3, 5, 8, 8, 8, 5, 3, 3, 7};

enum class Tilt { Slight, Steep, Upright };

constexpr Tilt TiltOfFrame(int frame) {
  if (frame >= 3 && frame <= 6) return Tilt::Steep;
  if (frame == kLaneChangeFrames - 1) return Tilt::Upright;
  return Tilt::Slight;
}

}  // namespace

void GameRun::ShowSpeed() { view.speed = std::to_string(std::int64_t{speedStep} * 10); }

// One frame of a lane change; direction -1 is left, +1 right. The step counter stays
// where it is when another action interrupts, so the next change that way resumes.
void GameRun::SteerFrame(int direction, int& step, DrawList& frame) {
  playerX += direction * kLaneChangeMoves[step];
  switch (TiltOfFrame(step)) {
    case Tilt::Slight:
      frame.AddSprite(direction < 0 ? Sprite::SlightLeft : Sprite::SlightRight, playerX, kPlayerTiltY);
      break;
    case Tilt::Steep:
      frame.AddSprite(direction < 0 ? Sprite::SteepLeft : Sprite::SteepRight, playerX, kPlayerTiltY);
      break;
    case Tilt::Upright: frame.AddSprite(Sprite::Player, playerX, kGamePlayerY); break;
  }
  step += 1;
  if (step == kLaneChangeFrames) {
    step = 0;
    pendingAction = GameAction::NoAction;
  }
}

void GameRun::CarryOutPendingAction(DrawList& frame) {
  const bool moving = speedStep > 0;
  switch (pendingAction) {
    case GameAction::SpeedUp:
      speedStep += 1;
      ShowSpeed();
      pendingAction = GameAction::NoAction;
      return;
    case GameAction::SteerLeft:
      if (!moving) break;
      if (playerX < kLeftmostSteerX) {
        pendingAction = GameAction::NoAction;
      } else {
        SteerFrame(-1, steerLeftStep, frame);
      }
      return;
    case GameAction::SteerRight:
      if (!moving) break;
      if (playerX > kRightmostSteerX) {
        pendingAction = GameAction::NoAction;
      } else {
        SteerFrame(+1, steerRightStep, frame);
      }
      return;
    case GameAction::SpeedDown:
      if (!moving) break;
      speedStep -= 1;
      ShowSpeed();
      pendingAction = GameAction::NoAction;
      return;
    case GameAction::NoAction:
    case GameAction::MissedKey: break;
  }
  // Standing in the lane (a steering or slowing word at a standstill stays pending).
  if (crashState != kCrashSpinning) frame.AddSprite(Sprite::Player, playerX, kGamePlayerY);
}

}  // namespace vroomtap
