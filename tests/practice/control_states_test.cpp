// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/control_states.h"

#include <gtest/gtest.h>

namespace vroomtap {
namespace {

PracticeSettings Mode(PlayMode playMode, int level) {
  PracticeSettings s;
  s.playMode = playMode;
  s.level = static_cast<PracticeLevel>(level);
  return s;
}

// Enabled states as a string, in the order: start item, start button, abort, quit, help
// menu, play mode menu, settings menu, level menu, records menu, clear past results, clear
// rankings, then the buttons: word level, short sentence level, sentence level, game,
// comprehensive practice, lessons.
std::string Enabled(const ControlStates& c) {
  // clang-format off
  const bool flags[] = {c.startItemEnabled,        c.startButtonEnabled,
                        c.abortEnabled,            c.quitEnabled,
                        c.helpMenuEnabled,         c.playModeMenuEnabled,
                        c.settingsMenuEnabled,     c.levelMenuEnabled,
                        c.recordsMenuEnabled,      c.clearPastResultsEnabled,
                        c.clearRankingsEnabled,    c.wordLevelButtonEnabled,
                        c.shortSentenceLevelButtonEnabled, c.sentenceLevelButtonEnabled,
                        c.gameButtonEnabled,       c.comprehensiveButtonEnabled,
                        c.lessonButtonEnabled};
  // clang-format on
  std::string s;
  for (bool f : flags) s += f ? '1' : '0';
  return s;
}

TEST(ControlStates, EnabledByModeLevelAndRun) {
  constexpr RunPhase kIdle = RunPhase::Idle, kStarting = RunPhase::Starting, kRunning = RunPhase::Running;
  struct Case {
    PlayMode playMode;
    int level;
    RunPhase phase;
    const char* enabled;
    // clang-format off
  } cases[] = {
      // in the order Enabled() lists the controls
      {PlayMode::Lesson, 0, kIdle,               "1" "1" "0" "1" "1" "1" "1" "0" "1" "1" "1" "0" "0" "0" "1" "1" "0"},
      {PlayMode::Comprehensive, 1, kIdle,        "1" "1" "0" "1" "1" "1" "1" "1" "1" "1" "1" "1" "0" "1" "1" "0" "1"},
      {PlayMode::Comprehensive, 0, kIdle,        "1" "1" "0" "1" "1" "1" "1" "1" "1" "1" "1" "0" "1" "1" "1" "0" "1"},
      {PlayMode::Comprehensive, 2, kIdle,        "1" "1" "0" "1" "1" "1" "1" "1" "1" "1" "1" "1" "1" "0" "1" "0" "1"},
      {PlayMode::Comprehensive, 2, kRunning,     "0" "0" "1" "1" "1" "0" "0" "1" "0" "0" "0" "0" "0" "0" "0" "0" "0"},
      {PlayMode::Lesson, 0, kRunning,            "0" "0" "1" "1" "1" "0" "0" "0" "0" "0" "0" "0" "0" "0" "0" "0" "0"},
      // START pressed: every button goes, the menus stay until the run begins.
      {PlayMode::Lesson, 2, kStarting,           "1" "0" "0" "1" "1" "1" "1" "0" "1" "1" "1" "0" "0" "0" "0" "0" "0"},
      {PlayMode::Comprehensive, 0, kStarting,    "1" "0" "0" "1" "1" "1" "1" "1" "1" "1" "1" "0" "0" "0" "0" "0" "0"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(Enabled(ControlStatesFor(Mode(c.playMode, c.level), c.phase)), c.enabled)
        << "mode " << static_cast<int>(c.playMode) << " level " << c.level << " phase " << static_cast<int>(c.phase);
  }
}

TEST(ControlStates, TheChosenValueOfEachFamily) {
  PracticeSettings s = Mode(PlayMode::Lesson, 2);
  s.distanceFactor = 3;
  s.timeFactor = 0.5f;
  ControlStates c = ControlStatesFor(s, RunPhase::Idle);
  EXPECT_EQ(c.modeChosen, ModeItem::Lesson);
  EXPECT_EQ(c.levelChosen, PracticeLevel::Sentence);
  EXPECT_EQ(c.distanceChosen, 3.0f);
  EXPECT_EQ(c.timeChosen, 0.5f);

  c = ControlStatesFor(PracticeSettings{}, RunPhase::Running);  // as the window starts, and during a run
  EXPECT_EQ(c.modeChosen, ModeItem::Comprehensive);
  EXPECT_EQ(c.levelChosen, PracticeLevel::ShortSentence);
  EXPECT_EQ(c.distanceChosen, 1.0f);
  EXPECT_EQ(c.timeChosen, 1.0f);

  // Weak-key practice is comprehensive practice with a check of its own: the
  // comprehensive button is lit as the mode on show, and leads back to the ordinary kind.
  PracticeSettings weak;
  weak.weakKeys = true;
  c = ControlStatesFor(weak, RunPhase::Idle);
  EXPECT_EQ(c.modeChosen, ModeItem::WeakKeys);
  EXPECT_TRUE(c.comprehensiveButtonEnabled);
  EXPECT_TRUE(c.comprehensiveButtonLit);
  EXPECT_TRUE(c.levelMenuEnabled);
  // No other mode lights it: the disabled picture marks those.
  for (const PlayMode mode : {PlayMode::Lesson, PlayMode::Comprehensive, PlayMode::Game}) {
    EXPECT_FALSE(ControlStatesFor(Mode(mode, 1), RunPhase::Idle).comprehensiveButtonLit);
  }
}

// Pause goes with a run under way, and shows checked while the run stands; the rest is
// as during the run.
TEST(ControlStates, PauseDuringARunOnly) {
  const PracticeSettings s = Mode(PlayMode::Comprehensive, 1);
  for (RunPhase phase : {RunPhase::Idle, RunPhase::Starting}) EXPECT_FALSE(ControlStatesFor(s, phase).pauseEnabled);
  const ControlStates running = ControlStatesFor(s, RunPhase::Running);
  EXPECT_TRUE(running.pauseEnabled);
  EXPECT_FALSE(running.paused);
  for (RunPhase phase : {RunPhase::Paused, RunPhase::Resuming}) {
    ControlStates c = ControlStatesFor(s, phase);
    EXPECT_TRUE(c.pauseEnabled && c.paused);
    c.paused = false;
    EXPECT_EQ(c, running);
  }
}

}  // namespace
}  // namespace vroomtap
