// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chase on the road beside the typing: the countdown, the player's speed from the
// typing speed, the gap to the fleeing car, the traffic and the player's dodges. One
// call is one 50 ms tick; it fills a DrawList and says which labels change.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/draw_list.h"
#include "core/random.h"
#include "practice/ghost_race.h"
#include "practice/practice_settings.h"

namespace vroomtap {

inline constexpr int kTickMs = 50;
inline constexpr int kChasePlayerY = 256;
inline constexpr int kDodgeY = 252;
inline constexpr int kRightLaneX = 95;  // the player's own lane, and the fleeing car's
inline constexpr int kLeftLaneX = 48;   // where a dodge to the left ends
inline constexpr int kFleeingCarVisibleBelow = 245;
inline constexpr int kDigitX = 111, kDigitY = 152, kDigitWidth = 46, kDigitHeight = 64;
inline constexpr int kHideCountdownTick = 80;

enum class RunOutcome { None = 0, Arrest = 1, LessonTimeOver = 2, Escape = 3 };

struct LaneCar {
  int state = 0;  // 0 inactive, 1 in the lane at x 95, 2 in the lane at x 42
  int x = 0;
  int y = 200;
};

struct OncomingCar {
  bool active = false;
  int x = 0;  // 151 or 199
  int y = 0;
};

struct ChaseState {
  int tickCount = 0;  // ticks since START, countdown included
  int runTicks = 0;   // ticks since the start signal
  bool countingDown = false;
  bool acceptKeys = false;
  bool timerEnabled = false;  // the window's tick timer runs
  // Whole milliseconds of the window's counter; never a float, so a long uptime
  // loses nothing.
  std::int64_t startTime = 0;
  std::int64_t lastTickTime = 0;
  int speedStep = 0;  // 0..10
  int distance = 0;   // gap to the fleeing car in road pixels
  int travelled = 0;  // road pixels the player's car has gone since the start signal
  // What the player's car advanced each running tick: the run's trace, for a ghost later.
  std::vector<std::uint8_t> steps;
  int ghostTravelled = 0;    // the ghost's road pixels, by its trace
  bool ghostCaught = false;  // the ghost has reached the fleeing car and stays on its tail
  int fleeingMilli = 0;      // the part of a pixel a paced fleeing car has gone on beyond distance
  bool fleeingCarVisible = false;
  int trafficCount = 0;
  std::array<LaneCar, 2> laneCars{};
  std::array<OncomingCar, 3> oncomingCars{};
  int playerX = kRightLaneX;
  int playerLane = 1;      // 1 at x 95, 0 at x 48
  int dodgeDirection = 0;  // 0 none, 1 left, 2 right
  int dodgeFrame = 0;      // 0..10
  int dodgeX = 0;
  RunOutcome runOutcome = RunOutcome::None;
};

// What a tick reads of the run besides the chase.
struct ChaseInputs {
  PlayMode playMode = PlayMode::Comprehensive;
  PracticeLevel level = PracticeLevel::ShortSentence;
  float distanceFactor = 1.0f;
  float timeFactor = 1.0f;
  int hitCount = 0;
  int missCount = 0;
  // A fleeing car at the typist's pace: its speed in thousandths of a pixel a tick and its
  // start ahead, in place of the level's (0: the level's).
  int fleeingMilliPixels = 0;
  int startingDistance = 0;
  // A ghost patrol car driving an earlier run again, by its trace (ChaseState::steps);
  // none when empty.
  std::span<const std::uint8_t> ghostSteps;
};

// What changed in a tick, for the labels.
struct ChaseTickEvents {
  bool showItemLabels = false;   // during the countdown
  bool speedEvaluated = false;   // car speed and typing speed to update
  double typingSpeed = 0;        // shown at an evaluation, keys per minute
  bool distanceChanged = false;  // the gap to show
  int countdownDigit = -1;       // 3..0 shown by both countdown labels this tick, -1 none
  bool startSignal = false;      // keys count from now on
  bool hideCountdown = false;    // tick 80
  bool ended = false;            // arrest or time limit; runOutcome says which
  bool dodgeStarted = false;     // the player's car pulls out round a lane car
};

int StartingDistance(const ChaseInputs& in);
int FleeingCarSpeed(const ChaseInputs& in);  // pixels per tick
// The running tick on which the time is up and the run ends, unless it ended before.
int TicksAllowed(const ChaseInputs& in);
// The level's fleeing car and the time allowed, for racing a ghost.
ChaseCourse ChaseCourseOf(const ChaseInputs& in);

// The player's speed step for a net typing speed (keys per minute) evaluated on running
// tick runTicks: the highest row whose threshold the speed strictly exceeds and whose
// tick minimum runTicks strictly exceeds.
int SpeedStepFor(double netKeysPerMinute, PracticeLevel level, int runTicks);

// The chase as START leaves it: countdown on, traffic cleared, player in its lane.
void ResetChase(ChaseState& c, const ChaseInputs& in);

// The frame between runs: the road where the last run left it, unscrolled, and the
// player's car in its own lane.
DrawList IdleChaseFrame();

// One tick at nowMs. Clears draw and fills it in drawing order. A tick that
// ends the run disables the timer and sets runOutcome, and still completes its frame.
ChaseTickEvents ChaseTick(ChaseState& c, const ChaseInputs& in, std::int64_t nowMs, RandomSource& rng, DrawList& draw);

}  // namespace vroomtap
