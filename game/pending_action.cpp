/*
 * Applies pendingAction to the speed or the player's position and adds the player's sprite to the
 * draw list. A speed change clears the action in one call, while a lane change stays pending over
 * eleven, its progress held in steerLeftStep or steerRightStep. With nothing to carry out, the car
 * is drawn upright unless it is spinning.
 */
#include "game/pending_action.h"

#include <array>

#include "game/game_road.h"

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

void ShowSpeed(GameState& state) {
  // Widened before multiplying, so a large speedStep cannot overflow int.
  state.view.speed = std::to_string(std::int64_t{state.speedStep} * 10);
}

// One frame of a lane change; direction -1 is left, +1 right. The step counter stays
// where it is when another action interrupts, so the next change that way resumes.
void SteerFrame(GameState& state, int direction, int& step, DrawList& frame) {
  state.playerX += direction * kLaneChangeMoves[step];
  switch (TiltOfFrame(step)) {
    case Tilt::Slight:
      frame.AddSprite(direction < 0 ? Sprite::SlightLeft : Sprite::SlightRight, state.playerX, kPlayerTiltY);
      break;
    case Tilt::Steep:
      frame.AddSprite(direction < 0 ? Sprite::SteepLeft : Sprite::SteepRight, state.playerX, kPlayerTiltY);
      break;
    case Tilt::Upright:
      frame.AddSprite(Sprite::Player, state.playerX, kGamePlayerY);
      break;
  }
  step += 1;
  // The action stays pending until the eleventh frame has moved the car; the reset lets the next
  // change begin at frame 0.
  if (step == kLaneChangeFrames) {
    step = 0;
    state.pendingAction = GameAction::NoAction;
  }
}

}  // namespace

void CarryOutPendingAction(GameState& state, DrawList& frame) {
  const bool moving = state.speedStep > 0;
  switch (state.pendingAction) {
    case GameAction::SpeedUp:
      state.speedStep += 1;
      ShowSpeed(state);
      state.pendingAction = GameAction::NoAction;
      return;
    case GameAction::SteerLeft:
      if (!moving) break;
      // Tested before each frame: from 112 the eleventh starts at 59 and still passes, then at 52
      // a further change is dropped.
      if (state.playerX < kLeftmostSteerX) {
        state.pendingAction = GameAction::NoAction;
      } else {
        SteerFrame(state, -1, state.steerLeftStep, frame);
      }
      return;
    case GameAction::SteerRight:
      if (!moving) break;
      // From 172 the last frame starts at exactly 225, so the comparison has to stay strict.
      if (state.playerX > kRightmostSteerX) {
        state.pendingAction = GameAction::NoAction;
      } else {
        SteerFrame(state, +1, state.steerRightStep, frame);
      }
      return;
    case GameAction::SpeedDown:
      if (!moving) break;
      state.speedStep -= 1;
      ShowSpeed(state);
      state.pendingAction = GameAction::NoAction;
      return;
    case GameAction::NoAction:
    case GameAction::MissedKey:
      break;
  }
  // Standing in the lane (a steering or slowing word at a standstill stays pending).
  if (state.crashState != kCrashSpinning) frame.AddSprite(Sprite::Player, state.playerX, kGamePlayerY);
}

}  // namespace vroomtap
