// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that no byte of the word lists stands for, as another keyboard layout or kana
// lock types them, and text an input method composed.

#include <gtest/gtest.h>

#include <array>

#include "game/game_run.h"
#include "game_fixture.h"

namespace vroomtap::testing {
namespace {

TEST(ForeignKeys, AKeyNoByteStandsForIsAMissInTheGame) {
  for (bool flexible : {false, true}) {
    SCOPED_TRACE(flexible ? "other spellings taken" : "roma.dat's only");
    GameHarness h;
    h.flexibleRomaji = flexible;
    h.StartRunning({kKa, kSa, kTa, kMa});
    h.Type("k");
    h.NextWords({kNa, kMa, kSa, kTa});
    h.run.score = 1000;
    const std::int64_t score = h.run.score;
    // A foreign key's byte is meaningless: it must not complete "ka".
    TypedKey foreign = TypedKey::Foreign("ä");
    foreign.byte = 'a';
    EXPECT_TRUE(h.run.HandleKey(foreign, h.now, h.Rules(), h.random));
    EXPECT_EQ(h.run.pendingAction, GameAction::MissedKey);
    EXPECT_EQ(h.run.score, score - kMissPenalty);
    EXPECT_TRUE(h.run.flash.Running());
    EXPECT_EQ(h.run.slotWordIndex, (std::array<int, 4>{kNa, kMa, kSa, kTa}));
    EXPECT_EQ(h.run.view.typed, " ");
  }
}

TEST(ComposedText, CountsNothingAndAsksForDirectInputOverTheRoadOnceARun) {
  GameHarness h;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    h.StartRunning({kKa, kSa, kTa, kMa});
    h.Type("k");
    const std::int64_t score = h.run.score;
    EXPECT_TRUE(h.run.HandleKey(TypedKey::Composed("か"), h.now, h.Rules(), h.random));
    EXPECT_EQ(GameMessageText(h.run.view).upper, "直接入力に");
    EXPECT_EQ(GameMessageText(h.run.view).lower, "切り替えて下さい");
    EXPECT_TRUE(h.run.view.message1Visible && h.run.view.message2Visible);
    // Nothing counted: no miss, no flash, the slots as they were.
    EXPECT_EQ(h.run.pendingAction, GameAction::NoAction);
    EXPECT_EQ(h.run.score, score);
    EXPECT_FALSE(h.run.flash.Running());
    EXPECT_EQ(h.run.log.misses, 0);
    EXPECT_EQ(h.run.view.typed, " k");
    h.Type("a");  // "ka" still completes
    EXPECT_EQ(h.run.pendingAction, GameAction::SpeedUp);

    // The notice stays over the road its while, through the ticks, then goes.
    for (int tick = 1; tick < kDirectInputNoticeTicks; ++tick) h.Tick();
    EXPECT_TRUE(h.run.view.message1Visible && h.run.view.message2Visible);
    h.Tick();
    EXPECT_FALSE(h.run.view.message1Visible || h.run.view.message2Visible);
    // Once a run.
    h.run.HandleKey(TypedKey::Composed("漢字"), h.now, h.Rules(), h.random);
    EXPECT_FALSE(h.run.view.message1Visible || h.run.view.message2Visible);
    h.run.Stop();
  }
}

TEST(ComposedText, TheNoticeGoesWithAnAbortAndGivesWayToAnEnding) {
  GameHarness h;
  h.StartRunning();
  h.run.HandleKey(TypedKey::Composed("あ"), h.now, h.Rules(), h.random);
  h.run.Stop();
  EXPECT_FALSE(h.run.view.message1Visible || h.run.view.message2Visible);

  h.StartRunning();
  h.run.HandleKey(TypedKey::Composed("あ"), h.now, h.Rules(), h.random);
  h.run.fleeingCarDistance = kEscapeDistance;  // the next tick lets the fleeing car escape
  h.Tick();
  ASSERT_FALSE(h.run.tickEnabled);
  EXPECT_EQ(GameMessageText(h.run.view).upper, "敵に逃げ切られた････");
  EXPECT_TRUE(h.run.view.message1Visible);
  EXPECT_FALSE(h.run.view.message2Visible);
}

}  // namespace
}  // namespace vroomtap::testing
