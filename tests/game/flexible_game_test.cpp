// SPDX-License-Identifier: GPL-3.0-or-later
// The game steered by words typed in other spellings than roma.dat's.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/game_run.h"
#include "game_fixture.h"

namespace vroomtap::testing {
namespace {

// Words whose kana an input method spells in more than one way.
enum OtherWord : int {
  kShi = 8,   // roma.dat: shi; also si, ci
  kChi = 9,   // chi; also ti
  kTsu = 10,  // tsu; also tu
  kFu = 11,   // fu; also hu
};

void AddOtherWords(GameHarness& h, bool flexible) {
  h.flexibleRomaji = flexible;
  h.run.gameWords[kShi] = MakeWord("SHI", "\xBC");
  h.run.gameWords[kChi] = MakeWord("CHI", "\xC1");
  h.run.gameWords[kTsu] = MakeWord("TSU", "\xC2");
  h.run.gameWords[kFu] = MakeWord("FU", "\xCC");
}

TEST(FlexibleGame, ARunSteeredWithOtherSpellings) {
  // clang-format off
  const struct {
    const char* keys;
    GameAction action;  // with other spellings taken
    int speedStep;      // after the next tick
  } steps[] = {
      {"si", GameAction::SpeedUp, 1},     {"ti", GameAction::SteerLeft, 1},
      {"tu", GameAction::SteerRight, 1},  {"ci", GameAction::SpeedUp, 2},
      {"hu", GameAction::SpeedDown, 1},   {"tsu", GameAction::SteerRight, 1},
  };
  // clang-format on
  for (bool flexible : {true, false}) {
    SCOPED_TRACE(flexible ? "other spellings taken" : "roma.dat's only");
    GameHarness h;
    AddOtherWords(h, flexible);
    h.StartRunning({kShi, kChi, kTsu, kFu});
    for (const auto& step : steps) {
      // Each miss chooses words as well: the same four whatever happens.
      for (size_t key = 0; key < std::string(step.keys).size(); ++key) h.NextWords({kShi, kChi, kTsu, kFu});
      h.Type(step.keys);
      // Off, "tsu" still steers, and every other spelling misses at its second key.
      const bool taken = flexible || std::string(step.keys) == "tsu";
      EXPECT_EQ(h.run.pendingAction, taken ? step.action : GameAction::MissedKey) << step.keys;
      EXPECT_EQ(h.run.flash.Running(), !taken) << step.keys;
      h.run.flash.Stop();
      h.Tick();
      if (flexible) {
        EXPECT_EQ(h.run.speedStep, step.speedStep) << step.keys;
      }
    }
    if (flexible) {
      EXPECT_GT(h.run.score, 0);  // no miss cost anything
    }
  }
}

TEST(FlexibleGame, EachSlotShowsTheSpellingItIsTypedIn) {
  GameHarness h;
  AddOtherWords(h, true);
  h.StartRunning({kShi, kChi, kTsu, kFu});
  EXPECT_EQ(h.run.slotKeys, (std::array<std::string, 4>{" shi", " chi", " tsu", " fu"}));
  h.Type("t");
  // The slots out of play keep what they showed.
  EXPECT_EQ(h.run.slotEliminated, (std::array<bool, 4>{true, false, false, true}));
  EXPECT_EQ(h.run.slotKeys, (std::array<std::string, 4>{" shi", " ti", " tsu", " fu"}));
  EXPECT_EQ(h.run.slotKeyLength, (std::array<int, 4>{4, 3, 4, 3}));
  EXPECT_EQ(h.run.view.typed, " t");
  h.NextWords({kKa, kSa, kTa, kMa});
  h.Type("u");  // only つ takes it, as tu
  EXPECT_EQ(h.run.pendingAction, GameAction::SteerRight);
  EXPECT_EQ(h.run.slotKeys, (std::array<std::string, 4>{" ka", " sa", " ta", " ma"}));
}

// A stray q before kku begins qqu; the right keys after it make it one miss, and the
// word is still typed along the shown spelling.
TEST(FlexibleGame, ASlipIntoAnotherSpellingIsOneMissAndTheWordGoesOn) {
  GameHarness h;
  AddOtherWords(h, true);
  constexpr int kKakku = 12;
  h.run.gameWords[kKakku] = MakeWord("KAKKU", "\xB6~\xB8");
  h.StartRunning({kKakku, kShi, kChi, kFu});
  h.run.score = 1000;
  const int score = h.run.score;
  h.Type("kaqk");
  EXPECT_EQ(h.run.view.typed, " kak");
  EXPECT_EQ(h.run.log.misses, 1);
  EXPECT_EQ(h.run.log.hits, 3);
  EXPECT_EQ(h.run.score, score - kMissPenalty);
  h.Type("ku");
  EXPECT_EQ(h.run.pendingAction, GameAction::SpeedUp);  // slot 0's word was typed
  EXPECT_EQ(h.run.log.misses, 1);
}

}  // namespace
}  // namespace vroomtap::testing
