/*
 * Checks how a run is started, fed with keys and stopped, and how the settings, menus and word
 * files act around it. A start chooses four words, keys are accepted from the end of the
 * countdown, and each finished word or miss sets a pending action and brings four new words. The
 * tests script the random numbers, so the words in the four slots are known, and then read the
 * result from GameState and its view. What is on view and what is in the state can differ after a
 * stop, and several tests depend on that.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "core/reading_expansion.h"
#include "game/game_menus.h"
#include "game/game_run.h"
#include "game/miss_flash.h"
#include "game_fixture.h"
#include "tests/core/temp_dir.h"

namespace vroomtap::testing {
namespace {

// Each slot draws until it gets an index no earlier slot has. Slot 0 takes kTa; slot 1 rejects kTa
// and takes kKaki; slot 2 rejects both and takes kSa; slot 3 rejects kKaki and takes kKa. That
// uses up the eight numbers. The keys begin with a space, which the length counts, so typing
// starts at position 1.
TEST(ChooseSlotWords, RedrawsRepeatsAndExpandsEachSlot) {
  GameHarness h;
  h.state.view.typed = " kak";
  h.random.Queue({kTa, kTa, kKaki, kTa, kKaki, kSa, kKaki, kKa});
  ChooseSlotWords(h.state, h.Rules(), h.random);

  EXPECT_TRUE(h.random.Drained());
  EXPECT_EQ(h.state.slotWordIndex, (std::array<int, 4>{kTa, kKaki, kSa, kKa}));
  EXPECT_EQ(h.state.slotKeys, (std::array<std::string, 4>{" ta", " kaki", " sa", " ka"}));
  EXPECT_EQ(h.state.slotKeyLength, (std::array<int, 4>{3, 5, 3, 3}));
  EXPECT_EQ(h.state.view.words, (std::array<std::string, 4>{"TA", "\x8A\x60", "SA", "\x89\xC6"}));
  EXPECT_EQ(h.state.view.typed, " ");
}

// The expansion follows the rules passed in: the changed entry gives "xo", the setting spells the
// ん as "nn", and "ya" comes from the defaults, which makes " xonnya" with the leading space.
TEST(ChooseSlotWords, UsesTheGivenRomajiAndNSetting) {
  GameHarness h;
  h.state.gameWords[kNa] = MakeWord("HONYA", "\xCE\xDD\xD4");  // ほんや
  RomajiTexts texts = DefaultRomajiTexts();
  texts[RomajiEntryForCode(0xCE)] = "xo";  // ほ
  h.random.Queue({kNa, kSa, kTa, kMa});
  ChooseSlotWords(h.state, KeyRules{texts, NSpelling::AlwaysTableEntry}, h.random);
  EXPECT_EQ(h.state.slotKeys[0], " xonnya");
}

// The position in slots decides the action: 0 speeds up, 1 steers left, 2 steers right and 3 slows
// down.
struct CompletionCase {
  const char* what;
  std::array<int, 4> slots;
  const char* keys;
  GameAction action;
};

// In the second case 'k' rules out "sa" in slot 0, and the following 'a', though it fits the end
// of "sa", must not bring it back; slot 1 wins. When two slots finish on the same key, the lower
// one decides.
TEST(HandleGameKey, CompletesTheFirstFinishedSlotInSlotOrder) {
  const CompletionCase cases[] = {
      {"single word", {kKa, kSa, kTa, kMa}, "ka", GameAction::SpeedUp},
      {"an eliminated lower slot cannot win", {kSa, kKa, kTa, kMa}, "ka", GameAction::SteerLeft},
      {"a prefix word completes first", {kKaki, kKa, kTa, kMa}, "ka", GameAction::SteerLeft},
      {"the longer word completes later", {kSa, kTa, kNa, kKaki}, "kaki", GameAction::SpeedDown},
      {"two at the same key: lower slot", {kSa, kKa, kKa2, kTa}, "ka", GameAction::SteerLeft},
      {"right slot", {kSa, kTa, kKa, kMa}, "ka", GameAction::SteerRight},
      {"an empty word never completes", {kEmpty, kSa, kTa, kMa}, "sa", GameAction::SteerLeft},
  };
  for (const CompletionCase& c : cases) {
    GameHarness h;
    h.StartRunning({c.slots[0], c.slots[1], c.slots[2], c.slots[3]});
    // An empty word among the new ones must not count as completed at once.
    h.NextWords({kNa, kMa, kSa, kEmpty});
    h.Type(c.keys);
    EXPECT_EQ(h.state.pendingAction, c.action) << c.what;
    EXPECT_EQ(h.state.keyPosition, 1) << c.what;
    EXPECT_EQ(h.state.slotWordIndex, (std::array<int, 4>{kNa, kMa, kSa, kEmpty})) << c.what;
    EXPECT_EQ(h.state.view.typed, " ") << c.what;
    EXPECT_EQ(h.state.score, 1) << c.what;  // the bonus of tick 60, no penalty
    EXPECT_FALSE(h.state.flashEnabled) << c.what;
  }
}

// The position is shared by the four slots, so one fitting key moves it on for them together, and
// slots that did not fit stay out until new words come.
TEST(HandleGameKey, AHitAdvancesAndShowsTheTypedKeys) {
  GameHarness h;
  h.StartRunning({kKaki, kKa, kSa, kTa});
  h.Type("k");
  EXPECT_EQ(h.state.keyPosition, 2);
  EXPECT_EQ(h.state.view.typed, " k");
  EXPECT_EQ(h.state.slotEliminated, (std::array<bool, 4>{false, false, true, true}));
  EXPECT_EQ(h.state.pendingAction, GameAction::NoAction);
}

// An empty word has just its leading space, so position 1 is already past its end. A '\0' key must
// not match the terminator of the string there, or the slot would count as hit.
TEST(HandleGameKey, AKeyFittingNoSlotIsAMissEvenMidWord) {
  struct MissCase {
    const char* what;
    std::array<int, 4> slots;
    const char* before;
    char key;
  };
  const MissCase cases[] = {
      {"mid-word", {kKa, kSa, kTa, kMa}, "k", 'x'},
      {"first key", {kKa, kSa, kTa, kMa}, "", 'K'},  // case matters
      {"nothing is read past a word's end", {kEmpty, kSa, kTa, kMa}, "", '\0'},
  };
  for (const MissCase& c : cases) {
    GameHarness h;
    h.StartRunning({c.slots[0], c.slots[1], c.slots[2], c.slots[3]});
    h.Type(c.before);
    h.NextWords({kNa, kMa, kSa, kTa});
    const std::int64_t score = h.state.score;
    // The key goes in directly because a '\0' cannot be passed inside a C string. The new words
    // are queued beforehand, since the miss draws them within this call.
    HandleGameKey(h.state, c.key, h.now, h.Rules(), h.random);
    EXPECT_EQ(h.state.score, score - 100) << c.what;
    EXPECT_EQ(h.state.pendingAction, GameAction::MissedKey) << c.what;
    EXPECT_EQ(h.state.keyPosition, 1) << c.what;
    EXPECT_EQ(h.state.slotWordIndex, (std::array<int, 4>{kNa, kMa, kSa, kTa})) << c.what;
    EXPECT_EQ(h.state.view.typed, " ") << c.what;
    EXPECT_TRUE(h.state.flashEnabled) << c.what;
    EXPECT_EQ(h.state.flashCount, 0) << c.what;
  }
}

TEST(HandleGameKey, AKeyFittingOnlyAnEliminatedSlotIsAMiss) {
  GameHarness h;
  h.StartRunning({kKa, kSa, kTa, kMa});
  h.Type("s");  // slot 0 out
  h.NextWords({kNa, kMa, kSa, kTa});
  HandleGameKey(h.state, 'k', h.now, h.Rules(), h.random);  // 'k' no longer counts for "ka"
  EXPECT_EQ(h.state.pendingAction, GameAction::MissedKey);
}

// The 100 points are lost under both settings; SpeedLoss also takes one speed step and stops at 0.
// The label is set by hand first because the test writes speedStep directly, and no tick runs
// before it is read.
TEST(HandleGameKey, MissHandlingSettings) {
  struct Case {
    MissHandling handling;
    int speed;
    int speedAfter;
    const char* label;  // the speed shown after the miss
  };
  const Case cases[] = {
      {MissHandling::None, 3, 3, "30"},
      {MissHandling::None, 0, 0, "0"},
      {MissHandling::SpeedLoss, 3, 2, "20"},
      {MissHandling::SpeedLoss, 0, 0, "0"},
  };
  for (const Case& c : cases) {
    GameHarness h;
    h.state.settings.missHandling = c.handling;
    h.StartRunning();
    h.state.speedStep = c.speed;
    h.state.view.speed = std::to_string(c.speed * 10);
    h.Type("q");
    EXPECT_EQ(h.state.speedStep, c.speedAfter);
    EXPECT_EQ(h.state.view.speed, c.label);
    EXPECT_EQ(h.state.score, 1 - 100);
  }
}

// There is room for one pending action. With no tick between the two words, the speed-up from "ka"
// is overwritten and lost when "ma" completes in slot 1.
TEST(HandleGameKey, AnotherWordReplacesTheActionNotYetCarriedOut) {
  GameHarness h;
  h.StartRunning({kKa, kSa, kTa, kMa});
  h.NextWords({kNa, kMa, kSa, kTa});
  h.Type("ka");
  ASSERT_EQ(h.state.pendingAction, GameAction::SpeedUp);
  h.Type("ma");
  EXPECT_EQ(h.state.pendingAction, GameAction::SteerLeft);
}

// If it were accepted, 'q' would be a miss and change the score, the words and the action, so
// unchanged fields prove it was ignored. After 59 ticks the keys are still off; tick 60 enables
// them.
TEST(HandleGameKey, IgnoredUnlessTheRunAcceptsKeys) {
  GameHarness h;
  const auto expectIgnored = [&](const char* when) {
    const GameState before = h.state;
    EXPECT_FALSE(HandleGameKey(h.state, 'q', h.now, h.Rules(), h.random)) << when;
    EXPECT_EQ(h.state.score, before.score) << when;
    EXPECT_EQ(h.state.slotWordIndex, before.slotWordIndex) << when;
    EXPECT_EQ(h.state.pendingAction, before.pendingAction) << when;
    EXPECT_FALSE(h.state.flashEnabled) << when;
  };
  expectIgnored("before the first run");
  h.Start();
  for (int i = 0; i < 59; ++i) h.Tick();
  expectIgnored("countdown");
  h.Tick();
  ASSERT_TRUE(h.state.keysEnabled);
  StopGameRun(h.state);
  expectIgnored("after the stop");
}

// The old x values may stay because an entering car gets a new one. The y values must go to 100:
// that clears the top for new cars, and it keeps absent ones 244 pixels from the player's 344, as
// the collision check does not ask whether a car is present.
TEST(StartGameRun, StartingDistanceByLevelAndAFreshRoad) {
  const int distances[] = {2000, 3000, 4000};
  for (int level = 1; level <= 3; ++level) {
    GameHarness h;
    SetGameLevel(h.state, level);
    h.state.trafficX = {48, 104, 168, 224, 168};
    h.state.trafficState = {1, 2, 1, 2, 1};
    h.state.trafficY = {5, 6, 7, 8, 9};
    h.state.playerX = 232;
    h.state.enemyX = 48;
    h.state.speedStep = 7;
    h.state.score = 900;
    h.state.crashState = kCrashSpinning;
    h.state.crashFrame = 9;
    h.state.crashCount = 4;
    h.state.steerLeftStep = 3;
    h.state.dodgeRightStep = 2;
    h.state.pendingAction = GameAction::SteerLeft;
    h.Start();

    const GameState& s = h.state;
    EXPECT_EQ(s.enemyDistance, distances[level - 1]);
    EXPECT_EQ(s.view.distance, std::to_string(distances[level - 1]));
    EXPECT_TRUE(s.countdownActive);
    EXPECT_FALSE(s.keysEnabled);
    EXPECT_TRUE(s.tickEnabled);
    EXPECT_TRUE(s.view.countdownVisible);
    EXPECT_EQ(s.view.countdownDigit, 3);
    EXPECT_EQ(s.keyPosition, 1);
    EXPECT_EQ(s.speedStep, 0);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.pendingAction, GameAction::NoAction);
    EXPECT_EQ(s.playerX, 112);
    EXPECT_EQ(s.enemyX, 104);
    EXPECT_EQ(s.trafficState, (std::array<int, 5>{}));
    EXPECT_EQ(s.trafficY, (std::array<int, 5>{100, 100, 100, 100, 100}));
    EXPECT_EQ(s.trafficX, (std::array<int, 5>{48, 104, 168, 224, 168}));  // kept
    EXPECT_EQ(s.crashState + s.crashFrame + s.crashCount, 0);
    EXPECT_EQ(s.steerLeftStep + s.dodgeRightStep, 0);
  }
}

// Countdown and running give the same menu: abort is enabled and the rest are disabled, so the
// level and the words cannot be changed from it during a run. The check marks follow the settings.
TEST(GameMenus, FollowTheRunStateAndTheSettings) {
  GameHarness h;
  GameMenuState idle = GameMenus(h.state);
  EXPECT_EQ(RunStateOf(h.state), GameRunState::Idle);
  EXPECT_TRUE(idle.startEnabled && idle.levelEnabled && idle.wordLevelEnabled && idle.settingsEnabled);
  EXPECT_FALSE(idle.abortEnabled);
  EXPECT_TRUE(idle.level1Checked && idle.easyChecked && idle.noLossChecked);
  EXPECT_FALSE(idle.level2Checked || idle.level3Checked || idle.normalChecked || idle.speedLossChecked);

  h.Start();
  EXPECT_EQ(RunStateOf(h.state), GameRunState::Countdown);
  GameMenuState running = GameMenus(h.state);
  EXPECT_TRUE(running.abortEnabled);
  EXPECT_FALSE(running.startEnabled || running.levelEnabled || running.wordLevelEnabled || running.settingsEnabled);
  for (int i = 0; i < 60; ++i) h.Tick();
  EXPECT_EQ(RunStateOf(h.state), GameRunState::Running);
  EXPECT_EQ(GameMenus(h.state), running);

  StopGameRun(h.state);
  EXPECT_EQ(GameMenus(h.state), idle);

  SetGameLevel(h.state, 3);
  h.state.settings.wordLevel = WordLevel::Normal;
  h.state.settings.missHandling = MissHandling::SpeedLoss;
  const GameMenuState changed = GameMenus(h.state);
  EXPECT_TRUE(changed.level3Checked && changed.normalChecked && changed.speedLossChecked);
  EXPECT_FALSE(changed.level1Checked || changed.easyChecked || changed.noLossChecked);
  EXPECT_EQ(h.state.view.level, "３");
}

// A stop resets the labels for distance, speed and typed keys but leaves speedStep and
// enemyDistance, so label and state disagree until the next start. The "k" is typed to give the
// stop something to clear.
TEST(StopGameRun, ResetsTheRunLabelsAndKeepsTheResult) {
  GameHarness h;
  h.StartRunning();
  h.Type("k");
  h.state.speedStep = 4;
  h.state.view.speed = "40";
  h.Tick();
  const std::string score = h.state.view.score;
  const int distance = h.state.enemyDistance;
  StopGameRun(h.state);
  EXPECT_FALSE(h.state.tickEnabled);
  EXPECT_FALSE(h.state.keysEnabled);
  EXPECT_EQ(h.state.view.distance, "0");
  EXPECT_EQ(h.state.view.speed, "0");
  EXPECT_EQ(h.state.view.typed, " ");
  EXPECT_EQ(h.state.view.score, score);
  EXPECT_EQ(h.state.speedStep, 4);
  EXPECT_EQ(h.state.enemyDistance, distance);
  EXPECT_EQ(h.state.view.words[0], "\x89\xC6");
}

// Tick 25 lies between the changes at 20 and 40, so the digit is 2. A stop does not hide it.
TEST(StopGameRun, AbortInTheCountdownLeavesTheDigitOnView) {
  GameHarness h;
  h.Start();
  for (int i = 0; i < 25; ++i) h.Tick();
  StopGameRun(h.state);
  EXPECT_TRUE(h.state.view.countdownVisible);
  EXPECT_EQ(h.state.view.countdownDigit, 2);
}

// Four steps alternate the two colours, beginning with the flash colour, and the fourth switches
// the flash off itself. The strips therefore end in their normal colour.
TEST(MissFlash, TwoYellowFlashesThenStops) {
  GameState s;
  StartMissFlash(s);
  const Rgb expected[] = {kFlashColour, kStripColour, kFlashColour, kStripColour};
  for (const Rgb& colour : expected) {
    ASSERT_TRUE(s.flashEnabled);
    StepMissFlash(s);
    EXPECT_EQ(s.view.sideStrips, colour);
  }
  EXPECT_FALSE(s.flashEnabled);
  EXPECT_EQ(kFlashColour, (Rgb{255, 255, 0}));
  EXPECT_EQ(kStripColour, (Rgb{1, 131, 82}));
}

// A file that cannot be opened counts no words, yet the table is still filled, here checked at
// index 99, so choosing words afterwards always finds an entry.
TEST(LoadGameWords, ReadsTheFileOfTheWordLevel) {
  EXPECT_STREQ(WordFileName(WordLevel::Easy), "easy.dat");
  EXPECT_STREQ(WordFileName(WordLevel::Normal), "normal.dat");
  GameState s;
  EXPECT_EQ(LoadGameWords(s, "/nonexistent/easy.dat"), 0);
  EXPECT_EQ(s.gameWords[99].readingLength, FallbackWord().readingLength);  // still playable
}

// The start values differ from each valid choice except "normal words again", so a choice that
// touched a second setting would show up. Levels 0 and 4 must leave both the setting and its digit
// on view alone.
TEST(GameChoices, EachMenuChangesItsOwnSettingOnly) {
  struct Case {
    const char* what;
    std::function<void(GameState&)> choose;
    WordLevel wordLevel;
    int gameLevel;
    MissHandling missHandling;
  };
  const Case cases[] = {
      {"easy words", [](GameState& s) { ChooseWordLevel(s, WordLevel::Easy, nullptr); }, WordLevel::Easy, 2,
       MissHandling::SpeedLoss},
      {"normal words again", [](GameState& s) { ChooseWordLevel(s, WordLevel::Normal, nullptr); },
       WordLevel::Normal, 2, MissHandling::SpeedLoss},
      {"no speed loss", [](GameState& s) { ChooseMissHandling(s, MissHandling::None); }, WordLevel::Normal, 2,
       MissHandling::None},
      {"game level 3", [](GameState& s) { SetGameLevel(s, 3); }, WordLevel::Normal, 3, MissHandling::SpeedLoss},
      {"game level 0 is no level", [](GameState& s) { SetGameLevel(s, 0); }, WordLevel::Normal, 2,
       MissHandling::SpeedLoss},
      {"game level 4 is no level", [](GameState& s) { SetGameLevel(s, 4); }, WordLevel::Normal, 2,
       MissHandling::SpeedLoss},
  };
  for (const Case& c : cases) {
    GameHarness h;
    h.state.settings = GameSettings{WordLevel::Normal, 2, MissHandling::SpeedLoss};
    h.state.view.level = "２";
    c.choose(h.state);
    EXPECT_EQ(h.state.settings.wordLevel, c.wordLevel) << c.what;
    EXPECT_EQ(h.state.settings.gameLevel, c.gameLevel) << c.what;
    EXPECT_EQ(h.state.settings.missHandling, c.missHandling) << c.what;
    EXPECT_EQ(h.state.view.level, WideLevelDigit(c.gameLevel)) << c.what;
  }
}

// Word files are opened by bare name in the play directory, the working directory.
class InDirectory {
 public:
  // The old directory has to be saved before the change, which the member initializer ensures as
  // it runs ahead of the body. Copying is ruled out so that one object alone restores it.
  explicit InDirectory(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() { std::filesystem::current_path(previous_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// One good record fills the whole table, so the first and last entries are equal. The words on
// view and their keys belong to the last drawing of words and stay, whatever is read into the
// table meanwhile.
TEST(ChooseWordLevel, ReadsTheLevelsFileEachTimeAndKeepsTheWordsOnView) {
  TempDir dir;
  dir.Write("easy.dat", "1 EASY \xB1\n");
  dir.Write("normal.dat", "1 NORMAL \xB2\n");
  // Declared after dir, so it is destroyed first and the process has left the directory before dir
  // goes.
  const InDirectory play(dir.path());
  GameHarness h;
  h.Start();
  StopGameRun(h.state);
  const auto wordsOnView = h.state.view.words;
  const auto keysOnView = h.state.slotKeys;

  struct Step {
    WordLevel level;
    const char* rewriteEasy;  // the easy file changed before the choice, or nullptr
    const char* firstWord;
  };
  const Step steps[] = {
      {WordLevel::Normal, nullptr, "NORMAL"},
      {WordLevel::Easy, nullptr, "EASY"},
      {WordLevel::Easy, "1 AGAIN \xB3\n", "AGAIN"},  // the checked level read again
  };
  for (const Step& step : steps) {
    if (step.rewriteEasy) dir.Write("easy.dat", step.rewriteEasy);
    EXPECT_EQ(ChooseWordLevel(h.state, step.level, nullptr).goodRecords, 1) << step.firstWord;
    EXPECT_STREQ(h.state.gameWords[0].display, step.firstWord);
    EXPECT_STREQ(h.state.gameWords[kWordCount - 1].display, step.firstWord);
    EXPECT_EQ(h.state.view.words, wordsOnView) << step.firstWord;
    EXPECT_EQ(h.state.slotKeys, keysOnView) << step.firstWord;
  }
  // The level comes from the settings, where the last choice left Easy, so this reads the
  // rewritten easy file.
  EXPECT_EQ(LoadLevelWords(h.state, nullptr).goodRecords, 1);  // what the window reads when it opens
  EXPECT_STREQ(h.state.gameWords[0].display, "AGAIN");
}

// After the window is closed the tick, flash and level advance are off, so later timer calls and
// keys find nothing to do. Two advance steps are tried because a pending advance would raise the
// level on the second.
TEST(EndGameWithWindow, NothingRunsOnWhateverTheGameWasDoing) {
  struct Case {
    const char* what;
    std::function<void(GameHarness&)> reach;
  };
  const Case cases[] = {
      {"between runs", [](GameHarness&) {}},
      {"countdown", [](GameHarness& h) { h.Start(); }},
      {"running, a miss flashing", [](GameHarness& h) {
         h.StartRunning();
         h.Type("q");
       }},
      {"a clear, the level advance pending", [](GameHarness& h) {
         h.StartRunning();
         // From 0 at speed 5 the next tick gives -1, which clears level 1 and arms the advance.
         h.state.enemyDistance = 0;
         h.state.speedStep = 5;
         h.Tick();
       }},
  };
  for (const Case& c : cases) {
    GameHarness h;
    c.reach(h);
    EndGameWithWindow(h.state);
    EXPECT_FALSE(h.state.tickEnabled || h.state.flashEnabled || h.state.levelAdvanceEnabled) << c.what;
    EXPECT_FALSE(HandleGameKey(h.state, 'k', h.now, h.Rules(), h.random)) << c.what;
    StepLevelAdvance(h.state);
    StepLevelAdvance(h.state);
    EXPECT_EQ(h.state.settings.gameLevel, 1) << c.what;
  }
}

}  // namespace
}  // namespace vroomtap::testing
