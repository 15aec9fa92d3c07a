// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/chase.h"

#include <gtest/gtest.h>

#include <vector>

#include "practice_test_support.h"

namespace vroomtap {
namespace {

using testing::ScriptedRandom;

// Runs the chase tick by tick on states set up by hand and compares the state and the list of
// drawn sprites that ChaseTick leaves behind. Tests of a run in progress start from Running, then
// overwrite fields such as runTicks, distance and speedStep so that the rule under test acts at a
// known moment. ScriptedRandom fixes where new traffic appears. The same ChaseState must be passed
// from one tick to the next, since it carries the cars, the gap and the dodge.
ChaseInputs Inputs(PlayMode playMode, int level, float distanceFactor = 1, float timeFactor = 1) {
  return ChaseInputs{playMode, static_cast<PracticeLevel>(level), distanceFactor, timeFactor, 0, 0};
}

// The chase right after the start signal of the 60th tick.
ChaseState Running(const ChaseInputs& in) {
  ChaseState c;
  // The reset comes first; the fields set after it put the state past the countdown without
  // running sixty ticks.
  ResetChase(c, in);
  c.countingDown = false;
  c.acceptKeys = true;
  c.tickCount = 60;
  return c;
}

std::vector<DrawOp> Ops(const DrawList& d) { return {d.begin(), d.end()}; }

// The three zeros at the end are fields a plain sprite leaves unused; the countdown digit in the
// busy tick below fills two of them.
DrawOp SpriteAt(Sprite s, int x, int y) { return DrawOp{DrawOp::Kind::Sprite, s, RasterOp::Copy, x, y, 0, 0, 0}; }

TEST(SpeedStep, TickMinimumCapsEachEvaluation) {
  // However fast the typing, one row more per evaluation.
  const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
  for (int k = 1; k <= 12; ++k)
    EXPECT_EQ(SpeedStepFor(100000, PracticeLevel::Word, 10 * k), expected[k - 1]) << "tick " << 10 * k;
  // A burst after slow typing jumps several rows at once.
  EXPECT_EQ(SpeedStepFor(0, PracticeLevel::Word, 60), 0);
  // The function is given no earlier step, so nothing limits the jump from 0 to 6.
  EXPECT_EQ(SpeedStepFor(100000, PracticeLevel::Word, 70), 6);
}

TEST(SpeedStep, ThresholdsAreStrictAndRiseWithLevel) {
  struct Case {
    double kpm;
    int level;
    int step;
    // clang-format off
  } cases[] = {
      {60, 0, 0},  {60.001, 0, 1}, {90, 0, 1},   {110, 0, 2},  {140, 0, 3},  {150, 0, 4},
      {160, 0, 5}, {170, 0, 6},    {180, 0, 7},  {210, 0, 8},  {230, 0, 9},  {230.001, 0, 10},
      {70, 1, 0},  {70.001, 1, 1}, {240, 1, 9},  {250, 2, 9},  {250.5, 2, 10}, {-50, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(SpeedStepFor(c.kpm, static_cast<PracticeLevel>(c.level), 500), c.step) << c.kpm << " level " << c.level;
}

TEST(Chase, StartingDistance) {
  struct Case {
    PlayMode playMode;
    int level;
    float factor;
    int distance;
    // clang-format off
  } cases[] = {
      {PlayMode::Lesson, 0, 0.5f, 500},          {PlayMode::Lesson, 0, 3, 3000},
      {PlayMode::Comprehensive, 0, 1, 3000},     {PlayMode::Comprehensive, 0, 0.5f, 1500},
      {PlayMode::Comprehensive, 1, 3, 10500},    {PlayMode::Comprehensive, 2, 0.5f, 1750},
      {PlayMode::Comprehensive, 2, 2, 7000},
  };
  // clang-format on
  for (const Case& c : cases) {
    ChaseState s;
    ResetChase(s, Inputs(c.playMode, c.level, c.factor));
    // The factor scales 1000 in a lesson, 3000 in the comprehensive mode at level 0 and 3500 at
    // levels 1 and 2, so level 1 with factor 3 starts at 10500.
    EXPECT_EQ(s.distance, c.distance) << static_cast<int>(c.playMode) << "/" << c.level << " x" << c.factor;
  }
}

TEST(Chase, TimeLimitPerModeAndFactors) {
  const float distanceFactors[] = {0.5f, 1, 2, 3};
  const float timeFactors[] = {0.5f, 1, 2};
  for (PlayMode mode : {PlayMode::Lesson, PlayMode::Comprehensive}) {
    for (float df : distanceFactors) {
      for (float tf : timeFactors) {
        const ChaseInputs in = Inputs(mode, 0, df, tf);
        // Both factors multiply the limit: a lesson at 0.5 and 0.5 gets 280 ticks, the
        // comprehensive mode at 3 and 2 gets 12000. That is the longest, so the bound of 20000 in
        // the loop is reached only if the timer fails to stop.
        const int limit = static_cast<int>((mode == PlayMode::Lesson ? 1120 : 2000) * df * tf);
        ChaseState c = Running(in);
        SeededRandom rng(1);
        DrawList draw;
        std::int64_t now = 0;
        while (c.timerEnabled && c.runTicks < 20000) ChaseTick(c, in, now += 50, rng, draw);
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << " x" << df << " x" << tf);
        EXPECT_EQ(c.runTicks, limit + 1);  // still running on the limit itself
        EXPECT_EQ(c.runOutcome, mode == PlayMode::Lesson ? RunOutcome::LessonTimeOver : RunOutcome::Escape);
      }
    }
  }
}

TEST(Chase, GapFollowsTheSpeedDifference) {
  for (int level : {0, 1, 2}) {
    const ChaseInputs in = Inputs(PlayMode::Comprehensive, level);
    ChaseState c = Running(in);
    c.runTicks = 1;  // no evaluation on the next ticks
    c.speedStep = 4;
    const int before = c.distance;
    ScriptedRandom rng;
    DrawList draw;
    for (int i = 0; i < 3; ++i) ChaseTick(c, in, 100, rng, draw);
    // Each tick adds 5 plus the level and takes off the speed step: at step 4 the gap grows by 1 a
    // tick at level 0 and by 3 at level 2.
    EXPECT_EQ(c.distance, before + 3 * (5 + level - 4)) << "level " << level;
    // Three ticks went into the same list and it still holds the scroll of one, so a tick replaces
    // the value instead of adding to it.
    EXPECT_EQ(draw.Scroll(), 8);
  }
}

TEST(Chase, ArrestWhenTheGapJumpsBelowZero) {
  const ChaseInputs in = Inputs(PlayMode::Comprehensive, 0);
  ChaseState c = Running(in);
  c.runTicks = 3;
  // 4 + 5 - 10 gives -1, which passes zero without touching it; a check for exactly zero would
  // miss the arrest.
  c.distance = 4;
  c.speedStep = 10;
  ScriptedRandom rng;
  DrawList draw;
  ChaseTick(c, in, 1000, rng, draw);
  EXPECT_EQ(c.distance, -1);
  EXPECT_EQ(c.runOutcome, RunOutcome::Arrest);
  EXPECT_FALSE(c.timerEnabled);
  // The fleeing car is still drawn, below its usual place, and the frame completed.
  EXPECT_EQ(Ops(draw).front(), SpriteAt(Sprite::FleeingCar, 95, 201));
  EXPECT_EQ(Ops(draw).back(), SpriteAt(Sprite::Player, 95, 256));
}

TEST(Chase, FleeingCarOnlyWithinReach) {
  struct Case {
    int distanceBefore;  // the gap grows by 5 in the tick
    bool drawn;
    // The car stands at 200 minus the new gap: 239 grows to 244 and gives -44. One more would give
    // -45, where it is no longer drawn.
    int y;
  } cases[] = {{239, true, -44}, {240, false, 0}, {-4, true, 199}};
  for (const Case& c : cases) {
    const ChaseInputs in = Inputs(PlayMode::Lesson, 0);
    ChaseState s = Running(in);
    s.runTicks = 3;
    s.distance = c.distanceBefore;
    ScriptedRandom rng;
    DrawList draw;
    ChaseTick(s, in, 1000, rng, draw);
    EXPECT_EQ(s.fleeingCarVisible, c.drawn);
    if (c.drawn) {
      EXPECT_EQ(draw[0], SpriteAt(Sprite::FleeingCar, 95, c.y));
    }
  }
}

TEST(Chase, NewLaneCarAvoidsTheFleeingCar) {
  struct Case {
    int distance;
    // Both cases draw the same random numbers. With a gap of 1000 the new car takes the right
    // lane, x 95 and state 1; with 100 the fleeing car is in view there, so it goes left, x 42 and
    // state 2.
    int x, state;
  } cases[] = {{1000, 95, 1}, {100, 42, 2}};
  for (const Case& c : cases) {
    const ChaseInputs in = Inputs(PlayMode::Comprehensive, 1);
    ChaseState s = Running(in);
    s.runTicks = 19;
    s.distance = c.distance;
    ScriptedRandom rng({0, 0});  // lane car 1, the right lane if it is free
    DrawList draw;
    ChaseTick(s, in, 1000, rng, draw);
    EXPECT_EQ(s.laneCars[0].state, c.state);
    EXPECT_EQ(s.laneCars[0].x, c.x);
    EXPECT_EQ(s.laneCars[0].y, -45 - 3);  // appeared, then moved at speed step 0
    EXPECT_EQ(s.trafficCount, 1);
  }
}

TEST(Chase, TrafficLeavesAtTheBottom) {
  const ChaseInputs in = Inputs(PlayMode::Comprehensive, 1);
  ChaseState c = Running(in);
  c.runTicks = 1;
  c.speedStep = 10;
  // At step 10 a lane car moves down 7 a tick and an oncoming car 18. At step 0 lane cars move up
  // by 3 instead, as the dodge test below relies on.
  c.laneCars[1] = {1, 95, 410};
  c.oncomingCars[2] = {true, 151, 403};
  c.trafficCount = 2;
  ScriptedRandom rng;
  DrawList draw;
  ChaseTick(c, in, 1000, rng, draw);
  EXPECT_EQ(c.laneCars[1].state, 1);           // 417
  EXPECT_EQ(c.oncomingCars[2].active, false);  // drawn at 403, then 421
  // Index 1 because the lane car is drawn first and the fleeing car is too far off to be drawn.
  EXPECT_EQ(draw[1], SpriteAt(Sprite::Oncoming3, 151, 403));
  EXPECT_EQ(c.trafficCount, 1);
  ChaseTick(c, in, 1050, rng, draw);
  EXPECT_EQ(c.laneCars[1].state, 0);  // 424
  EXPECT_EQ(c.trafficCount, 0);
}

TEST(Chase, DodgePath) {
  struct Case {
    int carState, carX, playerLane, playerX;
    int sign;  // -1 left, +1 right, 0 no dodge
    Sprite slight, steep;
    // clang-format off
  } cases[] = {
      {1, 95, 1, 95, -1, Sprite::SlightLeft, Sprite::SteepLeft},
      {2, 42, 0, 48, +1, Sprite::SlightRight, Sprite::SteepRight},
      {2, 42, 1, 95, 0, Sprite::Player, Sprite::Player},  // traffic in the other lane
  };
  // clang-format on
  for (const Case& k : cases) {
    const ChaseInputs in = Inputs(PlayMode::Comprehensive, 1);
    ChaseState c = Running(in);
    c.runTicks = 1;
    c.playerLane = k.playerLane;
    c.playerX = k.playerX;
    c.laneCars[0] = {k.carState, k.carX, 127};  // moves up to 124 on the first tick
    c.trafficCount = 1;
    ScriptedRandom rng;
    DrawList draw;
    std::vector<DrawOp> player;
    // Eleven ticks cover one frame before the dodge, nine frames of it and one after, when the car
    // is straight again.
    for (int tick = 0; tick < 11; ++tick) {
      ChaseTick(c, in, 1000 + 50 * tick, rng, draw);
      player.push_back(Ops(draw).back());
    }
    SCOPED_TRACE(::testing::Message() << "sign " << k.sign);
    std::vector<DrawOp> expected{SpriteAt(Sprite::Player, k.playerX, 256)};
    // The steps add up to 47, the distance between the lanes at x 95 and x 48. Steps of 3 use the
    // slight sprite and steps of 7 the steep one, both drawn at y 252 instead of 256.
    const int steps[] = {3, 3, 7, 7, 7, 7, 7, 3, 3};
    int x = k.playerX;
    for (int i = 0; i < 9; ++i) {
      x += k.sign * steps[i];
      expected.push_back(k.sign == 0 ? SpriteAt(Sprite::Player, x, 256)
                                     : SpriteAt(steps[i] == 3 ? k.slight : k.steep, x, 252));
    }
    expected.push_back(SpriteAt(Sprite::Player, x, 256));
    EXPECT_EQ(player, expected);
    EXPECT_EQ(c.playerX, k.playerX + 47 * k.sign);
    EXPECT_EQ(c.playerLane, k.sign == 0 ? k.playerLane : 1 - k.playerLane);
    EXPECT_EQ(c.dodgeDirection, 0);
    EXPECT_EQ(c.dodgeFrame, 0);
  }
}

// Between runs the road stands still with the player's car where the next countdown
// starts it.
TEST(Chase, IdleFrameIsThePlayerOnAStillRoad) {
  const DrawList idle = IdleChaseFrame();
  EXPECT_EQ(idle.Scroll(), 0);
  EXPECT_EQ(Ops(idle), std::vector<DrawOp>{SpriteAt(Sprite::Player, 95, 256)});

  const ChaseInputs in = Inputs(PlayMode::Comprehensive, 1);
  ChaseState c;
  ResetChase(c, in);
  ScriptedRandom rng;
  DrawList first;
  ChaseTick(c, in, 50, rng, first);
  ASSERT_GT(first.Size(), 0);
  // The player's car is the last thing drawn in a tick, so the last entry is the one to compare
  // with the idle frame.
  EXPECT_EQ(first[first.Size() - 1], idle[0]);
}

TEST(Chase, DrawingOrderOfABusyTick) {
  // The 60th tick: the last countdown digit, the start signal and the first traffic.
  const ChaseInputs in = Inputs(PlayMode::Comprehensive, 1);
  ChaseState c;
  ResetChase(c, in);
  c.tickCount = 59;
  c.speedStep = 4;
  c.distance = 100;
  c.laneCars[1] = {1, 95, 300};
  c.oncomingCars[0] = {true, 151, 50};
  c.oncomingCars[2] = {true, 199, 10};
  c.trafficCount = 3;
  ScriptedRandom rng({0, 0});  // lane car 1, which the fleeing car keeps out of its lane
  DrawList draw;
  const ChaseTickEvents ev = ChaseTick(c, in, 3000, rng, draw);
  EXPECT_EQ(draw.Scroll(), 8);
  // clang-format off
  const std::vector<DrawOp> expected{
      SpriteAt(Sprite::FleeingCar, 95, 100),
      DrawOp{DrawOp::Kind::CountdownDigit, Sprite::Player, RasterOp::Copy, 111, 152, 46, 64, 0},
      SpriteAt(Sprite::LaneCar1, 42, -45),  // appearing
      SpriteAt(Sprite::LaneCar1, 42, -44),  // and moving with the lane
      SpriteAt(Sprite::LaneCar2, 95, 301),
      SpriteAt(Sprite::Oncoming1, 151, 50),
      SpriteAt(Sprite::Oncoming3, 199, 10),
      SpriteAt(Sprite::Player, 95, 256),
  };
  // clang-format on
  EXPECT_EQ(Ops(draw), expected);
  EXPECT_TRUE(ev.startSignal);
  EXPECT_EQ(c.startTime, 3000);
  // With the usual rule the gap would already be 102 here: 5 plus level 1, less step 4.
  EXPECT_EQ(c.distance, 100);  // the gap moves from the next tick on
  // Drawn at 50 above and moved afterwards, whereas lane cars are drawn where they have moved to.
  EXPECT_EQ(c.oncomingCars[0].y, 62);
}

}  // namespace
}  // namespace vroomtap
