// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_road.h"

#include <algorithm>

#include <array>
#include <cstdlib>
#include <string>

#include "core/countdown.h"
#include "game/game_run.h"

namespace vroomtap {

namespace {

constexpr std::array<Sprite, kTrafficCount> kTrafficSprites = {Sprite::LaneCar1, Sprite::LaneCar2, Sprite::Oncoming1,
                                                               Sprite::Oncoming2, Sprite::Oncoming3};

// Lane x of a traffic car by state 1 and 2: cars 0 and 1 drive the player's way on the
// left half, cars 2 to 4 come towards him on the right half.
constexpr int kSameWayX[2] = {kOuterLeftLaneX, kInnerLeftLaneX};
constexpr int kOncomingX[2] = {kInnerRightLaneX, kOuterRightLaneX};
constexpr int kTrafficEntryY = -50;
constexpr int kTrafficExitY = 450;
constexpr int kTrafficCheckTicks = 20;

constexpr std::array<int, 5> kCollisionOrder = {0, 1, 3, 4, 2};
constexpr int kCollisionReach = 30;  // closer than this on both axes is a hit

constexpr int kFleeingCarOuterX = kOuterLeftLaneX;
constexpr int kFleeingCarInnerX = kInnerLeftLaneX;
constexpr int kFleeingCarStopY = 304;  // just above the player, at distance 0
constexpr int kDodgeReach = 100;
constexpr int kDodgeFrames = 9;
constexpr std::array<int, kDodgeFrames - 1> kDodgeMoves = {5, 3, 3, 10, 10, 10, 3, 3};
constexpr int kDodgeRiseY = 4;

constexpr int kScoreBonusTicks = 5;

bool IsSameWay(int car) { return car < 2; }

// The first ending of a tick is how the run ended; a wreck that also lets the fleeing car
// escape in the same tick is a wreck.
void NoteEnd(GameRunLog& log, GameEnd end) {
  if (log.end == GameEnd::None) log.end = end;
}

}  // namespace

// A same-way car in lane x less than 100 pixels ahead of the fleeing car. Absent cars count
// by the position they were left at.
bool GameRun::CarAheadOfFleeingCar(int x) const {
  for (int car = 0; car < 2; ++car) {
    const int gap = fleeingCarY - trafficY[car];
    if (trafficX[car] == x && gap > 0 && gap < kDodgeReach) return true;
  }
  return false;
}

// One frame of a dodge; direction -1 to the outer lane, +1 back to the inner one. The
// last frame settles the fleeing car in the other lane; it leaves the player's crash alone.
void GameRun::DodgeFrame(int direction, int& step, DrawList& frame) {
  if (step < kDodgeFrames) {
    fleeingCarX += direction * kDodgeMoves[step - 1];
    fleeingCarY -= kDodgeRiseY;
    frame.AddSprite(direction < 0 ? Sprite::FleeingCarTiltLeft : Sprite::FleeingCarTiltRight, fleeingCarX, fleeingCarY);
    step += 1;
  } else {
    fleeingCarX = direction < 0 ? kFleeingCarOuterX : kFleeingCarInnerX;
    frame.AddSprite(Sprite::FleeingCar, fleeingCarX, fleeingCarY);
    step = 0;
  }
}

// The fleeing car swerves round a car ahead of it, and is heard doing so.
void GameRun::StartDodge(int& step) {
  step = 1;
  sound.Play(SoundEffect::Dodge);
}

void GameRun::ShowEnding(GameEnd end) {
  EndDirectInputNotice();  // an ending says more
  view.messageEnd = end;
  view.messageLevel = settings.gameLevel;
  ShowMessage(GameMessage::Ending, false);
}

void GameRun::StepCountdown(DrawList& frame) {
  if (countdownActive) {
    const int digit = CountdownDigit(static_cast<int>(tickCount));
    view.countdownDigit = digit;
    if (CountdownDigitChanged(static_cast<int>(tickCount))) {
      sound.Play(digit == 0 ? SoundEffect::StartBeep : SoundEffect::CountdownBeep);
    }
    if (digit == 0) {
      countdownActive = false;
      keysEnabled = true;
      graceTicks = planGraceTicks_;
    }
    // Part of the frame, so the new road does not hide the digit.
    frame.AddDigit(digit, kCountdownBoxX, kCountdownBoxY, kCountdownBoxWidth, kCountdownBoxHeight);
  } else if (view.countdownVisible && tickCount == kCountdownHideTick) {
    view.countdownVisible = false;
    tickCount = 0;
  }
}

void GameRun::CheckEndings() {
  if (fleeingCarDistance > kEscapeDistance) {
    NoteEnd(log, GameEnd::Escaped);
    sound.Play(SoundEffect::Lost);
    ShowEnding(GameEnd::Escaped);
    Stop();
  }
  if (fleeingCarDistance < 0) {
    NoteEnd(log, GameEnd::Cleared);
    sound.Play(SoundEffect::Cleared);
    ShowEnding(GameEnd::Cleared);
    levelUpTicks = 0;
    levelAdvanceEnabled = true;
    Stop();
  }
}

void GameRun::AddTickScore() {
  score += speedStep;
  if (tickCount % kScoreBonusTicks == 0 && !countdownActive) score += settings.gameLevel;
  view.score = std::to_string(score);
}

void GameRun::SpawnTrafficCar(RandomSource& random, DrawList& frame) {
  const auto absent = [&](int car) { return trafficState[car] == 0; };
  const auto clear = [&](int car) { return trafficY[car] > 0; };
  int car;
  bool mayEnter;
  // clang-format off
  switch (random.Random(7)) {
    case 0: case 5: car = 0; mayEnter = absent(0) && clear(1); break;
    case 1: case 6: car = 1; mayEnter = absent(1) && clear(0); break;
    case 2: car = 2; mayEnter = absent(2) && clear(2) && clear(3); break;
    case 3: car = 3; mayEnter = absent(3) && clear(4) && clear(3); break;
    default: car = 4; mayEnter = absent(4) && clear(4) && clear(2); break;
  }
  // clang-format on
  if (!mayEnter) return;
  const int lane = random.Random(2);
  trafficState[car] = lane + 1;
  trafficX[car] = IsSameWay(car) ? kSameWayX[lane] : kOncomingX[lane];
  trafficY[car] = kTrafficEntryY;
  frame.AddSprite(kTrafficSprites[car], trafficX[car], trafficY[car]);
}

void GameRun::MoveTrafficCar(int car, DrawList& frame) {
  trafficY[car] += 2 * speedStep + (IsSameWay(car) ? -3 : 3);
  frame.AddSprite(kTrafficSprites[car], trafficX[car], trafficY[car]);
  if (trafficY[car] > kTrafficExitY) trafficState[car] = 0;
}

void GameRun::MoveFleeingCar(DrawList& frame) {
  fleeingCarY = kFleeingCarStopY - fleeingCarDistance / 2;
  if (dodgeLeftStep == 0 && dodgeRightStep == 0) frame.AddSprite(Sprite::FleeingCar, fleeingCarX, fleeingCarY);
  if (dodgeLeftStep == 0 && fleeingCarX == kFleeingCarInnerX && CarAheadOfFleeingCar(kFleeingCarInnerX))
    StartDodge(dodgeLeftStep);
  if (dodgeLeftStep > 0) DodgeFrame(-1, dodgeLeftStep, frame);
  if (dodgeRightStep == 0 && fleeingCarX == kFleeingCarOuterX && CarAheadOfFleeingCar(kFleeingCarOuterX))
    StartDodge(dodgeRightStep);
  if (dodgeRightStep > 0) DodgeFrame(+1, dodgeRightStep, frame);
}

void GameRun::CheckCollision() {
  for (int car : kCollisionOrder) {
    if (std::abs(kGamePlayerY - trafficY[car]) < kCollisionReach &&
        std::abs(playerX - trafficX[car]) < kCollisionReach && crashState != kCrashSpinning) {
      crashState = kCrashSpinning;
      sound.Play(SoundEffect::Crash);
      return;
    }
  }
}

void GameRun::AnimateCrash(DrawList& frame) {
  crashFrame += 1;
  if (crashFrame < kCrashFrames) {
    // Two ticks per picture, twice round; the mask whitens the car's shape, the picture
    // is then ANDed into it.
    const int picture = (crashFrame - 1) / 2 % 4;
    frame.AddSprite(static_cast<Sprite>(static_cast<int>(Sprite::SpinMask0) + picture), playerX, kPlayerTiltY,
                    RasterOp::Or);
    frame.AddSprite(static_cast<Sprite>(static_cast<int>(Sprite::Spin0) + picture), playerX, kPlayerTiltY,
                    RasterOp::And);
    return;
  }
  frame.AddSprite(Sprite::Player, playerX, kPlayerTiltY);
  if (speedStep > 0) {
    speedStep -= 1;
    ShowSpeed();
  }
  LoseScore(kCrashPenalty);
  crashCount += 1;
  view.crashesLeft = kWreckCrashes - crashCount;
  if (crashCount == kWreckCrashes) WreckCar();
  crashFrame = 0;
  crashState = 0;
}

void GameRun::WreckCar() {
  tickEnabled = false;
  NoteEnd(log, GameEnd::Wrecked);
  sound.Play(SoundEffect::Lost);
  ShowEnding(GameEnd::Wrecked);
  Stop();
}

DrawList IdleGameFrame() {
  DrawList frame;
  frame.AddSprite(Sprite::Player, kGameStartX, kGamePlayerY);
  return frame;
}

// The road as it stands: every car where the pause left it.
DrawList GameRun::StandingRoad() const {
  DrawList frame;
  for (int car = 0; car < kTrafficCount; ++car) {
    if (trafficState[car] != 0) frame.AddSprite(kTrafficSprites[car], trafficX[car], trafficY[car]);
  }
  if (fleeingCarDistance < kFleeingCarAppearDistance) frame.AddSprite(Sprite::FleeingCar, fleeingCarX, fleeingCarY);
  frame.AddSprite(Sprite::Player, playerX, kGamePlayerY);
  return frame;
}

// The countdown after a pause, the road standing, until the start signal lets the run
// go on; a pause in the opening countdown ends it with this one.
DrawList GameRun::ResumeCountdownTick(std::int64_t nowMs) {
  DrawList frame = StandingRoad();
  const int digit = pause.TickResume(nowMs);
  view.countdownDigit = digit;
  if (digit == 0) {
    sound.Play(SoundEffect::StartBeep);
    keysEnabled = true;
    if (countdownActive) {
      countdownActive = false;
      tickCount = kCountdownStartTick;
    } else {
      resumedTicks = 1;
    }
    sound.SetEngine(speedStep);
  } else if (pause.ResumeDigitChanged()) {
    sound.Play(SoundEffect::CountdownBeep);
  }
  frame.AddDigit(digit, kCountdownBoxX, kCountdownBoxY, kCountdownBoxWidth, kCountdownBoxHeight);
  return frame;
}

DrawList GameRun::Tick(std::int64_t nowMs, RandomSource& random) {
  sound.Clear();
  if (pause.state() == RunPause::State::Resuming) return ResumeCountdownTick(nowMs);
  // The ０ after a pause goes as the opening countdown's does.
  if (resumedTicks > 0 && ++resumedTicks > kCountdownHideTick - kCountdownStartTick) {
    resumedTicks = 0;
    view.countdownVisible = false;
  }
  DrawList frame;
  tickCount += 1;
  frame.SetScroll(2 * speedStep);
  // The new frame covers the message lines of the last ending or level advance; the
  // direct-input notice stays its while.
  if (directInputNoticeTicks == 0 || --directInputNoticeTicks == 0) {
    view.message1Visible = false;
    view.message2Visible = false;
  }
  StepCountdown(frame);

  if (tickCount % kTrafficCheckTicks == 0 && speedStep > 0 && random.Random(10) < settings.gameLevel + 7) {
    SpawnTrafficCar(random, frame);
  }
  for (int car = 0; car < kTrafficCount; ++car) {
    if (trafficState[car] != 0) MoveTrafficCar(car, frame);
  }
  if (fleeingCarDistance < kFleeingCarAppearDistance) MoveFleeingCar(frame);
  CarryOutPendingAction(frame);
  CheckCollision();
  if (crashState == kCrashSpinning) AnimateCrash(frame);

  // These run on after a wreck in this tick: the distance label keeps the last distance.
  if (!countdownActive) {
    const int gain = settings.gameLevel + 3 - speedStep;
    // In the grace period the fleeing car is caught up on, never lost.
    if (graceTicks > 0) {
      --graceTicks;
      fleeingCarDistance += std::min(gain, 0);
    } else {
      fleeingCarDistance += gain;
    }
  }
  view.distance = std::to_string(fleeingCarDistance);
  CheckEndings();
  AddTickScore();
  if (tickEnabled) sound.SetEngine(speedStep);
  return frame;
}

}  // namespace vroomtap
