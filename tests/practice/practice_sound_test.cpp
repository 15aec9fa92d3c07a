// SPDX-License-Identifier: GPL-3.0-or-later
// What a practice run wants heard: the cues of scripted runs, tick by tick and key by key.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "practice/practice_sound.h"
#include "tests/practice/practice_test_support.h"
#include "tests/support/sound_cue_log.h"

namespace vroomtap {
namespace {

using testing::CueRow;
using testing::RunDriver;
using testing::ScriptedRandom;
using testing::SoundCueLog;

struct ScriptedRun {
  explicit ScriptedRun(const PracticeSettings& settings, int randomFallback)
      : rng({}, randomFallback), driver{run, rng, records} {
    testing::StartRun(run, WordFilePlan(settings, testing::PlainList()), rng);
  }
  void Tick() {
    driver.Tick();
    log.Note("tick " + std::to_string(run.chase.tickCount), run.sound);
  }
  void Key(bool hit) {
    ++keys;
    if (hit) {
      driver.Hit();
    } else {
      driver.Misses(1);
    }
    log.Note("key " + std::to_string(keys), run.sound);
  }

  PracticeRun run;
  ScriptedRandom rng;
  RecordTable records{};
  RunDriver driver;
  SoundCueLog log;
  int keys = 0;
};

const std::vector<CueRow> kCountdown = {{"tick 1", "countdown_beep"},
                                        {"tick 20", "countdown_beep"},
                                        {"tick 40", "countdown_beep"},
                                        {"tick 60", "start_beep"},
                                        {"tick 60", "siren on"}};

std::vector<CueRow> Then(std::vector<CueRow> rows, const std::vector<CueRow>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

TEST(PracticeSound, ARunToAnArrest) {
  // A lesson with the fleeing car half as far, typed a key a tick; traffic in the lane
  // makes the player dodge.
  PracticeSettings settings = testing::LessonSettings(0);
  settings.distanceFactor = 0.5f;
  ScriptedRun r(settings, 0);
  while (r.run.chase.countingDown) r.Tick();
  r.Key(true);
  r.Key(false);
  r.Key(true);
  // Ticks and hits until the end; the hits' clicks are counted, not listed.
  int clicks = 0;
  std::vector<int> dodgeTicks;  // as the chase draws them: the first frame of a dodge
  while (r.run.InRun() && r.run.chase.tickCount < 2000) {
    r.Tick();
    if (r.run.chase.dodgeDirection != 0 && r.run.chase.dodgeFrame == 1) dodgeTicks.push_back(r.run.chase.tickCount);
    if (!r.run.InRun()) break;
    r.driver.Hit();
    clicks += r.run.sound.Size() == 1 && *r.run.sound.begin() == SoundEffect::KeyClick;
    EXPECT_EQ(r.run.sound.Size(), 1);
  }
  ASSERT_EQ(r.run.chase.runOutcome, RunOutcome::Arrest);
  EXPECT_EQ(clicks, r.run.typing.hitCount - 2);

  const int end = r.run.chase.tickCount;
  EXPECT_EQ(r.log.rows, Then(kCountdown, {{"key 1", "key_click"},
                                          {"key 2", "miss"},
                                          {"key 3", "key_click"},
                                          {"tick 176", "dodge"},
                                          {"tick " + std::to_string(end), "arrest"},
                                          {"tick " + std::to_string(end), "siren off"}}));
  EXPECT_EQ(end, 288);
  EXPECT_EQ(dodgeTicks, std::vector<int>{176});
  // The siren from a quarter of full at the start to full as the gap closes.
  const std::vector<int>& levels = r.log.sirenLevels;
  ASSERT_GE(levels.size(), 3u);
  EXPECT_EQ(levels.front(), 25);
  EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), levels[levels.size() - 2]);
  EXPECT_GE(levels[levels.size() - 2], 95);
  EXPECT_EQ(levels.back(), 0);
}

TEST(PracticeSound, RunsLeftAloneEndWithTheirOwnJingle) {
  // clang-format off
  const struct {
    PlayMode mode;
    const char* jingle;
    int endTick;
  } cases[] = {
      // The time limit halved: 2000 x 0.5 x 0.5 and 1120 x 0.5 x 0.5 running ticks.
      {PlayMode::Comprehensive, "escape", 60 + 501},
      {PlayMode::Lesson, "lesson_end", 60 + 281},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jingle);
    PracticeSettings settings = c.mode == PlayMode::Lesson ? testing::LessonSettings(1) : PracticeSettings{};
    settings.distanceFactor = 0.5f;
    settings.timeFactor = 0.5f;
    // Oncoming traffic only: nothing to dodge.
    ScriptedRun r(settings, 2);
    while (r.run.chase.countingDown) r.Tick();
    r.Key(false);
    while (r.run.InRun()) r.Tick();
    const std::string end = "tick " + std::to_string(c.endTick);
    EXPECT_EQ(r.log.rows, Then(kCountdown, {{"key 1", "miss"}, {end, c.jingle}, {end, "siren off"}}));
    // The fleeing car pulls away and the siren fades to its floor, but stays on.
    const std::vector<int>& levels = r.log.sirenLevels;
    EXPECT_TRUE(std::is_sorted(levels.rbegin() + 1, levels.rend()));
    EXPECT_EQ(levels[levels.size() - 2], 10);
  }
}

TEST(PracticeSound, KeysOutsideARunAndAnAbortAreSilentAndTheAbortStopsTheSiren) {
  ScriptedRun r(PracticeSettings{}, 2);
  r.Key(true);  // during the countdown: not taken
  EXPECT_TRUE(r.run.sound.Empty());
  for (int i = 0; i < 70; ++i) r.Tick();
  EXPECT_GT(r.run.sound.Siren(), 0);
  r.run.Abort();
  EXPECT_EQ(r.run.sound.Size(), 0);
  EXPECT_EQ(r.run.sound.Siren(), 0);
  r.Tick();  // the timer is off: nothing
  EXPECT_TRUE(r.run.sound.Empty());
}

TEST(SirenLevel, FromTheStartingGapToTheArrest) {
  const struct {
    int distance, start, level;
  } cases[] = {{3500, 3500, 25}, {1750, 3500, 63},   {0, 3500, 100}, {-4, 3500, 100},
               {7000, 3500, 10}, {100000, 3500, 10}, {500, 0, 10}};
  for (const auto& c : cases) EXPECT_EQ(SirenLevel(c.distance, c.start), c.level) << c.distance << "/" << c.start;
}

}  // namespace
}  // namespace vroomtap
