#include "game/game_road.h"

#include <array>
#include <cstdlib>
#include <string>

#include "core/countdown.h"
#include "core/text_lookup.h"
#include "game/game_history.h"
#include "game/game_run.h"
#include "game/pending_action.h"

namespace vroomtap {

namespace {

constexpr std::array<Sprite, kTrafficCount> kTrafficSprites = {
    Sprite::LaneCar1, Sprite::LaneCar2, Sprite::Oncoming1, Sprite::Oncoming2, Sprite::Oncoming3};

// Lane x of a traffic car by state 1 and 2: cars 0 and 1 drive the player's way on the
// left half, cars 2 to 4 come towards him on the right half.
constexpr int kSameWayX[2] = {kOuterLeftLaneX, kInnerLeftLaneX};
constexpr int kOncomingX[2] = {kInnerRightLaneX, kOuterRightLaneX};
constexpr int kTrafficEntryY = -50;
constexpr int kTrafficExitY = 450;
constexpr int kTrafficCheckTicks = 20;

constexpr std::array<int, 5> kCollisionOrder = {0, 1, 3, 4, 2};
constexpr int kCollisionReach = 30;  // closer than this on both axes is a hit

constexpr int kEnemyOuterX = kOuterLeftLaneX;
constexpr int kEnemyInnerX = kInnerLeftLaneX;
constexpr int kEnemyStopY = 304;  // just above the player, at distance 0
constexpr int kDodgeReach = 100;
constexpr int kDodgeFrames = 9;
constexpr std::array<int, kDodgeFrames - 1> kDodgeMoves = {5, 3, 3, 10, 10, 10, 3, 3};
constexpr int kDodgeRiseY = 4;

constexpr int kScoreBonusTicks = 5;

bool IsSameWay(int car) { return car < 2; }

// A same-way car in lane x less than 100 pixels ahead of the enemy. Absent cars count
// by the position they were left at.
bool CarAheadOfEnemy(const GameState& s, int x) {
  for (int car = 0; car < 2; ++car) {
    const int gap = s.enemyY - s.trafficY[car];
    if (s.trafficX[car] == x && gap > 0 && gap < kDodgeReach) return true;
  }
  return false;
}

// One frame of a dodge; direction -1 to the outer lane, +1 back to the inner one. The
// last frame settles the enemy in the other lane; it leaves the player's crash alone.
void DodgeFrame(GameState& s, int direction, int& step, DrawList& frame) {
  if (step < kDodgeFrames) {
    s.enemyX += direction * kDodgeMoves[step - 1];
    s.enemyY -= kDodgeRiseY;
    frame.AddSprite(direction < 0 ? Sprite::EnemyTiltLeft : Sprite::EnemyTiltRight, s.enemyX, s.enemyY);
    step += 1;
  } else {
    s.enemyX = direction < 0 ? kEnemyOuterX : kEnemyInnerX;
    frame.AddSprite(Sprite::Enemy, s.enemyX, s.enemyY);
    step = 0;
  }
}

// The enemy swerves round a car ahead of it, and is heard doing so.
void StartDodge(GameState& s, int& step) {
  step = 1;
  s.sound.Play(SoundEffect::Dodge);
}

void ShowEnding(GameState& s, GameEnd end) {
  EndDirectInputNotice(s);  // an ending says more
  s.view.message1 = EndingText(end, s.settings.gameLevel);
  s.view.messageEnd = end;
  s.view.messageLevel = s.settings.gameLevel;
  s.view.message1Visible = true;
}

void StepCountdown(GameState& s, DrawList& frame) {
  if (s.countdownActive) {
    const int digit = CountdownDigit(static_cast<int>(s.tickCount));
    s.view.countdownDigit = digit;
    if (CountdownDigitChanged(static_cast<int>(s.tickCount))) {
      s.sound.Play(digit == 0 ? SoundEffect::StartBeep : SoundEffect::CountdownBeep);
    }
    if (digit == 0) {
      s.countdownActive = false;
      s.keysEnabled = true;
    }
    // Part of the frame, so the new road does not hide the digit.
    frame.AddDigit(digit, kCountdownBoxX, kCountdownBoxY, kCountdownBoxWidth, kCountdownBoxHeight);
  } else if (s.view.countdownVisible && s.tickCount == kCountdownHideTick) {
    s.view.countdownVisible = false;
    s.tickCount = 0;
  }
}

void CheckEndings(GameState& s) {
  if (s.enemyDistance > kEscapeDistance) {
    NoteEnd(s.log, GameEnd::Escaped);
    s.sound.Play(SoundEffect::Lost);
    ShowEnding(s, GameEnd::Escaped);
    StopGameRun(s);
  }
  if (s.enemyDistance < 0) {
    NoteEnd(s.log, GameEnd::Cleared);
    s.sound.Play(SoundEffect::Cleared);
    ShowEnding(s, GameEnd::Cleared);
    s.levelUpTicks = 0;
    s.levelAdvanceEnabled = true;
    StopGameRun(s);
  }
}

void AddTickScore(GameState& s) {
  s.score += s.speedStep;
  if (s.tickCount % kScoreBonusTicks == 0 && !s.countdownActive) s.score += s.settings.gameLevel;
  s.view.score = std::to_string(s.score);
}

}  // namespace

void SpawnTrafficCar(GameState& s, RandomSource& random, DrawList& frame) {
  const auto absent = [&](int car) { return s.trafficState[car] == 0; };
  const auto clear = [&](int car) { return s.trafficY[car] > 0; };
  int car;
  bool mayEnter;
  switch (random.Random(7)) {
    case 0: case 5: car = 0; mayEnter = absent(0) && clear(1); break;
    case 1: case 6: car = 1; mayEnter = absent(1) && clear(0); break;
    case 2: car = 2; mayEnter = absent(2) && clear(2) && clear(3); break;
    case 3: car = 3; mayEnter = absent(3) && clear(4) && clear(3); break;
    default: car = 4; mayEnter = absent(4) && clear(4) && clear(2); break;
  }
  if (!mayEnter) return;
  const int lane = random.Random(2);
  s.trafficState[car] = lane + 1;
  s.trafficX[car] = IsSameWay(car) ? kSameWayX[lane] : kOncomingX[lane];
  s.trafficY[car] = kTrafficEntryY;
  frame.AddSprite(kTrafficSprites[car], s.trafficX[car], s.trafficY[car]);
}

void MoveTrafficCar(GameState& s, int car, DrawList& frame) {
  s.trafficY[car] += 2 * s.speedStep + (IsSameWay(car) ? -3 : 3);
  frame.AddSprite(kTrafficSprites[car], s.trafficX[car], s.trafficY[car]);
  if (s.trafficY[car] > kTrafficExitY) s.trafficState[car] = 0;
}

void MoveEnemy(GameState& s, DrawList& frame) {
  s.enemyY = kEnemyStopY - s.enemyDistance / 2;
  if (s.dodgeLeftStep == 0 && s.dodgeRightStep == 0) frame.AddSprite(Sprite::Enemy, s.enemyX, s.enemyY);
  if (s.dodgeLeftStep == 0 && s.enemyX == kEnemyInnerX && CarAheadOfEnemy(s, kEnemyInnerX)) StartDodge(s, s.dodgeLeftStep);
  if (s.dodgeLeftStep > 0) DodgeFrame(s, -1, s.dodgeLeftStep, frame);
  if (s.dodgeRightStep == 0 && s.enemyX == kEnemyOuterX && CarAheadOfEnemy(s, kEnemyOuterX)) StartDodge(s, s.dodgeRightStep);
  if (s.dodgeRightStep > 0) DodgeFrame(s, +1, s.dodgeRightStep, frame);
}

void CheckCollision(GameState& s) {
  for (int car : kCollisionOrder) {
    if (std::abs(kGamePlayerY - s.trafficY[car]) < kCollisionReach &&
        std::abs(s.playerX - s.trafficX[car]) < kCollisionReach && s.crashState != kCrashSpinning) {
      s.crashState = kCrashSpinning;
      s.sound.Play(SoundEffect::Crash);
      return;
    }
  }
}

void AnimateCrash(GameState& s, DrawList& frame) {
  s.crashFrame += 1;
  if (s.crashFrame < kCrashFrames) {
    // Two ticks per picture, twice round; the mask whitens the car's shape, the picture
    // is then ANDed into it.
    const int picture = (s.crashFrame - 1) / 2 % 4;
    frame.AddSprite(static_cast<Sprite>(static_cast<int>(Sprite::SpinMask0) + picture), s.playerX, kPlayerTiltY,
                    RasterOp::Or);
    frame.AddSprite(static_cast<Sprite>(static_cast<int>(Sprite::Spin0) + picture), s.playerX, kPlayerTiltY,
                    RasterOp::And);
    return;
  }
  frame.AddSprite(Sprite::Player, s.playerX, kPlayerTiltY);
  if (s.speedStep > 0) {
    s.speedStep -= 1;
    s.view.speed = std::to_string(std::int64_t{s.speedStep} * 10);
  }
  s.score -= kCrashPenalty;
  s.crashCount += 1;
  if (s.crashCount == kWreckCrashes) WreckCar(s);
  s.crashFrame = 0;
  s.crashState = 0;
}

void WreckCar(GameState& s) {
  s.tickEnabled = false;
  NoteEnd(s.log, GameEnd::Wrecked);
  s.sound.Play(SoundEffect::Lost);
  ShowEnding(s, GameEnd::Wrecked);
  StopGameRun(s);
}

std::string EndingText(GameEnd end, int level) {
  switch (end) {
    case GameEnd::Escaped: return Tr("GameRoad", "敵に逃げ切られた････");
    case GameEnd::Cleared: return Fill(Tr("GameRoad", "LEVEL:%1  クリア!!"), {std::to_string(level)});
    case GameEnd::Wrecked: return Tr("GameRoad", "車が大破しました！");
    case GameEnd::None: break;
  }
  return {};
}

DrawList IdleGameFrame() {
  DrawList frame;
  frame.AddSprite(Sprite::Player, kGameStartX, kGamePlayerY);
  return frame;
}

DrawList StepGameTick(GameState& s, RandomSource& random) {
  DrawList frame;
  s.sound.Clear();
  s.tickCount += 1;
  frame.SetScroll(2 * s.speedStep);
  // The new frame covers the message lines of the last ending or level advance; the
  // direct-input notice stays its while.
  if (s.directInputNoticeTicks == 0 || --s.directInputNoticeTicks == 0) {
    s.view.message1Visible = false;
    s.view.message2Visible = false;
  }
  StepCountdown(s, frame);

  if (s.tickCount % kTrafficCheckTicks == 0 && s.speedStep > 0 &&
      random.Random(10) < s.settings.gameLevel + 7) {
    SpawnTrafficCar(s, random, frame);
  }
  for (int car = 0; car < kTrafficCount; ++car) {
    if (s.trafficState[car] != 0) MoveTrafficCar(s, car, frame);
  }
  if (s.enemyDistance < kEnemyAppearDistance) MoveEnemy(s, frame);
  CarryOutPendingAction(s, frame);
  CheckCollision(s);
  if (s.crashState == kCrashSpinning) AnimateCrash(s, frame);

  // These run on after a wreck in this tick: the distance label keeps the last distance.
  if (!s.countdownActive) s.enemyDistance += s.settings.gameLevel + 3 - s.speedStep;
  s.view.distance = std::to_string(s.enemyDistance);
  CheckEndings(s);
  AddTickScore(s);
  if (s.tickEnabled) s.sound.SetEngine(s.speedStep);
  return frame;
}

}  // namespace vroomtap
