// SPDX-License-Identifier: GPL-3.0-or-later
// The game steered by words typed in kana input's keys.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/kana_units.h"
#include "game/game_run.h"
#include "game_fixture.h"

namespace vroomtap::testing {
namespace {

constexpr int kGakkou = 12;

TEST(KanaGame, WordsShowAndTakeTheirKanaKeys) {
  GameHarness h;
  h.kanaInput = true;
  std::string codes, error;
  ASSERT_TRUE(EncodeReading("がっこう", codes, error)) << error;
  h.run.gameWords[kGakkou] = MakeWord("GAKKOU", codes.c_str());
  h.StartRunning({kKaki, kGakkou, kSa, kMa});
  EXPECT_EQ(h.run.slotKeys, (std::array<std::string, 4>{" \xB6\xB7", " \xB6\xDE\xAF\xBA\xB3", " \xBB", " \xCF"}));
  h.Type("\xB6\xDE");  // ｶ fits かき and が; ﾞ only が
  EXPECT_EQ(h.run.slotEliminated, (std::array<bool, 4>{true, false, true, true}));
  h.Type("\xAF\xBA\xB3");
  EXPECT_EQ(h.run.pendingAction, GameAction::SteerLeft);  // the second slot's
  EXPECT_EQ(h.run.log.hits, 5);
  EXPECT_EQ(h.run.log.misses, 0);
  h.Tick();
  h.NextWords({kKaki, kGakkou, kSa, kMa});
  h.Type("k");  // a romaji key is no kana key
  EXPECT_EQ(h.run.log.misses, 1);
}

}  // namespace
}  // namespace vroomtap::testing
