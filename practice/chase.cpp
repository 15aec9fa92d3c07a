// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/chase.h"

#include <cmath>

#include "core/countdown.h"
#include "practice/run_result.h"

namespace vroomtap {

namespace {

struct SpeedRow {
  int step;
  int thresholdKpm;  // keys per minute at level 0; each level adds 10
};

// Highest first. A row also needs more running ticks than 10 x its step, so the step can
// rise by at most one row per evaluation from the start.
// clang-format off
constexpr SpeedRow kSpeedRows[] = {
    {10, 230}, {9, 210}, {8, 180}, {7, 170}, {6, 160},
    {5, 150},  {4, 140}, {3, 110}, {2, 90},  {1, 60},
};
// clang-format on

constexpr int kLaneCarRightX = 95, kLaneCarLeftX = 42;
constexpr int kOncomingNearX = 151, kOncomingFarX = 199;
constexpr int kNewCarY = -45;
constexpr int kOffScreenY = 420;

Sprite LaneCarSprite(int i) { return i == 0 ? Sprite::LaneCar1 : Sprite::LaneCar2; }

Sprite OncomingSprite(int i) { return i == 0 ? Sprite::Oncoming1 : (i == 1 ? Sprite::Oncoming2 : Sprite::Oncoming3); }

void EvaluateSpeed(ChaseState& c, const ChaseInputs& in, ChaseTickEvents& ev) {
  const std::int64_t elapsed = c.lastTickTime - c.startTime;
  // A miss costs more at higher levels: at level index 1, 100 hits and 5 misses give 100 - 2 x 5 =
  // 90 net keys. The speed reported for display below ignores misses.
  const double netKeys = in.hitCount - static_cast<double>(LevelIndex(in.level) + 1) * in.missCount;
  c.speedStep = SpeedStepFor(KeysPerMinute(netKeys, elapsed), in.level, c.runTicks);
  ev.speedEvaluated = true;
  ev.typingSpeed = KeysPerMinute(in.hitCount, elapsed);
}

bool TimeIsUp(const ChaseState& c, const ChaseInputs& in) { return c.runTicks >= TicksAllowed(in); }

void EndRun(ChaseState& c, RunOutcome outcome, ChaseTickEvents& ev) {
  c.timerEnabled = false;
  c.runOutcome = outcome;
  ev.ended = true;
}

void Countdown(ChaseState& c, std::int64_t nowMs, ChaseTickEvents& ev, DrawList& draw) {
  if (c.tickCount > kHideCountdownTick) return;
  if (c.countingDown) {
    const int digit = CountdownDigit(c.tickCount);
    ev.countdownDigit = digit;
    draw.AddDigit(digit, kDigitX, kDigitY, kDigitWidth, kDigitHeight);
    // The clock starts here, so the countdown does not dilute the typing speed. ChaseTick has
    // already passed its own countdown test, so runTicks is still 0 on this tick and first grows
    // on the next.
    if (digit == 0) {
      c.acceptKeys = true;
      c.countingDown = false;
      c.startTime = nowMs;
      ev.startSignal = true;
    }
  }
  if (c.tickCount == kHideCountdownTick) ev.hideCountdown = true;
}

void NewLaneCar(ChaseState& c, int i, RandomSource& rng, DrawList& draw) {
  LaneCar& car = c.laneCars[i];
  if (car.state != 0 || c.laneCars[1 - i].y <= 100) return;
  car.y = kNewCarY;
  // The fleeing car drives in the right lane: traffic never appears on top of it.
  const bool right = rng.Random(2) == 0 && !c.fleeingCarVisible;
  car.x = right ? kLaneCarRightX : kLaneCarLeftX;
  car.state = right ? 1 : 2;
  draw.AddSprite(LaneCarSprite(i), car.x, car.y);
  ++c.trafficCount;
}

void NewOncomingCar(ChaseState& c, int i, RandomSource& rng, DrawList& draw) {
  OncomingCar& car = c.oncomingCars[i];
  if (car.active) return;
  car.y = kNewCarY;
  car.active = true;
  car.x = rng.Random(2) == 0 ? kOncomingFarX : kOncomingNearX;
  draw.AddSprite(OncomingSprite(i), car.x, car.y);
  ++c.trafficCount;
}

void NewTraffic(ChaseState& c, RandomSource& rng, DrawList& draw) {
  if (c.runTicks % 20 != 0 || c.trafficCount >= 4 || c.countingDown) return;
  switch (rng.Random(7)) {
    case 0:
    case 5: NewLaneCar(c, 0, rng, draw); break;
    case 1:
    case 6: NewLaneCar(c, 1, rng, draw); break;
    case 2: NewOncomingCar(c, 0, rng, draw); break;
    case 3: NewOncomingCar(c, 1, rng, draw); break;
    case 4: NewOncomingCar(c, 2, rng, draw); break;
    default: break;
  }
}

void MoveTraffic(ChaseState& c, DrawList& draw) {
  if (c.countingDown) return;
  for (int i = 0; i < 2; ++i) {
    LaneCar& car = c.laneCars[i];
    if (car.state == 0) continue;
    car.y += c.speedStep - 3;  // slower than 3 and the traffic pulls away upwards
    draw.AddSprite(LaneCarSprite(i), car.x, car.y);
    if (car.y > kOffScreenY) {
      car.state = 0;
      --c.trafficCount;
    }
  }
  for (int i = 0; i < 3; ++i) {
    OncomingCar& car = c.oncomingCars[i];
    if (!car.active) continue;
    // Drawn before it moves, unlike the lane cars, so a new car is shown at its starting y on its
    // first tick.
    draw.AddSprite(OncomingSprite(i), car.x, car.y);
    car.y += c.speedStep + 8;
    if (car.y > kOffScreenY) {
      car.active = false;
      --c.trafficCount;
    }
  }
}

void TriggerDodge(ChaseState& c) {
  for (const LaneCar& car : c.laneCars) {
    // The window is y 121 to 127, seven pixels. Lane cars come down by at most 10 - 3 = 7 per
    // tick, so none can skip it.
    if (car.y <= 120 || car.y >= 128) continue;
    if (car.state == 1 && c.playerLane == 1) {
      c.dodgeDirection = 1;
      return;
    }
    if (car.state == 2 && c.playerLane == 0) {
      c.dodgeDirection = 2;
      return;
    }
  }
}

// The ghost goes on by its trace and stands where the trace ends; once it reaches the
// fleeing car, judged as the player's arrest is, it stays on its tail.
void MoveGhost(ChaseState& c, const ChaseInputs& in) {
  if (in.ghostSteps.empty() || c.countingDown || c.ghostCaught) return;
  if (c.runTicks <= static_cast<int>(in.ghostSteps.size())) {
    c.ghostTravelled += in.ghostSteps[static_cast<size_t>(c.runTicks - 1)];
  }
  c.ghostCaught = c.distance - (c.ghostTravelled - c.travelled) <= 0;
}

// Behind the player's car, so that level with it the player's own car shows whole.
void DrawGhost(const ChaseState& c, const ChaseInputs& in, DrawList& draw) {
  if (in.ghostSteps.empty()) return;
  const int ahead = c.ghostCaught ? c.distance : c.ghostTravelled - c.travelled;
  const int y = kChasePlayerY - ahead;
  if (y < kNewCarY || y > kOffScreenY) return;
  draw.AddSprite(Sprite::Player, kRightLaneX, y, RasterOp::Translucent);
}

// A dodge: the player's own sprite, two slight frames, five steep, two slight, and the
// car settles in the other lane, 47 pixels across.
void DrawPlayer(ChaseState& c, DrawList& draw) {
  if (c.dodgeDirection == 0) {
    draw.AddSprite(Sprite::Player, c.playerX, kChasePlayerY);
    return;
  }
  const bool left = c.dodgeDirection == 1;
  const int sign = left ? -1 : 1;
  const Sprite slight = left ? Sprite::SlightLeft : Sprite::SlightRight;
  const Sprite steep = left ? Sprite::SteepLeft : Sprite::SteepRight;
  const int frame = c.dodgeFrame;
  if (frame == 0) {
    draw.AddSprite(Sprite::Player, c.playerX, kChasePlayerY);
    c.dodgeX = c.playerX;
  } else if (frame <= 2 || (frame >= 8 && frame <= 9)) {
    c.dodgeX += 3 * sign;
    draw.AddSprite(slight, c.dodgeX, kDodgeY);
  } else if (frame <= 7) {
    c.dodgeX += 7 * sign;
    draw.AddSprite(steep, c.dodgeX, kDodgeY);
  } else {
    // Frame 10. From x 95 the way left was 2 x 3 + 5 x 7 + 2 x 3 = 47, ending at 48; a dodge right
    // returns to 95. The lane changes only here, so TriggerDodge cannot reverse a dodge under way.
    c.playerX = c.dodgeX;
    draw.AddSprite(Sprite::Player, c.playerX, kChasePlayerY);
    c.dodgeDirection = 0;
    c.playerLane = left ? 0 : 1;
    c.dodgeFrame = 0;
    return;
  }
  ++c.dodgeFrame;
}

}  // namespace

int StartingDistance(const ChaseInputs& in) {
  if (in.startingDistance > 0) return in.startingDistance;
  double base = 1000;
  if (!IsLessonMode(in.playMode)) base = in.level == PracticeLevel::Word ? 3000 : 3500;
  return static_cast<int>(base * in.distanceFactor);
}

int FleeingCarSpeed(const ChaseInputs& in) {
  if (IsLessonMode(in.playMode)) return 5;
  return 5 + LevelIndex(in.level);
}

int TicksAllowed(const ChaseInputs& in) {
  const double ticks = IsLessonMode(in.playMode) ? 1120.0 : 2000.0;
  // Up once the running ticks exceed the limit, which the factors may leave a fraction.
  return static_cast<int>(std::floor(ticks * in.distanceFactor * in.timeFactor)) + 1;
}

ChaseCourse ChaseCourseOf(const ChaseInputs& in) {
  return {StartingDistance(in), FleeingCarSpeed(in), TicksAllowed(in)};
}

// Example: 165 keys per minute at level index 1 on tick 50. Row 6 needs more than 170; row 5 needs
// more than 160 but also more than 50 ticks; row 4 passes both tests, so the step is 4.
int SpeedStepFor(double netKeysPerMinute, PracticeLevel level, int runTicks) {
  for (const SpeedRow& row : kSpeedRows) {
    // Compared in keys per minute: a speed exactly at a threshold stays below that row.
    if (netKeysPerMinute > row.thresholdKpm + 10 * LevelIndex(level) && runTicks > 10 * row.step) {
      return row.step;
    }
  }
  return 0;
}

DrawList IdleChaseFrame() {
  DrawList draw;
  draw.AddSprite(Sprite::Player, kRightLaneX, kChasePlayerY);
  return draw;
}

void ResetChase(ChaseState& c, const ChaseInputs& in) {
  c.speedStep = 0;
  c.fleeingMilli = 0;
  c.runTicks = 0;
  c.tickCount = 0;
  c.countingDown = true;
  c.acceptKeys = false;
  c.trafficCount = 0;
  for (LaneCar& car : c.laneCars) {
    car.state = 0;
    car.y = 200;
  }
  for (OncomingCar& car : c.oncomingCars) car.active = false;
  c.playerLane = 1;
  c.playerX = kRightLaneX;
  c.dodgeDirection = 0;
  c.dodgeFrame = 0;
  c.fleeingCarVisible = false;
  c.distance = StartingDistance(in);
  c.travelled = 0;
  c.steps.clear();
  c.steps.reserve(static_cast<size_t>(TicksAllowed(in)));  // a tick then never allocates
  c.ghostTravelled = 0;
  c.ghostCaught = false;
  c.runOutcome = RunOutcome::None;
  c.timerEnabled = true;
}

ChaseTickEvents ChaseTick(ChaseState& c, const ChaseInputs& in, std::int64_t nowMs, RandomSource& rng, DrawList& draw) {
  ChaseTickEvents ev;
  draw.Clear();
  if (!c.countingDown) ++c.runTicks;
  c.lastTickTime = nowMs;
  ++c.tickCount;
  ev.showItemLabels = c.countingDown;
  c.fleeingCarVisible = false;

  if (c.runTicks != 0 && c.runTicks % 10 == 0) EvaluateSpeed(c, in, ev);

  draw.SetScroll(2 * c.speedStep);

  if (!c.countingDown) {
    int fleeing = FleeingCarSpeed(in);
    if (in.fleeingMilliPixels > 0) {
      c.fleeingMilli += in.fleeingMilliPixels;
      fleeing = c.fleeingMilli / 1000;
      c.fleeingMilli %= 1000;
    }
    c.distance += fleeing - c.speedStep;
    c.travelled += c.speedStep;
    c.steps.push_back(static_cast<std::uint8_t>(c.speedStep));
    ev.distanceChanged = true;
    MoveGhost(c, in);
  }
  if (c.distance < kFleeingCarVisibleBelow) {
    draw.AddSprite(Sprite::FleeingCar, kRightLaneX, 200 - c.distance);
    c.fleeingCarVisible = true;
  }

  if (c.distance <= 0) {
    EndRun(c, RunOutcome::Arrest, ev);
  } else if (TimeIsUp(c, in)) {
    EndRun(c, IsLessonMode(in.playMode) ? RunOutcome::LessonTimeOver : RunOutcome::Escape, ev);
  }

  // The rest of the frame is drawn even on the tick that ended the run.
  Countdown(c, nowMs, ev, draw);
  NewTraffic(c, rng, draw);
  MoveTraffic(c, draw);
  const bool dodging = c.dodgeDirection != 0;
  TriggerDodge(c);
  ev.dodgeStarted = !dodging && c.dodgeDirection != 0;
  DrawGhost(c, in, draw);
  DrawPlayer(c, draw);
  return ev;
}

}  // namespace vroomtap
