// SPDX-License-Identifier: GPL-3.0-or-later
// Comprehensive practice drawing from the user's own set: the items come from the set
// only, whatever the level; the run goes into rank.dat as any comprehensive run and into
// the history as own-text with the set's name; the level buttons choose nothing.

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "practice/control_states.h"
#include "practice/practice_choice.h"
#include "practice/practice_history.h"
#include "practice/practice_run.h"
#include "practice_test_support.h"

namespace vroomtap {
namespace {

using testing::PlainList;
using testing::RunDriver;
using testing::ScriptedRandom;
using testing::Word;

TEST(OwnTextPractice, ItemsComeFromTheSetOnlyAndTheRunIsRecordedAsComprehensive) {
  const ChoiceResult chosen = ChooseOwnText(PracticeSettings{}, "日記");
  ASSERT_TRUE(chosen.settings.OwnText());
  // Three items: ねこ, いぬ, とり; never one of the shipped list's.
  const std::vector<WordEntry> items = {Word("\x94\x4C", "\xC8\xBA"), Word("\x8C\xA2", "\xB2\xC7"),
                                        Word("\x92\xB9", "\xC4\xD8")};
  PracticeRun run;
  run.wordList = PlainList();
  ScriptedRandom rng = ScriptedRandom::Counting();
  RecordTable records;
  RunDriver d{run, rng, records};
  testing::StartRun(run, OwnTextPlan(chosen.settings, items), rng);
  d.TickThroughCountdown();
  std::set<std::string> shown;
  int previous = -1;
  for (int item = 0; item < 30; ++item) {
    shown.insert(run.typing.word.display);
    EXPECT_NE(run.typing.wordIndex, previous);
    previous = run.typing.wordIndex;
    while (!d.Hit().itemCompleted) {
    }
  }
  EXPECT_EQ(shown, (std::set<std::string>{"\x94\x4C", "\x8C\xA2", "\x92\xB9"}));

  run.chase.distance = -100;  // the patrol car is past the fleeing car: arrested at the next tick
  const TickResult end = d.Tick();
  ASSERT_TRUE(end.end.has_value());
  EXPECT_EQ(end.end->message, "犯人を逮捕した!!");
  EXPECT_EQ(records.At(kPointsColumn, 9), end.end->result.points);
  EXPECT_EQ(end.end->history.mode, RunMode::OwnText);
  EXPECT_EQ(end.end->history.setName, "日記");

  // The next ordinary run draws from its word list again.
  testing::StartRun(run, WordFilePlan(PracticeSettings{}, PlainList()), rng);
  EXPECT_EQ(std::string(run.typing.word.display), std::string(PlainList()[run.typing.wordIndex].display));
}

TEST(OwnTextPractice, TheLevelButtonsChooseNothingAndOtherModesLeaveTheSet) {
  PracticeSettings level3;
  level3.level = PracticeLevel::Sentence;
  const ChoiceResult own = ChooseOwnText(level3, "ニュース");
  EXPECT_EQ(own.caption, nullptr);
  EXPECT_EQ(own.ownTextCaption, "Vroomtap（自分の文章「ニュース」　レベル設定は使いません）");
  EXPECT_FALSE(own.controls.levelMenuEnabled);
  EXPECT_FALSE(own.controls.wordLevelButtonEnabled || own.controls.shortSentenceLevelButtonEnabled ||
               own.controls.sentenceLevelButtonEnabled);
  EXPECT_TRUE(own.controls.comprehensiveButtonEnabled);
  EXPECT_EQ(own.controls.modeChosen, ModeItem::None);
  EXPECT_EQ(own.settings.level, PracticeLevel::Sentence);  // kept for the chase and for later

  for (PracticeChoice leave : {PracticeChoice::ComprehensivePractice, PracticeChoice::Lessons,
                               PracticeChoice::WeakKeyPractice, PracticeChoice::ComprehensiveKeepingLevel}) {
    EXPECT_FALSE(Choose(own.settings, leave).settings.OwnText()) << static_cast<int>(leave);
  }
  EXPECT_EQ(RunModeOf(own.settings), RunMode::OwnText);
}

// In order, the run takes the items as the text has them from its first item on, passes
// over one without keys, wraps round at the end, and the message line counts along.
TEST(OwnTextPractice, InOrderTheItemsComeAsTheTextHasThem) {
  const PracticeSettings settings = ChooseOwnText(PracticeSettings{}, "物語").settings;
  // ねこ, いぬ, (nothing to type), とり
  const std::vector<WordEntry> items = {Word("\x94\x4C", "\xC8\xBA"), Word("\x8C\xA2", "\xB2\xC7"),
                                        Word("\x81\x40", ""), Word("\x92\xB9", "\xC4\xD8")};
  PracticeRun run;
  ScriptedRandom rng = ScriptedRandom::Counting();
  RecordTable records;
  RunDriver d{run, rng, records};
  const struct {
    int firstItem;
    std::vector<int> taken;
    int onShowAfter;
  } cases[] = {{0, {0, 1, 3, 0, 1}, 3}, {2, {3, 0, 1, 3}, 0}, {3, {3, 0, 1}, 3}};
  for (const auto& c : cases) {
    testing::StartRun(run, OwnTextPlan(settings, items, true, c.firstItem), rng);
    d.TickThroughCountdown();
    std::vector<int> taken;
    for (size_t n = 0; n < c.taken.size(); ++n) {
      taken.push_back(run.typing.wordIndex);
      d.Hit();
      EXPECT_EQ(run.view.message.caption, std::to_string(run.typing.wordIndex + 1) + " / 4 項目");
      EXPECT_TRUE(run.view.message.visible);
      while (!d.Hit().itemCompleted) {
      }
    }
    EXPECT_EQ(taken, c.taken) << c.firstItem;
    EXPECT_EQ(run.PlaceInText(), c.onShowAfter);
  }
  // A miss shows on the line as before, and the next hit brings the count back.
  d.Misses(1);
  EXPECT_EQ(run.view.message.caption.substr(0, 5), "MISS!");
  d.Hit();
  EXPECT_EQ(run.view.message.caption, "4 / 4 項目");

  // At random, nothing is counted and there is no place to go on from.
  testing::StartRun(run, OwnTextPlan(settings, items), rng);
  d.TickThroughCountdown();
  d.Hit();
  EXPECT_FALSE(run.view.message.visible);
  EXPECT_EQ(run.PlaceInText(), std::nullopt);
}

}  // namespace
}  // namespace vroomtap
