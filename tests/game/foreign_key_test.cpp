// Keys that no byte of the word lists stands for, as another keyboard layout or kana
// lock types them.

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

}  // namespace
}  // namespace vroomtap::testing
