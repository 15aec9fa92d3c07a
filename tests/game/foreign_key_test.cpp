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
    const std::int64_t score = h.state.score;
    // A foreign key's byte is meaningless: it must not complete "ka".
    TypedKey foreign = TypedKey::Foreign("ä");
    foreign.byte = 'a';
    EXPECT_TRUE(HandleGameKey(h.state, foreign, h.now, h.Rules(), h.random));
    EXPECT_EQ(h.state.pendingAction, GameAction::MissedKey);
    EXPECT_EQ(h.state.score, score - kMissPenalty);
    EXPECT_TRUE(h.state.flashEnabled);
    EXPECT_EQ(h.state.slotWordIndex, (std::array<int, 4>{kNa, kMa, kSa, kTa}));
    EXPECT_EQ(h.state.view.typed, " ");
  }
}

TEST(ComposedText, CountsNothingAndAsksForDirectInputOverTheRoadOnceARun) {
  GameHarness h;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    h.StartRunning({kKa, kSa, kTa, kMa});
    h.Type("k");
    const std::int64_t score = h.state.score;
    EXPECT_TRUE(HandleGameKey(h.state, TypedKey::Composed("か"), h.now, h.Rules(), h.random));
    EXPECT_EQ(h.state.view.message1, "直接入力に");
    EXPECT_EQ(h.state.view.message2, "切り替えて下さい");
    EXPECT_TRUE(h.state.view.message1Visible && h.state.view.message2Visible);
    // Nothing counted: no miss, no flash, the slots as they were.
    EXPECT_EQ(h.state.pendingAction, GameAction::NoAction);
    EXPECT_EQ(h.state.score, score);
    EXPECT_FALSE(h.state.flashEnabled);
    EXPECT_EQ(h.state.log.misses, 0);
    EXPECT_EQ(h.state.view.typed, " k");
    h.Type("a");  // "ka" still completes
    EXPECT_EQ(h.state.pendingAction, GameAction::SpeedUp);

    // The notice stays over the road its while, through the ticks, then goes.
    for (int tick = 1; tick < kDirectInputNoticeTicks; ++tick) h.Tick();
    EXPECT_TRUE(h.state.view.message1Visible && h.state.view.message2Visible);
    h.Tick();
    EXPECT_FALSE(h.state.view.message1Visible || h.state.view.message2Visible);
    // Once a run.
    HandleGameKey(h.state, TypedKey::Composed("漢字"), h.now, h.Rules(), h.random);
    EXPECT_FALSE(h.state.view.message1Visible || h.state.view.message2Visible);
    StopGameRun(h.state);
  }
}

TEST(ComposedText, TheNoticeGoesWithAnAbortAndGivesWayToAnEnding) {
  GameHarness h;
  h.StartRunning();
  HandleGameKey(h.state, TypedKey::Composed("あ"), h.now, h.Rules(), h.random);
  StopGameRun(h.state);
  EXPECT_FALSE(h.state.view.message1Visible || h.state.view.message2Visible);

  h.StartRunning();
  HandleGameKey(h.state, TypedKey::Composed("あ"), h.now, h.Rules(), h.random);
  h.state.enemyDistance = kEscapeDistance;  // the next tick lets the enemy escape
  h.Tick();
  ASSERT_FALSE(h.state.tickEnabled);
  EXPECT_EQ(h.state.view.message1, "敵に逃げ切られた････");
  EXPECT_TRUE(h.state.view.message1Visible);
  EXPECT_FALSE(h.state.view.message2Visible);
}

}  // namespace
}  // namespace vroomtap::testing
