// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vroomtap {
namespace {

std::string Text(const char* text) { return text ? text : "(unchanged)"; }

// Every choice from settings that differ from it wherever they can, so a choice that
// touches more than its own setting shows.
TEST(PracticeChoice, EachChoiceChangesItsSettingAndWhatTheWindowShows) {
  PracticeSettings before;
  before.level = PracticeLevel::Sentence;
  before.lessonNo = 3;
  before.distanceFactor = 2.0f;
  before.timeFactor = 0.5f;
  before.nSpelling = NSpelling::AlwaysTableEntry;
  before.weakKeys = true;

  using C = PracticeChoice;
  const struct Case {
    PracticeChoice choice;
    PlayMode fromMode;
    PlayMode playMode;
    int level;
    float distanceFactor, timeFactor;
    const char* caption;
    const char* fleeingCar;
    bool openGame;
    bool weakKeys = true;  // only a choice of play mode changes it
    // clang-format off
  } cases[] = {
      {C::Lessons, PlayMode::Comprehensive, PlayMode::Lesson, 2, 2.0f, 0.5f, "Vroomtap（レッスン）", nullptr, false, false},
      // From the menu, comprehensive practice starts over at short sentences.
      {C::ComprehensivePractice, PlayMode::Lesson, PlayMode::Comprehensive, 1, 2.0f, 0.5f, "Vroomtap（総合練習）", "走り屋",
       false, false},
      // At start-up and back from the game the level and its label stay.
      {C::ComprehensiveKeepingLevel, PlayMode::Game, PlayMode::Comprehensive, 2, 2.0f, 0.5f, "Vroomtap（総合練習）", nullptr,
       false, false},
      // Weak-key practice keeps the level, as the items come from the same list.
      {C::WeakKeyPractice, PlayMode::Lesson, PlayMode::Comprehensive, 2, 2.0f, 0.5f, "Vroomtap（苦手キー練習）", nullptr,
       false, true},
      {C::Game, PlayMode::Comprehensive, PlayMode::Game, 2, 2.0f, 0.5f, nullptr, nullptr, true},
      {C::WordLevel, PlayMode::Comprehensive, PlayMode::Comprehensive, 0, 2.0f, 0.5f, nullptr, "強盗", false},
      {C::ShortSentenceLevel, PlayMode::Comprehensive, PlayMode::Comprehensive, 1, 2.0f, 0.5f, nullptr, "走り屋", false},
      // The level it already has: the label still shows it, over the unknown car.
      {C::SentenceLevel, PlayMode::Comprehensive, PlayMode::Comprehensive, 2, 2.0f, 0.5f, nullptr, "元レーサー", false},
      {C::DistanceHalf, PlayMode::Lesson, PlayMode::Lesson, 2, 0.5f, 0.5f, nullptr, nullptr, false},
      {C::DistanceNormal, PlayMode::Comprehensive, PlayMode::Comprehensive, 2, 1.0f, 0.5f, nullptr, nullptr, false},
      {C::DistanceDouble, PlayMode::Comprehensive, PlayMode::Comprehensive, 2, 2.0f, 0.5f, nullptr, nullptr, false},
      {C::DistanceTriple, PlayMode::Comprehensive, PlayMode::Comprehensive, 2, 3.0f, 0.5f, nullptr, nullptr, false},
      {C::TimeShort, PlayMode::Comprehensive, PlayMode::Comprehensive, 2, 2.0f, 0.5f, nullptr, nullptr, false},
      {C::TimeNormal, PlayMode::Lesson, PlayMode::Lesson, 2, 2.0f, 1.0f, nullptr, nullptr, false},
      {C::TimeLong, PlayMode::Comprehensive, PlayMode::Comprehensive, 2, 2.0f, 2.0f, nullptr, nullptr, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    PracticeSettings from = before;
    from.playMode = c.fromMode;
    from.weakKeys = c.choice != C::WeakKeyPractice;
    PracticeSettings expected = before;
    expected.playMode = c.playMode;
    expected.level = static_cast<PracticeLevel>(c.level);
    expected.distanceFactor = c.distanceFactor;
    expected.timeFactor = c.timeFactor;
    expected.weakKeys = c.weakKeys;

    const ChoiceResult r = Choose(from, c.choice);
    EXPECT_EQ(r.settings, expected);
    EXPECT_EQ(Text(r.caption), Text(c.caption));
    EXPECT_EQ(Text(r.fleeingCar), Text(c.fleeingCar));
    EXPECT_EQ(r.openGame, c.openGame);
    // Checks and buttons follow the settings the choice leaves, between runs.
    EXPECT_EQ(r.controls, ControlStatesFor(expected, RunPhase::Idle));
  }
}

TEST(PracticeChoice, StartUpAnswers) {
  const struct {
    int answer;
    std::optional<PracticeChoice> choice;
  } cases[] = {
      {1, PracticeChoice::Lessons},  // the dialog's answers are the play modes' numbers
      {2, PracticeChoice::ComprehensiveKeepingLevel},
      {3, PracticeChoice::Game},
      {0, std::nullopt},
      {4, std::nullopt},
      {-1, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(StartUpChoice(c.answer), c.choice) << c.answer;
}

}  // namespace
}  // namespace vroomtap
