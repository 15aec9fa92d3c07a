// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "core/text_lookup.h"
#include "game/game_menus.h"
#include "game/game_road.h"
#include "game/game_run.h"
#include "game/pending_action.h"
#include "game_fixture.h"

namespace vroomtap::testing {
namespace {

// Builds the whole operation a frame is compared with, so position and raster operation must match
// too. The last three fields stay 0 for a sprite; the countdown digit fills them, with its digit
// last.
DrawOp SpriteOp(Sprite s, int x, int y, RasterOp op = RasterOp::Copy) {
  return DrawOp{DrawOp::Kind::Sprite, s, op, x, y, 0, 0, 0};
}

// Looks for the picture anywhere in the frame, whatever its position or raster operation, for
// tests that care only whether it is drawn.
bool Draws(const DrawList& frame, Sprite s) {
  for (const DrawOp& op : frame) {
    if (op.kind == DrawOp::Kind::Sprite && op.sprite == s) return true;
  }
  return false;
}

// A running game past its countdown, at the given level, with no traffic entering unless
// a test queues it.
GameHarness Running(int level = 1) {
  GameHarness h;
  // The level comes before the start because the starting distance is taken from it: 2000, 3000 or
  // 4000 for levels 1 to 3.
  h.run.SetLevel(level);
  h.StartRunning();
  // At level 3 the fixed 9 is below 10, so a moving run at that level does let traffic in on a
  // twentieth tick.
  h.random.Fix(10, 9);  // the traffic roll: never below level + 7 at levels 1 and 2
  return h;
}

TEST(GameTick, CountdownThenKeysThenTheDigitGoes) {
  GameHarness h;
  h.Start();
  for (int tick = 1; tick <= 60; ++tick) {
    const DrawList frame = h.Tick();
    // Twenty ticks for each of 3, 2 and 1; the 0 is first drawn at tick 60, the tick that also
    // turns the keys on.
    const int digit = tick < 20 ? 3 : tick < 40 ? 2 : tick < 60 ? 1 : 0;
    ASSERT_GE(frame.Size(), 1);
    EXPECT_EQ(frame[0], (DrawOp{DrawOp::Kind::CountdownDigit, Sprite::Player, RasterOp::Copy, 128, 152, 44, 64, digit}))
        << tick;
    EXPECT_EQ(h.run.view.countdownDigit, digit) << tick;
    EXPECT_EQ(h.run.keysEnabled, tick == 60) << tick;
    EXPECT_EQ(h.run.countdownActive, tick < 60) << tick;
    // The fleeing car pulls away and the score counts only once the countdown is over.
    EXPECT_EQ(h.run.fleeingCarDistance, tick < 60 ? 2000 : 2004) << tick;
    // Tick 60 is a full tick of the road: at a standstill the gap grows by level + 3 = 4, and the
    // score gets the level's bonus of 1 for a fifth tick.
    EXPECT_EQ(h.run.score, tick < 60 ? 0 : 1) << tick;
  }
  // The digit is no longer in the frame, yet the view keeps it marked visible until tick 75, when
  // the tick count goes back to 0.
  for (int tick = 61; tick < 75; ++tick) {
    const DrawList frame = h.Tick();
    EXPECT_EQ(frame[0].kind, DrawOp::Kind::Sprite) << tick;
    EXPECT_TRUE(h.run.view.countdownVisible) << tick;
  }
  h.Tick();
  EXPECT_FALSE(h.run.view.countdownVisible);
  EXPECT_EQ(h.run.tickCount, 0);
  // Goes past 75 a second time, where a restart that did not depend on the countdown would show.
  for (int i = 0; i < 80; ++i) h.Tick();
  EXPECT_EQ(h.run.tickCount, 80) << "the count restarts only once";
}

TEST(GameTick, ScoreScrollAndDistancePerTick) {
  GameHarness h = Running(2);
  ASSERT_EQ(h.run.score, 2);  // tick 60 is a fifth tick
  h.run.speedStep = 3;
  for (int tick = 61; tick <= 75; ++tick) {
    const DrawList frame = h.Tick();
    // The road scrolls two pixels for each speed step.
    EXPECT_EQ(frame.Scroll(), 6);
  }
  // 15 ticks of 3, and the level bonus at ticks 65, 70 and 75 (where the count restarts).
  EXPECT_EQ(h.run.score, 2 + 45 + 3 * 2);
  EXPECT_EQ(h.run.view.score, "53");
  // 3000 at the start of level 2 and 5 more from tick 60. Each tick then adds level + 3 - speed
  // step = 2, so 15 ticks end at 3035.
  EXPECT_EQ(h.run.fleeingCarDistance, 3005 + 15 * (2 + 3 - 3));
  EXPECT_EQ(h.run.view.distance, std::to_string(h.run.fleeingCarDistance));

  h.run.speedStep = 30;  // no cap on the scroll: the renderer wraps the entering strip
  EXPECT_EQ(h.Tick().Scroll(), 60);
}

TEST(GameTick, MissesTakeTheScoreDownToZeroAndNoFurther) {
  GameHarness h = Running();
  h.run.score = 150;
  h.Type("q");
  // The penalty is taken when the key is typed; no tick is needed for it.
  EXPECT_EQ(h.run.score, 150 - kMissPenalty);
  h.Type("q");
  EXPECT_EQ(h.run.score, 0);
  h.Tick();
  EXPECT_EQ(h.run.view.score, "0");
}

TEST(GameTick, TrafficCheckEveryTwentiethTickByLevel) {
  struct Case {
    int level, roll;
    bool enters;
  };
  // A car enters when the roll is below level + 7. Level 1 lets in a 7 but not an 8, level 2 an 8
  // but not a 9, and level 3 a 9, since the limit there is 10.
  const Case cases[] = {{1, 7, true}, {1, 8, false}, {2, 8, true}, {2, 9, false}, {3, 9, true}};
  for (const Case& c : cases) {
    GameHarness h = Running(c.level);
    h.run.speedStep = 1;
    // Set so that the next two ticks are the nineteenth and the twentieth, one on each side of the
    // check.
    h.run.tickCount = 18;
    h.Tick();  // 19: no check
    // Taken in the order roll, car, lane: car 0 in its inner lane, at x 104. Queued after the
    // nineteenth tick, so that the twentieth is the one to use them.
    h.random.Queue({c.roll, 0, 1});
    h.Tick();
    EXPECT_EQ(h.run.trafficState[0] != 0, c.enters) << c.level << " " << c.roll;
    if (c.enters) {
      EXPECT_EQ(h.run.trafficX[0], 104);
      EXPECT_EQ(h.run.trafficY[0], -50 + 2 - 3);  // entered and moved in the same tick
    }
  }
  GameHarness still = Running(3);
  still.run.tickCount = 19;
  // A roll of 0 would let a car in at any level, so the standing speed is what keeps the road
  // empty here.
  still.random.Queue({0, 0, 1});
  still.Tick();
  EXPECT_EQ(still.run.trafficState[0], 0) << "no traffic at a standstill";
}

TEST(SpawnTrafficCar, ChoosesCarAndLaneWhenTheWayIsClear) {
  // car and lane are the two random numbers drawn, not the outcome: 5 and 6 stand for cars 0 and 1
  // as well. Lane 0 is x 48 for cars 0 and 1 and x 168 for cars 2 to 4; lane 1 is x 104 and x 224.
  struct Case {
    const char* what;
    int car, lane;
    std::array<int, 5> state, y;
    int enters;  // the car that enters, or -1
    int x;
  };
  // A y of 100 is far enough down the road to let another car in. The blocking cases give the car
  // that must be clear a y of 0 or less, with its state left at 0: the position counts even for an
  // absent car.
  const std::array<int, 5> none{}, clear{100, 100, 100, 100, 100};
  // clang-format off
  const Case cases[] = {
      {"car 0 outer", 0, 0, none, clear, 0, 48},
      {"car 0 inner", 5, 1, none, clear, 0, 104},
      {"car 1", 6, 0, none, clear, 1, 48},
      {"car 1 inner", 1, 1, none, clear, 1, 104},
      {"car 2", 2, 1, none, clear, 2, 224},
      {"car 3", 3, 0, none, clear, 3, 168},
      {"car 4", 4, 1, none, clear, 4, 224},
      {"car 0 present", 0, 0, {1, 0, 0, 0, 0}, clear, -1, 0},
      {"car 1 not clear of the top", 0, 0, none, {100, 0, 100, 100, 100}, -1, 0},
      {"car 0 not clear", 1, 0, none, {-3, 100, 100, 100, 100}, -1, 0},
      {"car 2 waits for car 3", 2, 0, none, {100, 100, 100, -10, 100}, -1, 0},
      {"car 3 waits for car 4", 3, 0, none, {100, 100, 100, 100, 0}, -1, 0},
      {"car 4 waits for car 2", 4, 0, none, {100, 100, -50, 100, 100}, -1, 0},
  };
  // clang-format on
  const Sprite pictures[] = {Sprite::LaneCar1, Sprite::LaneCar2, Sprite::Oncoming1, Sprite::Oncoming2,
                             Sprite::Oncoming3};
  for (const Case& c : cases) {
    GameRun s;
    s.trafficState = c.state;
    s.trafficY = c.y;
    ScriptedRandom random;
    // No traffic roll comes first here: that belongs to the tick, and SpawnTrafficCar draws just
    // the car and the lane.
    random.Queue({c.car, c.lane});
    DrawList frame;
    s.SpawnTrafficCar(random, frame);
    if (c.enters < 0) {
      // A refused entry leaves the states as they were and draws nothing; it does not try another
      // car instead.
      EXPECT_EQ(s.trafficState, c.state) << c.what;
      EXPECT_EQ(frame.Size(), 0) << c.what;
      continue;
    }
    // The state holds the lane plus one, so that 0 is left to mean an absent car.
    EXPECT_EQ(s.trafficState[c.enters], c.lane + 1) << c.what;
    EXPECT_EQ(s.trafficX[c.enters], c.x) << c.what;
    EXPECT_EQ(s.trafficY[c.enters], -50) << c.what;
    ASSERT_EQ(frame.Size(), 1) << c.what;
    EXPECT_EQ(frame[0], SpriteOp(pictures[c.enters], c.x, -50)) << c.what;
  }
}

TEST(MoveTrafficCar, SameWaySlowerOncomingFasterAndLeavingAtTheBottom) {
  GameRun s;
  s.trafficState = {1, 1, 2, 2, 2};
  s.trafficX = {48, 104, 168, 224, 224};
  s.trafficY = {100, 449, 100, 440, 10};
  // Cars 0 and 1 move by 2 * speed step - 3 and cars 2 to 4 by 2 * speed step + 3. At step 0 that
  // is -3 and +3, at step 4 it is +5 and +11.
  s.speedStep = 0;
  DrawList frame;
  s.MoveTrafficCar(0, frame);
  s.MoveTrafficCar(2, frame);
  EXPECT_EQ(s.trafficY[0], 97);  // at a standstill it drives away up the screen
  EXPECT_EQ(s.trafficY[2], 103);
  s.speedStep = 4;
  s.MoveTrafficCar(1, frame);
  s.MoveTrafficCar(3, frame);
  // 449 + 5 = 454 is past the bottom, so the state is cleared; car 3 goes the same way at 440 + 11
  // = 451.
  EXPECT_EQ(s.trafficY[1], 454);
  EXPECT_EQ(s.trafficState[1], 0);
  EXPECT_EQ(s.trafficY[3], 451);
  EXPECT_EQ(s.trafficState[3], 0);
  // One operation for each call, in the order of the calls: cars 0, 2, 1, 3. So frame[2] is car 1
  // and frame[3] is car 3.
  ASSERT_EQ(frame.Size(), 4);
  EXPECT_EQ(frame[2], SpriteOp(Sprite::LaneCar2, 104, 454));  // drawn on its way out
  EXPECT_EQ(frame[3], SpriteOp(Sprite::Oncoming2, 224, 451));
}

// Runs the pending action until it changes; returns the frames drawn.
std::vector<DrawOp> Steer(GameRun& s, GameAction action) {
  s.pendingAction = action;
  std::vector<DrawOp> ops;
  // A lane change takes eleven frames at most. The limit of 20 ends the loop for an action that
  // waits instead of finishing, such as steering at a standstill.
  for (int i = 0; i < 20 && s.pendingAction == action; ++i) {
    DrawList frame;
    s.CarryOutPendingAction(frame);
    ops.insert(ops.end(), frame.begin(), frame.end());
  }
  return ops;
}

TEST(LaneChange, ElevenFramesToTheNextLane) {
  GameRun s;
  // Steering waits while the car stands still, so each lane change test needs some speed first.
  s.speedStep = 1;
  const std::vector<DrawOp> left = Steer(s, GameAction::SteerLeft);
  // clang-format off
  const std::vector<DrawOp> expected = {
      SpriteOp(Sprite::SlightLeft, 105, 340), SpriteOp(Sprite::SlightLeft, 102, 340),
      SpriteOp(Sprite::SlightLeft, 99, 340),  SpriteOp(Sprite::SteepLeft, 94, 340),
      SpriteOp(Sprite::SteepLeft, 86, 340),   SpriteOp(Sprite::SteepLeft, 78, 340),
      SpriteOp(Sprite::SteepLeft, 70, 340),   SpriteOp(Sprite::SlightLeft, 65, 340),
      SpriteOp(Sprite::SlightLeft, 62, 340),  SpriteOp(Sprite::SlightLeft, 59, 340),
      SpriteOp(Sprite::Player, 52, 344)};
  // clang-format on
  EXPECT_EQ(left, expected);
  EXPECT_EQ(s.pendingAction, GameAction::NoAction);
  EXPECT_EQ(s.steerLeftStep, 0);

  // The same steps the other way: 7, 3, 3, 5, 8, 8, 8, 5, 3, 3 and 7 pixels, 60 in all, from 52
  // back to 112. The fifth frame is at 52 + 26 = 78.
  const std::vector<DrawOp> right = Steer(s, GameAction::SteerRight);
  ASSERT_EQ(right.size(), 11u);
  EXPECT_EQ(right[0], SpriteOp(Sprite::SlightRight, 59, 340));
  EXPECT_EQ(right[4], SpriteOp(Sprite::SteepRight, 78, 340));
  EXPECT_EQ(right[10], SpriteOp(Sprite::Player, 112, 344));
}

TEST(LaneChange, TheRoadEdgesRefuseAChangeAtItsFirstFrame) {
  GameRun s;
  s.speedStep = 1;
  Steer(s, GameAction::SteerLeft);
  EXPECT_EQ(s.playerX, 52);
  // Steer stops after one call because the refusal clears the action at once. An empty result
  // therefore means a frame without the player's car, not that nothing was run.
  EXPECT_TRUE(Steer(s, GameAction::SteerLeft).empty()) << "refused, and the car not drawn";
  EXPECT_EQ(s.playerX, 52);
  EXPECT_EQ(s.pendingAction, GameAction::NoAction);

  // From the left edge the lanes lie 60 pixels apart; 232 is the last, and a further change to the
  // right is refused like the one on the left.
  const int lanes[] = {112, 172, 232};
  for (int x : lanes) {
    Steer(s, GameAction::SteerRight);
    EXPECT_EQ(s.playerX, x);
  }
  EXPECT_TRUE(Steer(s, GameAction::SteerRight).empty());
  EXPECT_EQ(s.playerX, 232);
  EXPECT_EQ(s.pendingAction, GameAction::NoAction);
}

TEST(LaneChange, AnInterruptedChangeIsFinishedByTheNextOne) {
  GameRun s;
  s.speedStep = 2;
  s.pendingAction = GameAction::SteerRight;
  for (int i = 0; i < 4; ++i) {
    DrawList frame;
    s.CarryOutPendingAction(frame);
  }
  // The first four steps to the right: 112 + 7 + 3 + 3 + 5.
  ASSERT_EQ(s.playerX, 130);
  // Another action takes the place of the steering before it is done. The car is drawn straight
  // where it stands, and the step counter must survive, or the next change would start over and
  // end between lanes.
  s.pendingAction = GameAction::MissedKey;
  DrawList between;
  s.CarryOutPendingAction(between);
  ASSERT_EQ(between.Size(), 1);
  EXPECT_EQ(between[0], SpriteOp(Sprite::Player, 130, 344));  // stands between lanes
  EXPECT_EQ(s.steerRightStep, 4);

  // The remaining 11 - 4 frames, which bring the car to the lane first aimed for, 172, and not a
  // full 60 pixels on from 130.
  EXPECT_EQ(Steer(s, GameAction::SteerRight).size(), 7u);
  EXPECT_EQ(s.playerX, 172);
  EXPECT_EQ(s.steerRightStep, 0);
}

TEST(PendingAction, SpeedChangesAndWhatWaitsAtAStandstill) {
  GameRun s;
  // With speed step 0 these three stay pending instead of being dropped, and the car is drawn
  // standing in each frame meanwhile.
  const GameAction waiting[] = {GameAction::SteerLeft, GameAction::SteerRight, GameAction::SpeedDown};
  for (GameAction a : waiting) {
    s.pendingAction = a;
    DrawList frame;
    s.CarryOutPendingAction(frame);
    EXPECT_EQ(s.pendingAction, a);
    EXPECT_EQ(s.playerX, 112);
    ASSERT_EQ(frame.Size(), 1);
    EXPECT_EQ(frame[0], SpriteOp(Sprite::Player, 112, 344));
  }

  s.pendingAction = GameAction::SpeedUp;
  DrawList up;
  s.CarryOutPendingAction(up);
  EXPECT_EQ(s.speedStep, 1);
  EXPECT_EQ(s.view.speed, "10");
  EXPECT_EQ(s.pendingAction, GameAction::NoAction);
  // The frame that carries out a change of speed does not draw the player's car; the same holds
  // for slowing down below.
  EXPECT_EQ(up.Size(), 0);

  s.speedStep = 5;
  s.pendingAction = GameAction::SpeedDown;
  DrawList down;
  s.CarryOutPendingAction(down);
  EXPECT_EQ(s.speedStep, 4);
  EXPECT_EQ(s.view.speed, "40");
  EXPECT_EQ(down.Size(), 0);

  s.crashState = kCrashSpinning;  // the spin replaces the standing car
  s.pendingAction = GameAction::NoAction;
  DrawList spinning;
  s.CarryOutPendingAction(spinning);
  EXPECT_EQ(spinning.Size(), 0);
}

TEST(CheckCollision, OnlyWithin29PixelsOnBothAxes) {
  struct Case {
    int carX, carY, playerX;
    bool hits;
  };
  // clang-format off
  const Case cases[] = {
      {104, 344, 112, true}, {104, 315, 112, true}, {104, 373, 112, true}, {104, 314, 112, false},
      {104, 374, 112, false}, {83, 344, 112, true}, {82, 344, 112, false}, {141, 344, 112, true},
      {142, 344, 112, false}, {48, 344, 112, false},   // neighbouring lane
      {168, 344, 172 - 60, false},                      // across the centre line
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each position is tried with each of the five cars. The states stay 0 throughout, so the
    // check goes by position alone, and a car that has left must not keep coordinates near the
    // player. The limits are 112 - 29 = 83 and 112 + 29 = 141 across, 344 - 29 = 315 and 344 + 29
    // = 373 down.
    for (int car = 0; car < 5; ++car) {
      GameRun s;
      s.playerX = c.playerX;
      s.trafficX[car] = c.carX;
      s.trafficY[car] = c.carY;  // absent or present alike
      s.CheckCollision();
      EXPECT_EQ(s.crashState == kCrashSpinning, c.hits) << c.carX << "," << c.carY << " car " << car;
    }
  }
}

TEST(Crash, SixteenSpinFramesThenThePenalty) {
  GameRun s;
  s.playerX = 172;
  s.speedStep = 3;
  s.score = 1000;
  s.crashState = kCrashSpinning;
  const int pictures[] = {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3};
  // Each of the four pictures lasts two frames, and the four are gone through twice.
  for (int f = 0; f < 16; ++f) {
    DrawList frame;
    s.AnimateCrash(frame);
    // Relies on the four masks, and likewise the four spin pictures, having consecutive values in
    // Sprite.
    const auto mask = static_cast<Sprite>(static_cast<int>(Sprite::SpinMask0) + pictures[f]);
    const auto picture = static_cast<Sprite>(static_cast<int>(Sprite::Spin0) + pictures[f]);
    ASSERT_EQ(frame.Size(), 2);
    // The mask has to go down before the picture: Or followed by And gives a different result from
    // the reverse.
    EXPECT_EQ(frame[0], SpriteOp(mask, 172, 340, RasterOp::Or)) << f + 1;
    EXPECT_EQ(frame[1], SpriteOp(picture, 172, 340, RasterOp::And)) << f + 1;
  }
  EXPECT_EQ(s.score, 1000);
  DrawList last;
  // The seventeenth call draws the plain car, still at the spin's y of 340, and settles the crash:
  // score, speed and crash count change here and not at the collision.
  s.AnimateCrash(last);
  ASSERT_EQ(last.Size(), 1);
  EXPECT_EQ(last[0], SpriteOp(Sprite::Player, 172, 340));
  EXPECT_EQ(s.score, 500);
  EXPECT_EQ(s.speedStep, 2);
  EXPECT_EQ(s.view.speed, "20");
  EXPECT_EQ(s.crashCount, 1);
  EXPECT_EQ(s.crashState, 0);
  EXPECT_EQ(s.crashFrame, 0);
}

TEST(Crash, ACollisionStartsTheSpinInItsOwnTick) {
  GameHarness h = Running();
  // 8 pixels across and 4 down from the player, well within the 29. Its state is 0, so it is
  // neither moved nor drawn and adds nothing to the frame.
  h.run.trafficX[0] = 104;  // an absent car left in the player's lane
  h.run.trafficY[0] = 340;
  const DrawList hit = h.Tick();
  EXPECT_EQ(h.run.crashState, kCrashSpinning);
  EXPECT_EQ(h.run.crashFrame, 1);
  // The standing car was drawn before the collision was found; the spin goes over it.
  ASSERT_EQ(hit.Size(), 3);
  EXPECT_EQ(hit[0], SpriteOp(Sprite::Player, 112, 344));
  EXPECT_EQ(hit[1], SpriteOp(Sprite::SpinMask0, 112, 340, RasterOp::Or));
  EXPECT_EQ(hit[2], SpriteOp(Sprite::Spin0, 112, 340, RasterOp::And));

  const DrawList next = h.Tick();
  // From the second spin tick on, the spin is known before the car is drawn, so the standing car
  // is left out.
  EXPECT_FALSE(Draws(next, Sprite::Player));
  EXPECT_EQ(h.run.crashFrame, 2);
}

TEST(Crash, TheSixthFinishedSpinWrecksTheCar) {
  for (int before = 4; before <= 5; ++before) {
    GameHarness h = Running();
    h.run.crashCount = before;
    h.run.crashState = kCrashSpinning;
    // All sixteen spin frames are done, so the next tick is the one that settles the crash.
    h.run.crashFrame = 16;
    h.run.speedStep = 2;
    h.run.fleeingCarDistance = 1500;
    // Keeps the tick off a multiple of five, so that no level bonus gets into the score.
    h.run.tickCount = 1;
    h.run.score = 0;
    h.Tick();
    const bool wrecked = before == 5;
    EXPECT_EQ(h.run.tickEnabled, !wrecked);
    EXPECT_EQ(h.run.keysEnabled, !wrecked);
    EXPECT_EQ(h.run.view.message1Visible, wrecked);
    if (wrecked) {
      EXPECT_EQ(GameMessageText(h.run.view).upper, "車が大破しました！");
      EXPECT_EQ(h.run.Phase(), RunPhase::Idle);
    }
    EXPECT_EQ(h.run.score, 0 + 1);  // the spin's penalty takes the score to 0, not below; then this tick's speed
    // With four crashes before, one is left and the run goes on; with five, none is left and this
    // tick ends it.
    EXPECT_EQ(h.run.view.crashesLeft, 6 - (before + 1));
    // The penalty has already taken the speed step from 2 to 1 when the distance is moved, hence 1
    // + 3 - 1 = 3 and not 2.
    EXPECT_EQ(h.run.fleeingCarDistance, 1500 + 4 - 1);
    EXPECT_EQ(h.run.view.distance, "1503");  // the final distance even after the wreck
  }
}

// The first ten seconds after the start signal the fleeing car is caught up on, never lost: an
// idle learner's level 1 game is not over in 12.5 s; after the grace it pulls away again.
TEST(Endings, TheGracePeriodHoldsTheFleeingCarAtItsStart) {
  GameHarness h;
  h.graceTicks = kGraceTicks;
  h.StartRunning();
  const int start = h.run.fleeingCarDistance;
  ASSERT_GT(h.run.graceTicks, kGraceTicks - 60);  // begun with the start signal, in the countdown's ticks
  // Counts down from what the run has left, not from kGraceTicks, since the grace has already
  // begun by the time StartRunning returns.
  for (int left = h.run.graceTicks; left > 0; --left) h.Tick();
  EXPECT_EQ(h.run.fleeingCarDistance, start);
  EXPECT_TRUE(h.run.tickEnabled);
  h.Tick();
  EXPECT_EQ(h.run.fleeingCarDistance, start + 4);  // level 1 standing: 1 + 3 a tick
  // Typing in the grace period still closes the gap.
  GameHarness typing;
  typing.graceTicks = kGraceTicks;
  typing.StartRunning();
  // Speed step 6 outruns level 1: 1 + 3 - 6 = -2 a tick. The grace holds back a growing gap but
  // lets a closing one through.
  typing.run.speedStep = 6;
  typing.Tick();
  EXPECT_LT(typing.run.fleeingCarDistance, start);
}

TEST(Endings, EscapeAndClearWithTheirMessages) {
  // The distance is what the run has before its last tick. Standing, 6997 becomes 7001 and escapes
  // while 7000 goes on; at step 10, 3 becomes -3 and clears while 6 becomes 0 and goes on. Both
  // limits have to be passed, not just reached.
  struct Case {
    int distance, speed;
    const char* message;  // nullptr: the run goes on
  };
  // clang-format off
  const Case cases[] = {
      {6997, 0, "敵に逃げ切られた････"}, {6996, 0, nullptr},
      {3, 10, "LEVEL:1  クリア!!"},     {6, 10, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    GameHarness h = Running();
    h.run.fleeingCarDistance = c.distance;
    h.run.speedStep = c.speed;
    h.run.tickCount = 1;
    h.run.score = 0;
    h.Tick();
    EXPECT_EQ(h.run.tickEnabled, c.message == nullptr) << c.distance;
    EXPECT_EQ(h.run.score, c.speed) << "the stopping tick scores too";
    if (c.message) {
      EXPECT_EQ(GameMessageText(h.run.view).upper, c.message);
      EXPECT_TRUE(h.run.view.message1Visible);
      EXPECT_EQ(h.run.view.distance, "0");
      // The two cleared and escaped rows differ in speed, so a speed above 0 marks the clear, the
      // one ending that leads on to another level.
      EXPECT_EQ(h.run.levelAdvanceEnabled, c.speed > 0);
    }
  }
}

// A change of language tells the ending on show again, at the level it was reached, and
// the direct-input notice in the same way.
TEST(Endings, AreToldAgainInAnotherLanguage) {
  GameHarness h = Running(2);
  h.run.fleeingCarDistance = 3;
  h.run.speedStep = 10;
  h.run.tickCount = 1;
  h.Tick();
  ASSERT_EQ(GameMessageText(h.run.view).upper, "LEVEL:2  クリア!!");
  // Makes the current level differ from the one cleared, so a text built from the settings would
  // come out as 3.
  h.run.settings.gameLevel = 3;  // the next level, chosen after the clear
  // The lookup gets the text with its %1 still in place, so the level must be filled in after the
  // translation.
  InstallTextLookup([](const char*, const char* source) -> const char* {
    return std::string_view(source) == "LEVEL:%1  クリア!!" ? "LEVEL %1 CLEAR" : source;
  });
  // Copied while the lookup is installed; it is then taken out before the checks, so that the
  // tests after this one get the source texts again.
  const std::string retold = GameMessageText(h.run.view).upper;
  InstallTextLookup(nullptr);
  EXPECT_EQ(retold, "LEVEL 2 CLEAR");
  EXPECT_TRUE(h.run.view.message1Visible);
}

TEST(Endings, LevelOneAtSpeedTenClosesSixPerTick) {
  GameHarness h = Running();
  ASSERT_EQ(h.run.fleeingCarDistance, 2004);
  h.run.speedStep = 10;
  int ticks = 0, firstFleeingCarTick = 0;
  // The limit on the ticks lets the test fail on the count, instead of hanging, if the run does
  // not end.
  while (h.run.tickEnabled && ticks < 1000) {
    // The fleeing car is drawn from the distance the tick begins with, so that value is kept for
    // the checks below.
    const int before = h.run.fleeingCarDistance;
    const DrawList frame = h.Tick();
    ++ticks;
    if (!firstFleeingCarTick && Draws(frame, Sprite::FleeingCar)) {
      firstFleeingCarTick = ticks;
      EXPECT_LT(before, 700);
      // One tick earlier the distance was still 700 or more, so this is the first tick that could
      // show the car. It begins at 696, which puts the car at y 304 - 348 = -44, still partly
      // above the screen's top edge.
      EXPECT_GE(before + 6, 700);
      EXPECT_EQ(h.run.fleeingCarY, 304 - before / 2);
    }
  }
  // After 334 ticks the distance is exactly 0, which does not clear yet; one more is needed.
  EXPECT_EQ(ticks, 335);  // 2004 - 6 * 335 = -6
  EXPECT_EQ(h.run.fleeingCarDistance, -6);
  EXPECT_EQ(GameMessageText(h.run.view).upper, "LEVEL:1  クリア!!");
  EXPECT_EQ(firstFleeingCarTick, 219);  // it starts at 2004 - 6 * 218 = 696
}

TEST(LevelAdvance, TwoTimerTicksAfterAClear) {
  GameHarness h = Running();
  h.run.fleeingCarDistance = 0;
  // 1 + 3 - 5 takes the distance from 0 to -1, just enough to clear.
  h.run.speedStep = 5;
  h.Tick();
  ASSERT_TRUE(h.run.levelAdvanceEnabled);

  // The first call only lets time pass; the second raises the level and switches the advance off,
  // so the third, further down, does nothing.
  h.run.StepLevelAdvance();
  EXPECT_EQ(h.run.settings.gameLevel, 1);
  h.run.StepLevelAdvance();
  EXPECT_EQ(h.run.settings.gameLevel, 2);
  EXPECT_EQ(h.run.view.level, "２");
  EXPECT_EQ(GameMessageText(h.run.view).upper, "     LEVEL:2");
  EXPECT_EQ(GameMessageText(h.run.view).lower, "PUSH START BUTTON");
  EXPECT_TRUE(h.run.view.message1Visible && h.run.view.message2Visible);
  EXPECT_FALSE(h.run.levelAdvanceEnabled);
  EXPECT_EQ(h.run.Menus().gameLevel, 2);
  h.run.StepLevelAdvance();
  EXPECT_EQ(h.run.settings.gameLevel, 2);

  h.Start();
  EXPECT_EQ(h.run.fleeingCarDistance, 3000);
}

TEST(LevelAdvance, ClearingTheHighestLevelStaysThere) {
  GameHarness h = Running(3);
  h.run.fleeingCarDistance = 0;
  // Level 3 gains 6 a tick standing, so it takes step 7 to get the distance below 0.
  h.run.speedStep = 7;
  h.Tick();
  EXPECT_EQ(GameMessageText(h.run.view).upper, "LEVEL:3  クリア!!");
  h.run.StepLevelAdvance();
  h.run.StepLevelAdvance();
  EXPECT_EQ(h.run.settings.gameLevel, 3);
  EXPECT_EQ(GameMessageText(h.run.view).upper, "   HIGHEST LEVEL");
  EXPECT_EQ(GameMessageText(h.run.view).lower, "      CLEAR!!");
  h.Start();
  EXPECT_EQ(h.run.fleeingCarDistance, 4000);
}

TEST(LevelAdvance, DuringANewRunTheMessagesLastOneFrame) {
  GameHarness h = Running();
  h.run.fleeingCarDistance = 0;
  h.run.speedStep = 5;
  h.Tick();
  // Starting does not cancel the pending advance, which is why the two steps below still raise the
  // level in the middle of the countdown.
  h.Start();  // before the advance fires
  h.Tick();
  EXPECT_FALSE(h.run.view.message1Visible) << "the first frame covers the clear message";
  h.run.StepLevelAdvance();
  h.run.StepLevelAdvance();
  EXPECT_EQ(h.run.settings.gameLevel, 2);
  EXPECT_TRUE(h.run.view.message1Visible);
  h.Tick();
  EXPECT_FALSE(h.run.view.message1Visible);
  EXPECT_FALSE(h.run.view.message2Visible);
  // The new level counts from the next start; the run under way was begun at level 1.
  EXPECT_EQ(h.run.fleeingCarDistance, 2000) << "the run keeps the distance it started with";
}

TEST(IdleGameFrame, TheRoadStandsAndTheCarWaitsWhereTheNextRunStarts) {
  const DrawList idle = IdleGameFrame();
  EXPECT_EQ(idle.Scroll(), 0);
  GameHarness h;
  h.StartRunning();
  // Moves the car off its starting lane, so the comparison holds only if Start puts it back.
  h.run.playerX = 172;  // the last run ended in the right half
  h.run.Stop();
  h.Start();
  ASSERT_EQ(idle.Size(), 1);
  EXPECT_EQ(idle[0], SpriteOp(Sprite::Player, h.run.playerX, kGamePlayerY));
}

TEST(FleeingCar, DodgesSlowerTrafficAheadAndBack) {
  GameRun s;
  // y is 304 - 200 / 2. Car 0, at y 150, is then 54 pixels ahead in the same lane.
  s.fleeingCarDistance = 200;  // fleeing car at y 204
  s.trafficX = {104, 0, 0, 0, 0};
  s.trafficY = {150, 400, 100, 100, 100};
  DrawList first;
  s.MoveFleeingCar(first);
  // The frame that starts the dodge draws the car twice, straight in its lane and then tilted at
  // the first step; later frames draw it once.
  ASSERT_EQ(first.Size(), 2);
  EXPECT_EQ(first[0], SpriteOp(Sprite::FleeingCar, 104, 204));
  EXPECT_EQ(first[1], SpriteOp(Sprite::FleeingCarTiltLeft, 99, 200));
  // After the first 5 pixels the steps are 3, 3, 10, 10, 10, 3 and 3, and the settling frame adds
  // 9: 56 in all, from 104 to 48.
  const int xs[] = {96, 93, 83, 73, 63, 60, 57};
  for (int x : xs) {
    DrawList frame;
    s.MoveFleeingCar(frame);
    ASSERT_EQ(frame.Size(), 1);
    EXPECT_EQ(frame[0], SpriteOp(Sprite::FleeingCarTiltLeft, x, 200));
  }
  DrawList settle;
  s.MoveFleeingCar(settle);
  ASSERT_EQ(settle.Size(), 1);
  EXPECT_EQ(settle[0], SpriteOp(Sprite::FleeingCar, 48, 204));
  EXPECT_EQ(s.dodgeLeftStep, 0);

  s.trafficX = {104, 48, 0, 0, 0};
  s.trafficY = {150, 105, 100, 100, 100};  // 99 ahead in the outer lane
  // A dodge takes nine calls in either direction, the settling one included.
  for (int i = 0; i < 9; ++i) {
    DrawList frame;
    s.MoveFleeingCar(frame);
  }
  EXPECT_EQ(s.fleeingCarX, 104);
  EXPECT_EQ(s.dodgeRightStep, 0);
}

TEST(FleeingCar, NoDodgeForTrafficElsewhere) {
  struct Case {
    int carX, carY;
  };
  // In turn: the outer lane, exactly 100 ahead, level with the fleeing car, behind it, and across
  // the centre line. At 99 ahead the test above does dodge, so 100 lies just outside the range.
  const Case cases[] = {{48, 150}, {104, 104}, {104, 204}, {104, 250}, {168, 150}};
  for (const Case& c : cases) {
    GameRun s;
    s.fleeingCarDistance = 200;
    s.trafficX = {c.carX, 0, c.carX, c.carX, c.carX};
    s.trafficY = {c.carY, 400, c.carY, c.carY, c.carY};
    DrawList frame;
    s.MoveFleeingCar(frame);
    EXPECT_EQ(s.dodgeLeftStep, 0) << c.carX << "," << c.carY;
    EXPECT_EQ(s.fleeingCarX, 104);
  }
}

TEST(FleeingCar, TheEndOfADodgeLeavesARunningSpinAlone) {
  GameHarness h = Running();
  h.run.fleeingCarDistance = 200;
  h.run.fleeingCarX = 57;
  // Step 9 at x 57 is the state after the last tilted frame, so the dodge ends in the very tick
  // that also draws a spin frame.
  h.run.dodgeLeftStep = 9;  // the settling frame is next
  h.run.crashState = kCrashSpinning;
  h.run.crashFrame = 10;
  h.run.score = 0;
  h.run.tickCount = 1;
  h.Tick();
  EXPECT_EQ(h.run.fleeingCarX, 48);
  EXPECT_EQ(h.run.crashState, kCrashSpinning);
  // The first tick drew spin frame 11. Five more reach 16, and the sixth settles the crash, so the
  // dodge has neither cut the spin short nor restarted it.
  for (int i = 0; i < 6; ++i) h.Tick();
  EXPECT_EQ(h.run.crashState, 0);
  EXPECT_EQ(h.run.crashCount, 1);
  EXPECT_EQ(h.run.score, 0);  // the penalty stops at 0; the level bonus came before it
}

}  // namespace
}  // namespace vroomtap::testing
