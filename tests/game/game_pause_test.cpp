// SPDX-License-Identifier: GPL-3.0-or-later
// A pause in a game run: the road, the clock and the countdown stand still, keys count
// nothing, the message lines say so, and the run goes on after a countdown from 3 with
// the time paused left out of the run's time.

#include <gtest/gtest.h>

#include <optional>

#include "core/run_phase.h"
#include "core/sound_cues.h"
#include "game/game_road.h"
#include "game/game_run.h"
#include "game_fixture.h"

namespace vroomtap {
namespace {

using testing::GameHarness;
using testing::kKa;
using testing::kMa;
using testing::kSa;
using testing::kTa;

// A run under way at speed, traffic on the road, keys counting since tick 60.
GameHarness RunningAtSpeed() {
  GameHarness h;
  // StartRunning leaves the run past its countdown, at the tick that turns keys on. The history is
  // told at that same clock reading, because the tests below take log.keysFromMs from here as the
  // start of the run's time.
  h.StartRunning();
  h.run.AfterTick(h.now);
  h.run.speedStep = 3;
  h.run.trafficState[0] = 1;
  h.run.trafficX[0] = kOuterLeftLaneX;
  h.run.trafficY[0] = 40;
  // At speed step 3 a car going the player's way moves 2 * 3 - 3 = 3 pixels down a tick, so the
  // five ticks bring it well clear of 40. They also put 50 ms on the run's clock.
  for (int i = 0; i < 5; ++i) h.Tick();
  return h;
}

TEST(GamePause, TheRoadStandsAndKeysCountNothingUntilTheCountdownAfterIt) {
  GameHarness h = RunningAtSpeed();
  h.run.Pause(h.now);
  EXPECT_EQ(h.run.Phase(), RunPhase::Paused);
  EXPECT_FALSE(h.run.tickEnabled) << "the tick timer stops";
  EXPECT_EQ(h.run.sound.Engine(), SoundCues::kEngineOff);
  EXPECT_EQ(h.run.view.message, GameMessage::Paused);
  EXPECT_TRUE(h.run.view.message1Visible && h.run.view.message2Visible);
  const GameMenuState menus = h.run.Menus();
  EXPECT_TRUE(menus.paused && menus.pauseEnabled && menus.abortEnabled);
  EXPECT_FALSE(menus.startEnabled || menus.levelEnabled);

  const std::int64_t score = h.run.score;
  const int distance = h.run.fleeingCarDistance;
  const int carY = h.run.trafficY[0];
  // The key goes straight to HandleKey, whose result tells whether it was taken; the unchanged
  // score shows that a refused key is no miss either.
  EXPECT_FALSE(h.run.HandleKey('k', h.now, h.Rules(), h.random)) << "paused";
  EXPECT_EQ(h.run.score, score);

  h.run.Resume();
  EXPECT_EQ(h.run.Phase(), RunPhase::Resuming);
  EXPECT_FALSE(h.run.view.message1Visible || h.run.view.message2Visible);
  EXPECT_TRUE(h.run.view.countdownVisible);
  int beeps = 0;
  // Stops one tick short of the sixtieth, which shows 0 and lets keys count. The digits change at
  // ticks 20 and 40, as in the opening countdown.
  for (int tick = 1; tick < 60; ++tick) {
    const DrawList frame = h.Tick();
    EXPECT_EQ(frame.Scroll(), 0) << tick;
    EXPECT_EQ(h.run.view.countdownDigit, tick < 20 ? 3 : tick < 40 ? 2 : 1) << tick;
    // Each comparison adds 0 or 1, so the sum is the number of beeps in the 59 ticks: three, as
    // many as the digits shown.
    for (SoundEffect effect : h.run.sound) beeps += effect == SoundEffect::CountdownBeep;
    EXPECT_FALSE(h.run.HandleKey('k', h.now, h.Rules(), h.random)) << tick;
  }
  EXPECT_EQ(beeps, 3);
  EXPECT_EQ(h.run.score, score);
  EXPECT_EQ(h.run.fleeingCarDistance, distance);
  EXPECT_EQ(h.run.trafficY[0], carY) << "the cars stand where the pause left them";

  h.Tick();  // ０ and the start signal
  EXPECT_EQ(h.run.view.countdownDigit, 0);
  EXPECT_EQ(h.run.Phase(), RunPhase::Running);
  EXPECT_TRUE(h.run.HandleKey('k', h.now, h.Rules(), h.random));
  h.Tick();
  // At level 1 and speed step 3 the gap grows by 1 + 3 - 3 = 1 a tick, so a single tick is enough
  // to tell a moving road from a standing one.
  EXPECT_NE(h.run.fleeingCarDistance, distance) << "the road goes on";
  EXPECT_GT(h.run.trafficY[0], carY);
  for (int i = 0; i < 20; ++i) h.Tick();
  EXPECT_FALSE(h.run.view.countdownVisible) << "the digit goes as after the start";
}

TEST(GamePause, TheRunsTimeLeavesOutThePauseAndTheCountdownAfterIt) {
  GameHarness h = RunningAtSpeed();
  const std::int64_t keysFrom = h.run.log.keysFromMs;
  h.Type("ka");
  // Five ticks of 10 ms, since typing does not move the clock: 50 ms.
  const std::int64_t typedFor = h.now - keysFrom;
  h.run.Pause(h.now);
  h.now += 90'000;  // a long pause
  h.run.Resume();
  std::int64_t countdownMs = 0;
  for (int tick = 0; tick < 100 && !h.run.keysEnabled; ++tick) {
    h.Tick();
    countdownMs += 10;
    ASSERT_FALSE(h.run.AfterTick(h.now).has_value());
  }
  // Far enough past the limit that one tick's closing speed cannot bring it back under, so the
  // next tick ends the run.
  h.run.fleeingCarDistance = kEscapeDistance + 100;
  h.Tick();
  const std::optional<HistoryRun> run = h.run.AfterTick(h.now);
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(countdownMs, 600);
  // 50 ms before the pause plus the 10 ms of the ending tick. The 90 s pause and the 600 ms
  // countdown are both missing from it.
  EXPECT_EQ(run->durationMs, typedFor + 10);
  EXPECT_EQ(run->hits, 2);
}

TEST(GamePause, ThePausesOfOneRunAllLeaveTheirTimeOut) {
  GameHarness h = RunningAtSpeed();
  const std::int64_t keysFrom = h.run.log.keysFromMs;
  const std::int64_t before = h.now - keysFrom;
  h.run.Pause(h.now);
  h.now += 5'000;
  h.run.Resume();
  for (int i = 0; i < 10; ++i) h.Tick();
  h.run.Pause(h.now);  // again during the countdown after the first
  h.now += 7'000;
  h.run.Resume();
  for (int tick = 0; tick < 100 && !h.run.keysEnabled; ++tick) h.Tick();
  // Told once, at the tick that turned keys on again and with the clock still there; a later call
  // would move the point from which the time runs on.
  h.run.AfterTick(h.now);
  h.run.fleeingCarDistance = kEscapeDistance + 100;
  h.Tick();
  const std::optional<HistoryRun> run = h.run.AfterTick(h.now);
  ASSERT_TRUE(run.has_value());
  // 60 ms, although 5000 + 100 + 7000 + 600 ms went by in the two pauses and the two countdowns,
  // the first of them cut short after ten ticks.
  EXPECT_EQ(run->durationMs, before + 10);
}

TEST(GamePause, InTheStartsCountdownItCountsFromThreeAgain) {
  GameHarness h;
  h.Start();
  for (int i = 0; i < 45; ++i) h.Tick();
  ASSERT_EQ(h.run.view.countdownDigit, 1);
  h.run.Pause(h.now);
  h.run.Resume();
  h.Tick();
  EXPECT_EQ(h.run.view.countdownDigit, 3);
  for (int i = 0; i < 59; ++i) h.Tick();
  EXPECT_TRUE(h.run.keysEnabled);
  EXPECT_FALSE(h.run.countdownActive) << "in place of the rest of the opening countdown";
  // Unlike the sixtieth tick of an undisturbed start, which already takes the distance to 2004,
  // the last tick of this countdown leaves the road standing.
  EXPECT_EQ(h.run.fleeingCarDistance, 2000);
  h.Tick();
  EXPECT_EQ(h.run.fleeingCarDistance, 2000 + 4) << "the road goes on";
  // With the tick before, 15 ticks since the keys came on, the same delay after which the digit
  // goes at an undisturbed start.
  for (int i = 0; i < 14; ++i) h.Tick();
  EXPECT_FALSE(h.run.view.countdownVisible);
}

TEST(GamePause, OnlyARunPausesAndAnAbortEndsThePause) {
  GameHarness h;
  // Pause and Resume on an idle run must change nothing: no message may appear and no tick timer
  // may start.
  h.run.Pause(h.now);
  EXPECT_EQ(h.run.Phase(), RunPhase::Idle);
  EXPECT_FALSE(h.run.view.message1Visible);
  h.run.Resume();
  EXPECT_FALSE(h.run.tickEnabled);

  h.StartRunning();
  h.run.Pause(h.now);
  h.run.Abort();
  EXPECT_EQ(h.run.Phase(), RunPhase::Idle);
  EXPECT_FALSE(h.run.view.message1Visible || h.run.view.message2Visible);
  EXPECT_TRUE(h.run.Menus().startEnabled);
  h.run.Resume();
  EXPECT_FALSE(h.run.tickEnabled) << "nothing left to resume";
}

}  // namespace
}  // namespace vroomtap
