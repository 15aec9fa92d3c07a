// SPDX-License-Identifier: GPL-3.0-or-later
// What the next-key guide lights and flashes as a run is typed, and when it is on.

#include <gtest/gtest.h>

#include <string>

#include "practice/next_key_guide.h"
#include "practice_test_support.h"

namespace vroomtap {
namespace {

using testing::ListOf;
using testing::RunDriver;
using testing::Word;

// しんぶん, which roma.dat spells "shinbunn"; every item of the list is this one.
const WordEntry kShinbun = Word("\x90\x56\x95\xB7",
                                "\xBC\xDD"
                                "r\xDD");

PracticeSettings WordLevel(bool flexible) {
  PracticeSettings s;
  s.level = PracticeLevel::Word;
  s.nSpelling = NSpelling::TableEntryBeforeVowel;
  s.flexibleRomaji = flexible;
  return s;
}

TEST(NextKeyGuide, LightsTheNextKeyOfTheSpellingBeingTyped) {
  // clang-format off
  const struct {
    const char* what;
    bool flexible;
    const char* keys;
    // The lit key before each key is typed, then after the last (the next item's first).
    const char* lit;
  } cases[] = {
      {"shi as shown", true, "shinbunn", "shinbunns"},
      // Shown as "shi", so h is lit after s; once i is typed the line is "sinbunn".
      {"si", true, "sinbunn", "shnbunns"},
      // Only roma.dat's spelling, "shinbun": i is a miss and h stays lit.
      {"si when only roma.dat's counts", false, "sihinbun", "shhinbuns"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PracticeRun run;
    SeededRandom rng(3);
    RecordTable records;
    RunDriver driver{run, rng, records};
    testing::StartRun(run, WordFilePlan(WordLevel(c.flexible), ListOf({kShinbun})), rng);
    EXPECT_EQ(GuideKeyOf(run), '\0') << "during the countdown";
    driver.TickThroughCountdown();
    const std::string keys = c.keys, lit = c.lit;
    ASSERT_EQ(lit.size(), keys.size() + 1);
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(GuideKeyOf(run), lit[i]) << "before key " << i;
      run.HandleKey(keys[i], driver.now, driver.keys(), rng);
    }
    EXPECT_EQ(GuideKeyOf(run), lit.back()) << "after the item";
    run.Abort();
    EXPECT_EQ(GuideKeyOf(run), '\0') << "after the run";
  }
}

TEST(NextKeyGuide, OnForLessonsAndOffForPracticeUntilChosenPerMode) {
  ProgramSettings settings;
  EXPECT_TRUE(KeyboardGuideOn(settings, PlayMode::Lesson));
  EXPECT_FALSE(KeyboardGuideOn(settings, PlayMode::Comprehensive));
  SetKeyboardGuideOn(settings, PlayMode::Comprehensive, true);
  SetKeyboardGuideOn(settings, PlayMode::Lesson, false);
  EXPECT_FALSE(KeyboardGuideOn(settings, PlayMode::Lesson));
  EXPECT_TRUE(KeyboardGuideOn(settings, PlayMode::Comprehensive));
  EXPECT_TRUE(settings.keyboardGuidePractice);
  EXPECT_FALSE(settings.keyboardGuideLessons);
}

}  // namespace
}  // namespace vroomtap
