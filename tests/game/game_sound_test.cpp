// SPDX-License-Identifier: GPL-3.0-or-later
// What a game run wants heard: the cues of a scripted run, tick by tick and key by key.

#include <gtest/gtest.h>

#include <string>

#include "game/game_menus.h"
#include "tests/game/game_fixture.h"
#include "tests/support/sound_cue_log.h"

namespace vroomtap {
namespace {

using testing::CueRow;
using testing::GameHarness;
using testing::SoundCueLog;

struct ScriptedGame {
  void Tick() {
    ++ticks;
    h.Tick();
    log.Note("tick " + std::to_string(ticks), h.run.sound);
  }
  void Type(const char* keysTyped) {
    for (const char* k = keysTyped; *k; ++k) {
      ++keys;
      h.run.HandleKey(*k, h.now, h.Rules(), h.random);
      log.Note("key " + std::to_string(keys), h.run.sound);
    }
  }

  GameHarness h;
  SoundCueLog log;
  int ticks = 0;
  int keys = 0;
};

TEST(GameSound, ARunWithACrashAClearAndTheLevelGoingUp) {
  ScriptedGame g;
  g.h.Start();  // the words: "ka" speeds up, "sa" left, "ta" right, "ma" slows down
  g.log.Note("start", g.h.run.sound);
  while (g.h.run.countdownActive) g.Tick();
  // Up six steps, a tick for each word; then a miss, which costs nothing but points.
  for (int i = 0; i < 6; ++i) {
    g.h.NextWords({testing::kKa, testing::kSa, testing::kTa, testing::kMa});
    g.Type("ka");
    g.Tick();
  }
  g.h.NextWords({testing::kKa, testing::kSa, testing::kTa, testing::kMa});
  g.Type("x");
  // A car left standing in the player's lane: the next tick runs into it.
  g.h.run.trafficX[0] = 112;
  g.h.run.trafficY[0] = 340;
  g.Tick();
  ASSERT_EQ(g.h.run.crashState, kCrashSpinning);
  g.h.run.trafficY[0] = 100;  // out of the way again: one crash
  // The fleeing car close ahead, and the rest of the way at the same speed to the clear.
  g.h.run.fleeingCarDistance = 40;
  while (g.h.run.tickEnabled && g.ticks < 1000) g.Tick();
  ASSERT_TRUE(g.h.run.levelAdvanceEnabled) << ::testing::PrintToString(g.log.rows);
  for (int step = 1; step <= 2; ++step) {
    g.h.run.StepLevelAdvance();
    g.log.Note("level advance " + std::to_string(step), g.h.run.sound);
  }
  ASSERT_EQ(g.h.run.settings.gameLevel, 2);

  const std::vector<CueRow> expected = {
      {"start", "engine 0"},
      {"tick 1", "countdown_beep"},
      {"tick 20", "countdown_beep"},
      {"tick 40", "countdown_beep"},
      {"tick 60", "start_beep"},
      {"key 1", "key_click"},
      {"key 2", "key_click"},
      {"tick 61", "engine 1"},
      {"key 3", "key_click"},
      {"key 4", "key_click"},
      {"tick 62", "engine 2"},
      {"key 5", "key_click"},
      {"key 6", "key_click"},
      {"tick 63", "engine 3"},
      {"key 7", "key_click"},
      {"key 8", "key_click"},
      {"tick 64", "engine 4"},
      {"key 9", "key_click"},
      {"key 10", "key_click"},
      {"tick 65", "engine 5"},
      {"key 11", "key_click"},
      {"key 12", "key_click"},
      {"tick 66", "engine 6"},
      {"key 13", "miss"},
      {"tick 67", "crash"},
      // The spin costs a speed step as it ends, 16 ticks later; 40 pixels behind the
      // fleeing car at 2 a tick, then 1, the car catches it.
      {"tick 83", "engine 5"},
      {"tick 93", "cleared"},
      {"tick 93", "engine off"},
      {"level advance 2", "level_up"},
  };
  EXPECT_EQ(g.log.rows, expected);
}

TEST(GameSound, LostByEscapeOrWreckAndSilencedByAbortOrClose) {
  {
    GameHarness h = testing::GameHarness();
    h.StartRunning();
    h.run.fleeingCarDistance = 6997;
    h.Tick();
    ASSERT_FALSE(h.run.tickEnabled);
    ASSERT_EQ(h.run.sound.Size(), 1);
    EXPECT_EQ(*h.run.sound.begin(), SoundEffect::Lost);
    EXPECT_EQ(h.run.sound.Engine(), SoundCues::kEngineOff);
  }
  {
    GameHarness h;
    h.StartRunning();
    h.run.crashCount = kWreckCrashes - 1;
    h.run.crashState = kCrashSpinning;
    h.run.crashFrame = kCrashFrames - 1;
    h.Tick();
    ASSERT_FALSE(h.run.tickEnabled);
    ASSERT_EQ(h.run.sound.Size(), 1);
    EXPECT_EQ(*h.run.sound.begin(), SoundEffect::Lost);
    EXPECT_EQ(h.run.sound.Engine(), SoundCues::kEngineOff);
  }
  for (const bool closeWindow : {false, true}) {
    GameHarness h;
    h.StartRunning();
    h.run.trafficX[0] = 112;
    h.run.trafficY[0] = 340;
    h.Tick();
    ASSERT_EQ(h.run.sound.Size(), 1);  // the crash, which must not be heard again
    if (closeWindow) {
      h.run.EndWithWindow();
    } else {
      h.run.Abort();
    }
    EXPECT_EQ(h.run.sound.Size(), 0);
    EXPECT_EQ(h.run.sound.Engine(), SoundCues::kEngineOff);
    h.run.HandleKey('k', h.now, h.Rules(), h.random);  // keys are off now
    EXPECT_TRUE(h.run.sound.Empty());
  }
}

TEST(GameSound, TheFleeingCarIsHeardDodging) {
  GameHarness h;
  h.StartRunning();
  h.run.fleeingCarDistance = 200;  // y 204, inner lane
  h.run.trafficState[0] = 1;
  h.run.trafficX[0] = 104;
  h.run.trafficY[0] = 150;  // 54 ahead of it
  h.Tick();
  ASSERT_EQ(h.run.dodgeLeftStep, 2);
  ASSERT_EQ(h.run.sound.Size(), 1);
  EXPECT_EQ(*h.run.sound.begin(), SoundEffect::Dodge);
  h.Tick();  // the dodge goes on without a second swish
  EXPECT_EQ(h.run.sound.Size(), 0);
}

TEST(SoundCues, TheEngineStepsStopAtTheFastestLoop) {
  const struct { int speedStep, engine; } cases[] = {{-1, 0}, {0, 0}, {7, 7}, {10, 10}, {11, 10}, {40, 10}};
  for (const auto& c : cases) {
    SoundCues cues;
    cues.SetEngine(c.speedStep);
    EXPECT_EQ(cues.Engine(), c.engine) << c.speedStep;
  }
  SoundCues full;
  for (int i = 0; i < SoundCues::kCapacity + 3; ++i) full.Play(SoundEffect::Crash);
  EXPECT_EQ(full.Size(), SoundCues::kCapacity);  // full: the rest is dropped, never a reallocation
}

}  // namespace
}  // namespace vroomtap
