// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/word_choice.h"

#include <gtest/gtest.h>

#include "practice_test_support.h"

namespace vroomtap {
namespace {

using testing::LessonSettings;
using testing::ScriptedRandom;

TEST(PickNextWord, RangeAndThresholdPerLesson) {
  struct Case {
    PracticeSettings settings;
    bool useHitCount;
    int hitCount;
    int askedN;  // the size of the range drawn from
    int first;   // its lowest index
    // clang-format off
  } cases[] = {
      {LessonSettings(1), true, 39, 5, 0},   {LessonSettings(1), true, 40, 28, 5},
      {LessonSettings(2), true, 79, 55, 0},  {LessonSettings(2), true, 80, 45, 55},
      {LessonSettings(3), true, 79, 28, 0},  {LessonSettings(3), true, 80, 45, 28},
      {LessonSettings(4), true, 79, 15, 0},  {LessonSettings(4), true, 80, 30, 15},
      {LessonSettings(2), false, 500, 55, 0},  // a run's first item: always the opening range
      {PracticeSettings{}, true, 0, 100, 0},
      {PracticeSettings{}, true, 5000, 100, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lesson " << c.settings.lessonNo << " hits " << c.hitCount);
    // The script's 3 lands on first + 3; the current index is outside every range start.
    ScriptedRandom rng({3});
    EXPECT_EQ(PickNextWord(99, c.useHitCount, c.hitCount, c.settings, rng), c.first + 3);
    EXPECT_EQ(rng.asked, std::vector<int>{c.askedN});
  }
}

TEST(PickNextWord, NeverTheSameItemTwice) {
  // The generator offers the current item first; the next draw is taken instead.
  ScriptedRandom rng({4, 4, 2});
  EXPECT_EQ(PickNextWord(4, true, 0, LessonSettings(1), rng), 2);
  EXPECT_EQ(rng.asked.size(), 3u);

  // A generator stuck on the current index does not hang the run.
  ScriptedRandom stuck({}, 4);
  const int next = PickNextWord(4, true, 0, LessonSettings(1), stuck);
  EXPECT_NE(next, 4);
  EXPECT_GE(next, 0);
  EXPECT_LT(next, 5);
}

TEST(PickNextWord, SeededDrawsStayInRangeAndNeverRepeat) {
  SeededRandom rng(7);
  const PracticeSettings s = LessonSettings(1);
  int index = 10, hits = 0;
  for (int i = 0; i < 2000; ++i) {
    hits = i / 20;  // crosses the threshold of 40 half way
    const int next = PickNextWord(index, true, hits, s, rng);
    ASSERT_NE(next, index);
    if (hits < 40) {
      ASSERT_LT(next, 5);
    } else {
      ASSERT_GE(next, 5);
      ASSERT_LE(next, 32);
    }
    index = next;
  }
}

TEST(PracticeSettings, FilesKindsAndCaptions) {
  PracticeSettings s;
  EXPECT_EQ(WordFileFor(s), "word1.dat");
  s.level = PracticeLevel::Word;
  EXPECT_EQ(WordFileFor(s), "word0.dat");
  s.level = PracticeLevel::Sentence;
  EXPECT_EQ(WordFileFor(s), "word2.dat");
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(WordFileFor(LessonSettings(n)), "lesson" + std::to_string(n - 1) + ".dat");
    EXPECT_EQ(LessonSettings(n).level, PracticeLevel::Word);
  }
  EXPECT_STREQ(FleeingCarKind(PracticeLevel::Word), "強盗");
  EXPECT_STREQ(FleeingCarKind(PracticeLevel::ShortSentence), "走り屋");
  EXPECT_STREQ(FleeingCarKind(PracticeLevel::Sentence), "元レーサー");
  EXPECT_STREQ(WindowCaption(PlayMode::Lesson), "Vroomtap（レッスン）");
  EXPECT_STREQ(WindowCaption(PlayMode::Comprehensive), "Vroomtap（総合練習）");

  const PracticeSettings fresh;
  EXPECT_EQ(fresh.playMode, PlayMode::Comprehensive);
  EXPECT_EQ(fresh.level, PracticeLevel::ShortSentence);
  EXPECT_EQ(fresh.distanceFactor, 1.0f);
  EXPECT_EQ(fresh.timeFactor, 1.0f);
}

}  // namespace
}  // namespace vroomtap
