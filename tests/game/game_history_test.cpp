// SPDX-License-Identifier: GPL-3.0-or-later
// A game run as the history gets it: keys timed from the tick that lets them count, a
// miss charged to a key only when the words in play agree on it, and each of the three
// endings handed over once; an aborted run never.

#include "game/game_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game_fixture.h"

namespace vroomtap {
namespace {

using testing::GameHarness;
using testing::kKa;
using testing::kKaki;
using testing::kMa;
using testing::kNa;
using testing::kSa;
using testing::kTa;

// Ticks as the window does: the history is told after every tick.
std::optional<HistoryRun> TickAndLog(GameHarness& h) {
  h.Tick();
  return h.run.AfterTick(h.now);
}

void RunUntilKeysCount(GameHarness& h, std::initializer_list<int> words) {
  h.Start(words);
  while (!h.run.keysEnabled) ASSERT_FALSE(TickAndLog(h).has_value());
}

TEST(GameHistory, KeysAreTimedFromTheTickThatLetsThemCount) {
  GameHarness h;
  RunUntilKeysCount(h, {kKaki, kSa, kTa, kMa});
  const std::int64_t keysFrom = h.now;
  ASSERT_EQ(keysFrom, 600);  // the countdown's sixtieth tick

  h.now = keysFrom + 200;
  h.Type("k");  // only "kaki" is left
  h.now = keysFrom + 300;
  h.Type("x");  // "kaki" expected 'a': a miss of 'a'
  h.NextWords({kKa, kSa, kTa, kMa});
  h.now = keysFrom + 450;
  h.Type("q");  // four words, four different first keys: a miss of no key
  h.now = keysFrom + 500;
  h.Type("ka");  // 'k' 300 ms after the last hit, 'a' at once
  ASSERT_EQ(h.run.pendingAction, GameAction::SpeedUp);

  h.run.fleeingCarDistance = 8000;  // the fleeing car gets away at the next tick
  const std::optional<HistoryRun> run = TickAndLog(h);
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->hits, 3);
  EXPECT_EQ(run->misses, 2);
  const std::vector<KeyFigure> expected = {{'a', 1, 1, 0.0}, {'k', 2, 0, 250.0}};
  EXPECT_EQ(run->keys, expected);
  EXPECT_EQ(run->durationMs, h.now - keysFrom);
  EXPECT_DOUBLE_EQ(run->speed, 3 * 60000.0 / static_cast<double>(run->durationMs));
  EXPECT_DOUBLE_EQ(run->accuracy, 100.0 - 100.0 * 2 / 3);
}

TEST(GameHistory, EachEndingIsHandedOverOnceWithTheLevelPlayed) {
  const struct {
    const char* outcome;
    int level;
    std::function<void(GameRun&)> endAtNextTick;
  } cases[] = {
      {"cleared", 2,
       [](GameRun& s) {
         s.fleeingCarDistance = 0;
         s.speedStep = 10;
       }},
      {"escaped", 1, [](GameRun& s) { s.fleeingCarDistance = kEscapeDistance; }},
      {"wrecked", 3,
       [](GameRun& s) {
         s.crashState = kCrashSpinning;
         s.crashFrame = kCrashFrames - 1;
         s.crashCount = kWreckCrashes - 1;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    GameHarness h;
    h.run.SetLevel(c.level);
    RunUntilKeysCount(h, {kKa, kSa, kTa, kMa});
    h.Type("ka");
    for (int i = 0; i < 10; ++i) ASSERT_FALSE(TickAndLog(h).has_value());
    c.endAtNextTick(h.run);
    const std::optional<HistoryRun> run = TickAndLog(h);
    ASSERT_TRUE(run.has_value());
    EXPECT_FALSE(h.run.tickEnabled);
    EXPECT_EQ(run->outcome, c.outcome);
    EXPECT_EQ(run->mode, RunMode::Game);
    EXPECT_EQ(run->level, c.level);
    EXPECT_EQ(run->points, static_cast<double>(h.run.score));
    EXPECT_EQ(run->durationMs, 11 * 10);
    EXPECT_EQ(run->hits, 2);
    // The window ticks on once more before its timer stops; the level advance follows a clear.
    EXPECT_FALSE(h.run.AfterTick(h.now + 10).has_value());
    h.run.levelAdvanceEnabled = false;

    // The next run starts with nothing typed and no ending.
    RunUntilKeysCount(h, {kKa, kSa, kTa, kMa});
    EXPECT_EQ(h.run.log.hits, 0);
    EXPECT_TRUE(h.run.log.keyTimes.Figures().empty());
  }
}

TEST(GameHistory, AnAbortedRunIsNeverHandedOver) {
  GameHarness h;
  RunUntilKeysCount(h, {kKa, kSa, kTa, kMa});
  h.Type("ka");
  h.run.Stop();
  EXPECT_FALSE(h.run.AfterTick(h.now).has_value());
  h.run.EndWithWindow();
  EXPECT_FALSE(h.run.AfterTick(h.now).has_value());
}

}  // namespace
}  // namespace vroomtap
