// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>

#include "core/kana_units.h"
#include "core/reading_expansion.h"
#include "core/shift_jis_text.h"
#include "game/game_menus.h"
#include "game/game_run.h"
#include "game_fixture.h"
#include "tests/core/temp_dir.h"

namespace vroomtap::testing {
namespace {

// Drives a GameRun through GameHarness, which supplies the scripted random draws, the clock and
// the key rules, and checks the run's fields and its view after each step. Words are drawn into
// four slots, typed keys narrow the slots down, and a finished word or a miss leaves a pending
// action and draws new words. The draws a test depends on are queued before the keys that use them
// up. Later tests cover starting and stopping, the menus, the miss flash, the word files and
// closing the window. Many start from deliberately stale or hand-set state, so that a reset left
// out shows up.
TEST(ChooseSlotWords, RedrawsRepeatsAndExpandsEachSlot) {
  GameHarness h;
  h.run.view.typed = " kak";
  // Eight draws fill four slots, because a word already in a slot is drawn again: kTa is taken;
  // kTa repeats, kKaki is taken; kTa and kKaki repeat, kSa is taken; kKaki repeats, kKa is taken.
  h.random.Queue({kTa, kTa, kKaki, kTa, kKaki, kSa, kKaki, kKa});
  h.run.ChooseSlotWords(h.Rules(), h.random);

  // An empty queue proves that the repeats really cost extra draws and that none was made after
  // the last slot was filled.
  EXPECT_TRUE(h.random.Drained());
  EXPECT_EQ(h.run.slotWordIndex, (std::array<int, 4>{kTa, kKaki, kSa, kKa}));
  // The keys start with a space, so index 0 is never typed and keyPosition 1 is the first real
  // key. The lengths below count that space: " kaki" is 5.
  EXPECT_EQ(h.run.slotKeys, (std::array<std::string, 4>{" ta", " kaki", " sa", " ka"}));
  EXPECT_EQ(h.run.slotKeyLength, (std::array<int, 4>{3, 5, 3, 3}));
  EXPECT_EQ(h.run.view.words, (std::array<std::string, 4>{"TA", "\x8A\x60", "SA", "\x89\xC6"}));
  // The leftover " kak" is cut back to the leading space, ready for the new words.
  EXPECT_EQ(h.run.view.typed, " ");
}

TEST(ChooseSlotWords, UsesTheGivenRomajiAndNSetting) {
  GameHarness h;
  h.run.gameWords[kNa] = MakeWord("HONYA", "\xCE\xDD\xD4");  // ほんや
  KanaKeyTable texts = DefaultKanaKeyTable();
  // Only this table entry differs from the default, so "xo" in the keys can come from nowhere but
  // the table passed in.
  texts[RomajiEntryForCode(0xCE)] = "xo";  // ほ
  h.random.Queue({kNa, kSa, kTa, kMa});
  h.run.ChooseSlotWords(KeyRules{texts, NSpelling::AlwaysTableEntry}, h.random);
  // Built as the space, "xo" from the changed table, "nn" for ん under AlwaysTableEntry, and "ya".
  EXPECT_EQ(h.run.slotKeys[0], " xonnya");
}

// Under each word on the cross: its reading, katakana kept and nothing for a word in kana,
// and the keys of the spelling the typist is on.
TEST(ChooseSlotWords, ShowsEachWordsReadingAndItsKeys) {
  GameHarness h;
  // Needed for the end of the test, where つ shown as "tsu" must also accept "tu".
  h.flexibleRomaji = true;
  const struct {
    const char* text;
    const char* reading;
    const char* shown;
    const char* keys;
  } words[] = {{"雨", "あめ", "あめ", "ame"},
               {"バイク", "ばいく", "", "baiku"},
               {"ガス代", "がすだい", "ガスだい", "gasudai"},
               {"机", "つくえ", "つくえ", "tsukue"}};
  for (int i = 0; i < kSlotCount; ++i) {
    std::string display, codes, error;
    ASSERT_TRUE(Utf8ToShiftJis(words[i].text, display, error));
    ASSERT_TRUE(EncodeReading(words[i].reading, codes, error));
    // The four words take the indexes 10 to 13, which StartRunning then places in slots 0 to 3 in
    // that order.
    h.run.gameWords[10 + i] = MakeWord(display.c_str(), codes.c_str());
  }
  h.StartRunning({10, 11, 12, 13});
  for (int i = 0; i < kSlotCount; ++i) {
    EXPECT_EQ(h.run.view.readings[i], words[i].shown) << words[i].text;
    EXPECT_EQ(h.run.view.romaji[i], words[i].keys) << words[i].text;
  }
  // No other word here begins with "t", so only slot 3 follows these keys.
  h.Type("tu");  // another spelling of つ
  // The shown keys switch to the spelling being typed, while the word in slot 0, which these keys
  // do not fit, keeps its own.
  EXPECT_EQ(h.run.view.romaji[3], "tukue");
  EXPECT_EQ(h.run.view.romaji[0], "ame");
}

// The game's figures are half-width in English and as they were in Japanese.
TEST(GameFigure, HalfWidthInEnglish) {
  EXPECT_EQ(GameFigure("１", DisplayLanguage::English), "1");
  EXPECT_EQ(GameFigure("０", DisplayLanguage::English), "0");
  EXPECT_EQ(GameFigure("１２９", DisplayLanguage::English), "129");
  EXPECT_EQ(GameFigure("LEVEL：１", DisplayLanguage::English), "LEVEL：1");  // only the digits
  EXPECT_EQ(GameFigure("２", DisplayLanguage::Japanese), "２");
  // Figures that are already half-width pass through unchanged.
  EXPECT_EQ(GameFigure("350", DisplayLanguage::English), "350");
}

// One typed word and the action it must trigger. The finished slot alone decides the action: slot
// 0 speeds up, 1 steers left, 2 steers right and 3 slows down.
struct CompletionCase {
  const char* what;
  std::array<int, 4> slots;
  const char* keys;
  GameAction action;
};

// A word completes at the key that reaches its end, even if a longer one is still open: with
// "kaki" in slot 0 and "ka" in slot 1, the "a" finishes slot 1 and steers left. Slot order decides
// only between words that end at the same key.
TEST(HandleGameKey, CompletesTheFirstFinishedSlotInSlotOrder) {
  // clang-format off
  const CompletionCase cases[] = {
      {"single word", {kKa, kSa, kTa, kMa}, "ka", GameAction::SpeedUp},
      {"an eliminated lower slot cannot win", {kSa, kKa, kTa, kMa}, "ka", GameAction::SteerLeft},
      {"a prefix word completes first", {kKaki, kKa, kTa, kMa}, "ka", GameAction::SteerLeft},
      {"the longer word completes later", {kSa, kTa, kNa, kKaki}, "kaki", GameAction::SpeedDown},
      {"two at the same key: lower slot", {kSa, kKa, kKa2, kTa}, "ka", GameAction::SteerLeft},
      {"right slot", {kSa, kTa, kKa, kMa}, "ka", GameAction::SteerRight},
      {"an empty word never completes", {kEmpty, kSa, kTa, kMa}, "sa", GameAction::SteerLeft},
  };
  // clang-format on
  for (const CompletionCase& c : cases) {
    GameHarness h;
    h.StartRunning({c.slots[0], c.slots[1], c.slots[2], c.slots[3]});
    // An empty word among the new ones must not count as completed at once.
    h.NextWords({kNa, kMa, kSa, kEmpty});
    // The next four words are queued by now, because the completing key draws them inside the same
    // call.
    h.Type(c.keys);
    EXPECT_EQ(h.run.pendingAction, c.action) << c.what;
    // Completion puts the position back to the first key of the new words, not to 0, which is the
    // leading space.
    EXPECT_EQ(h.run.keyPosition, 1) << c.what;
    EXPECT_EQ(h.run.slotWordIndex, (std::array<int, 4>{kNa, kMa, kSa, kEmpty})) << c.what;
    EXPECT_EQ(h.run.view.typed, " ") << c.what;
    EXPECT_EQ(h.run.score, 1) << c.what;  // the bonus of tick 60, no penalty
    EXPECT_FALSE(h.run.flash.Running()) << c.what;
  }
}

TEST(HandleGameKey, AHitAdvancesAndShowsTheTypedKeys) {
  GameHarness h;
  h.StartRunning({kKaki, kKa, kSa, kTa});
  h.Type("k");
  // The position moves from 1 to 2 with the first accepted key.
  EXPECT_EQ(h.run.keyPosition, 2);
  EXPECT_EQ(h.run.view.typed, " k");
  // "k" fits "kaki" and "ka" but rules out "sa" and "ta". Neither remaining word is finished, so
  // no action is pending yet.
  EXPECT_EQ(h.run.slotEliminated, (std::array<bool, 4>{false, false, true, true}));
  EXPECT_EQ(h.run.pendingAction, GameAction::NoAction);
}

// A miss does not let the typist retry the word: it takes 100 points, draws four new words, goes
// back to the first key and restarts the flash.
TEST(HandleGameKey, AKeyFittingNoSlotIsAMissEvenMidWord) {
  struct MissCase {
    const char* what;
    std::array<int, 4> slots;
    const char* before;
    char key;
  };
  // clang-format off
  const MissCase cases[] = {
      {"mid-word", {kKa, kSa, kTa, kMa}, "k", 'x'},
      {"first key", {kKa, kSa, kTa, kMa}, "", 'K'},  // case matters
      {"nothing is read past a word's end", {kEmpty, kSa, kTa, kMa}, "", '\0'},
  };
  // clang-format on
  for (const MissCase& c : cases) {
    GameHarness h;
    h.StartRunning({c.slots[0], c.slots[1], c.slots[2], c.slots[3]});
    h.Type(c.before);
    // A miss draws words just as a completion does, so the queue must be filled before the wrong
    // key.
    h.NextWords({kNa, kMa, kSa, kTa});
    // High enough that the full penalty shows; near 0 the score would stop at 0 and hide its size.
    h.run.score = 1000;
    const std::int64_t score = h.run.score;
    // Calls HandleKey directly because one case is '\0', which would end a string given to Type.
    h.run.HandleKey(c.key, h.now, h.Rules(), h.random);
    EXPECT_EQ(h.run.score, score - 100) << c.what;
    EXPECT_EQ(h.run.pendingAction, GameAction::MissedKey) << c.what;
    EXPECT_EQ(h.run.keyPosition, 1) << c.what;
    EXPECT_EQ(h.run.slotWordIndex, (std::array<int, 4>{kNa, kMa, kSa, kTa})) << c.what;
    EXPECT_EQ(h.run.view.typed, " ") << c.what;
    EXPECT_TRUE(h.run.flash.Running()) << c.what;
    // The flash is started but has taken no step: handling the key only restarts it, and
    // StepMissFlash moves it on.
    EXPECT_EQ(h.run.flash.StepsTaken(), 0) << c.what;
  }
}

TEST(HandleGameKey, AKeyFittingOnlyAnEliminatedSlotIsAMiss) {
  GameHarness h;
  h.StartRunning({kKa, kSa, kTa, kMa});
  h.Type("s");  // slot 0 out
  h.NextWords({kNa, kMa, kSa, kTa});
  // The one open slot is "sa", which now waits for "a".
  h.run.HandleKey('k', h.now, h.Rules(), h.random);  // 'k' no longer counts for "ka"
  EXPECT_EQ(h.run.pendingAction, GameAction::MissedKey);
}

// SpeedLoss takes one speed step per miss and stops at 0; None leaves the speed alone. The label
// shows ten times the step, so a drop from 3 to 2 reads "20".
TEST(HandleGameKey, MissHandlingSettings) {
  struct Case {
    MissHandling handling;
    int speed;
    int speedAfter;
    const char* label;  // the speed shown after the miss
  };
  // clang-format off
  const Case cases[] = {
      {MissHandling::None, 3, 3, "30"},
      {MissHandling::None, 0, 0, "0"},
      {MissHandling::SpeedLoss, 3, 2, "20"},
      {MissHandling::SpeedLoss, 0, 0, "0"},
  };
  // clang-format on
  for (const Case& c : cases) {
    GameHarness h;
    h.run.settings.missHandling = c.handling;
    h.StartRunning();
    h.run.speedStep = c.speed;
    // The step was set by hand, so the label has to be matched to it before the miss.
    h.run.view.speed = std::to_string(c.speed * 10);
    h.Type("q");
    EXPECT_EQ(h.run.speedStep, c.speedAfter);
    EXPECT_EQ(h.run.view.speed, c.label);
    EXPECT_EQ(h.run.score, 0);  // 1 less 100 stops at 0
  }
}

// A finished word only records its action, and no tick runs between the two words here. "ma"
// stands in slot 1 of the second set, so its SteerLeft overwrites the SpeedUp from "ka".
TEST(HandleGameKey, AnotherWordReplacesTheActionNotYetCarriedOut) {
  GameHarness h;
  h.StartRunning({kKa, kSa, kTa, kMa});
  h.NextWords({kNa, kMa, kSa, kTa});
  h.Type("ka");
  ASSERT_EQ(h.run.pendingAction, GameAction::SpeedUp);
  h.Type("ma");
  EXPECT_EQ(h.run.pendingAction, GameAction::SteerLeft);
}

TEST(HandleGameKey, IgnoredUnlessTheRunAcceptsKeys) {
  GameHarness h;
  const auto expectIgnored = [&](const char* when) {
    // A copy of the whole run taken before the key, so the checks compare against real earlier
    // values in each phase.
    const GameRun before = h.run;
    EXPECT_FALSE(h.run.HandleKey('q', h.now, h.Rules(), h.random)) << when;
    EXPECT_EQ(h.run.score, before.score) << when;
    EXPECT_EQ(h.run.slotWordIndex, before.slotWordIndex) << when;
    EXPECT_EQ(h.run.pendingAction, before.pendingAction) << when;
    EXPECT_FALSE(h.run.flash.Running()) << when;
  };
  expectIgnored("before the first run");
  h.Start();
  // The countdown ends on tick 60, so 59 ticks test the last moment at which keys are still
  // refused.
  for (int i = 0; i < 59; ++i) h.Tick();
  expectIgnored("countdown");
  h.Tick();
  ASSERT_TRUE(h.run.keysEnabled);
  h.run.Stop();
  expectIgnored("after the stop");
}

TEST(StartGameRun, StartingDistanceByLevelAndAFreshRoad) {
  const int distances[] = {2000, 3000, 4000};
  for (int level = 1; level <= 3; ++level) {
    GameHarness h;
    // The level is chosen before the start because it decides the fleeing car's starting distance.
    h.run.SetLevel(level);
    // From here the run is filled with leftovers of an earlier game, each different from its
    // starting value, so that a field Start forgets is caught. The traffic's x positions are the
    // exception and must survive.
    h.run.trafficX = {48, 104, 168, 224, 168};
    h.run.trafficState = {1, 2, 1, 2, 1};
    h.run.trafficY = {5, 6, 7, 8, 9};
    h.run.playerX = 232;
    h.run.fleeingCarX = 48;
    h.run.speedStep = 7;
    h.run.score = 900;
    h.run.crashState = kCrashSpinning;
    h.run.crashFrame = 9;
    h.run.crashCount = 4;
    h.run.steerLeftStep = 3;
    h.run.dodgeRightStep = 2;
    h.run.pendingAction = GameAction::SteerLeft;
    h.Start();

    const GameRun& s = h.run;
    EXPECT_EQ(s.fleeingCarDistance, distances[level - 1]);
    EXPECT_EQ(s.view.distance, std::to_string(distances[level - 1]));
    EXPECT_TRUE(s.countdownActive);
    // Ticks run from the start, but keys stay off until the countdown is over.
    EXPECT_FALSE(s.keysEnabled);
    EXPECT_TRUE(s.tickEnabled);
    EXPECT_TRUE(s.view.countdownVisible);
    EXPECT_EQ(s.view.countdownDigit, 3);
    EXPECT_EQ(s.keyPosition, 1);
    EXPECT_EQ(s.speedStep, 0);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.pendingAction, GameAction::NoAction);
    EXPECT_EQ(s.playerX, 112);
    EXPECT_EQ(s.fleeingCarX, 104);
    EXPECT_EQ(s.trafficState, (std::array<int, 5>{}));
    EXPECT_EQ(s.trafficY, (std::array<int, 5>{100, 100, 100, 100, 100}));
    EXPECT_EQ(s.trafficX, (std::array<int, 5>{48, 104, 168, 224, 168}));  // kept
    EXPECT_EQ(s.crashState + s.crashFrame + s.crashCount, 0);
    EXPECT_EQ(s.steerLeftStep + s.dodgeRightStep, 0);
  }
}

TEST(GameMenus, FollowTheRunStateAndTheSettings) {
  GameHarness h;
  GameMenuState idle = h.run.Menus();
  EXPECT_EQ(h.run.Phase(), RunPhase::Idle);
  EXPECT_TRUE(idle.startEnabled && idle.levelEnabled && idle.wordLevelEnabled && idle.settingsEnabled);
  EXPECT_FALSE(idle.abortEnabled);
  EXPECT_EQ(idle.gameLevel, 1);
  EXPECT_EQ(idle.wordLevel, WordLevel::Easy);
  EXPECT_EQ(idle.missHandling, MissHandling::None);

  h.Start();
  EXPECT_EQ(h.run.Phase(), RunPhase::Running);
  // The countdown already counts as Running, so the menus lock at the start and not when keys
  // begin to work.
  EXPECT_TRUE(h.run.countdownActive);
  GameMenuState running = h.run.Menus();
  EXPECT_TRUE(running.abortEnabled);
  EXPECT_FALSE(running.startEnabled || running.levelEnabled || running.wordLevelEnabled || running.settingsEnabled);
  for (int i = 0; i < 60; ++i) h.Tick();
  EXPECT_EQ(h.run.Phase(), RunPhase::Running);
  EXPECT_FALSE(h.run.countdownActive);
  // Compares the whole menu state, so passing from countdown to driving must change nothing in it.
  EXPECT_EQ(h.run.Menus(), running);

  h.run.Stop();
  EXPECT_EQ(h.run.Menus(), idle);

  h.run.SetLevel(3);
  h.run.settings.wordLevel = WordLevel::Normal;
  h.run.settings.missHandling = MissHandling::SpeedLoss;
  // The menu state is built from the current settings on each call, so changes made directly to
  // the settings appear too.
  const GameMenuState changed = h.run.Menus();
  EXPECT_EQ(changed.gameLevel, 3);
  EXPECT_EQ(changed.wordLevel, WordLevel::Normal);
  EXPECT_EQ(changed.missHandling, MissHandling::SpeedLoss);
  EXPECT_EQ(h.run.view.level, "３");
}

// Stop resets the distance, speed and typed labels but not the values behind them: the label reads
// "0" while speedStep is still 4. The score label and the words stay on view.
TEST(StopGameRun, ResetsTheRunLabelsAndKeepsTheResult) {
  GameHarness h;
  h.StartRunning();
  h.Type("k");
  h.run.speedStep = 4;
  h.run.view.speed = "40";
  h.Tick();
  // Read after the tick and before the stop, as the result that must remain.
  const std::string score = h.run.view.score;
  const int distance = h.run.fleeingCarDistance;
  h.run.Stop();
  EXPECT_FALSE(h.run.tickEnabled);
  EXPECT_FALSE(h.run.keysEnabled);
  EXPECT_EQ(h.run.view.distance, "0");
  EXPECT_EQ(h.run.view.speed, "0");
  EXPECT_EQ(h.run.view.typed, " ");
  EXPECT_EQ(h.run.view.score, score);
  EXPECT_EQ(h.run.speedStep, 4);
  EXPECT_EQ(h.run.fleeingCarDistance, distance);
  EXPECT_EQ(h.run.view.words[0], "\x89\xC6");
}

TEST(StopGameRun, AbortInTheCountdownLeavesTheDigitOnView) {
  GameHarness h;
  h.Start();
  // The digit starts at 3 and has reached 2 by tick 25, so a digit put back to 3 by the stop would
  // be noticed.
  for (int i = 0; i < 25; ++i) h.Tick();
  h.run.Stop();
  EXPECT_TRUE(h.run.view.countdownVisible);
  EXPECT_EQ(h.run.view.countdownDigit, 2);
}

// Steps the flash by itself, without game ticks. Four steps alternate the flash and strip colours,
// and the flash stops running with the fourth, which leaves the strips in their normal colour.
TEST(MissFlash, TwoYellowFlashesThenStops) {
  GameRun s;
  s.flash.Restart();
  const Rgb expected[] = {kFlashColour, kStripColour, kFlashColour, kStripColour};
  for (const Rgb& colour : expected) {
    ASSERT_TRUE(s.flash.Running());
    s.StepMissFlash();
    EXPECT_EQ(s.view.sideStrips, colour);
  }
  EXPECT_FALSE(s.flash.Running());
  EXPECT_EQ(kFlashColour, (Rgb{255, 255, 0}));
  EXPECT_EQ(kStripColour, (Rgb{1, 131, 82}));
}

TEST(LoadGameWords, ReadsTheFileOfTheWordLevel) {
  EXPECT_STREQ(WordFileName(WordLevel::Easy), "easy.dat");
  EXPECT_STREQ(WordFileName(WordLevel::Normal), "normal.dat");
  GameRun s;
  // A file that cannot be opened gives 0 and still leaves the table filled with the fallback word.
  EXPECT_EQ(s.LoadWords("/nonexistent/easy.dat"), 0);
  EXPECT_EQ(s.gameWords[99].readingLength, FallbackWord().readingLength);  // still playable
}

// Each case starts from Normal, level 2 and SpeedLoss and may change one setting at most. Levels 0
// and 4 lie outside 1 to 3 and are ignored, leaving both the setting and its label at 2.
TEST(GameChoices, EachMenuChangesItsOwnSettingOnly) {
  struct Case {
    const char* what;
    std::function<void(GameRun&)> choose;
    WordLevel wordLevel;
    int gameLevel;
    MissHandling missHandling;
  };
  // clang-format off
  const Case cases[] = {
      {"easy words", [](GameRun& s) { s.ChooseWordLevel(WordLevel::Easy, nullptr); }, WordLevel::Easy, 2,
       MissHandling::SpeedLoss},
      {"normal words again", [](GameRun& s) { s.ChooseWordLevel(WordLevel::Normal, nullptr); }, WordLevel::Normal, 2,
       MissHandling::SpeedLoss},
      {"no speed loss", [](GameRun& s) { s.ChooseMissHandling(MissHandling::None); }, WordLevel::Normal, 2,
       MissHandling::None},
      {"game level 3", [](GameRun& s) { s.SetLevel(3); }, WordLevel::Normal, 3, MissHandling::SpeedLoss},
      {"game level 0 is no level", [](GameRun& s) { s.SetLevel(0); }, WordLevel::Normal, 2, MissHandling::SpeedLoss},
      {"game level 4 is no level", [](GameRun& s) { s.SetLevel(4); }, WordLevel::Normal, 2, MissHandling::SpeedLoss},
  };
  // clang-format on
  for (const Case& c : cases) {
    GameHarness h;
    h.run.settings = GameSettings{WordLevel::Normal, 2, MissHandling::SpeedLoss};
    // The settings were assigned directly, without SetLevel, so the label must be set to match by
    // hand.
    h.run.view.level = "２";
    c.choose(h.run);
    EXPECT_EQ(h.run.settings.wordLevel, c.wordLevel) << c.what;
    EXPECT_EQ(h.run.settings.gameLevel, c.gameLevel) << c.what;
    EXPECT_EQ(h.run.settings.missHandling, c.missHandling) << c.what;
    EXPECT_EQ(h.run.view.level, WideLevelDigit(c.gameLevel)) << c.what;
  }
}

// Word files are opened by bare name in the play directory, the working directory.
class InDirectory {
 public:
  // Remembers the current directory before changing it; the initialiser runs ahead of the body, so
  // the old path is the one kept.
  explicit InDirectory(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  // Goes back even when a failed ASSERT leaves the test early, so later tests do not inherit the
  // directory.
  ~InDirectory() { std::filesystem::current_path(previous_); }
  // A copy would restore the directory a second time, when it was destroyed.
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

TEST(ChooseWordLevel, ReadsTheLevelsFileEachTimeAndKeepsTheWordsOnView) {
  TempDir dir;
  dir.Write("easy.dat", "1 EASY \xB1\n");
  dir.Write("normal.dat", "1 NORMAL \xB2\n");
  // Declared after the TempDir and so destroyed before it: the process has left the directory by
  // the time the TempDir goes.
  const InDirectory play(dir.path());
  GameHarness h;
  // Starting and stopping at once puts a drawn set of words on view, which the choices below must
  // leave alone.
  h.Start();
  h.run.Stop();
  const auto wordsOnView = h.run.view.words;
  const auto keysOnView = h.run.slotKeys;

  struct Step {
    WordLevel level;
    const char* rewriteEasy;  // the easy file changed before the choice, or nullptr
    const char* firstWord;
  };
  // clang-format off
  const Step steps[] = {
      {WordLevel::Normal, nullptr, "NORMAL"},
      {WordLevel::Easy, nullptr, "EASY"},
      {WordLevel::Easy, "1 AGAIN \xB3\n", "AGAIN"},  // the checked level read again
  };
  // clang-format on
  for (const Step& step : steps) {
    // The file is rewritten before the choice, so "AGAIN" can only appear if choosing the level
    // already set reads the file again.
    if (step.rewriteEasy) dir.Write("easy.dat", step.rewriteEasy);
    EXPECT_EQ(h.run.ChooseWordLevel(step.level, nullptr).goodEntries, 1) << step.firstWord;
    EXPECT_STREQ(h.run.gameWords[0].display, step.firstWord);
    // The file holds a single entry, yet the last place in the table has it too: a short file is
    // repeated to fill the table.
    EXPECT_STREQ(h.run.gameWords[kWordCount - 1].display, step.firstWord);
    // Loading replaces the table only; the words and keys in the slots stay as they were drawn.
    EXPECT_EQ(h.run.view.words, wordsOnView) << step.firstWord;
    EXPECT_EQ(h.run.slotKeys, keysOnView) << step.firstWord;
  }
  EXPECT_EQ(h.run.LoadLevelWords(nullptr).goodEntries, 1);  // what the window reads when it opens
  EXPECT_STREQ(h.run.gameWords[0].display, "AGAIN");
}

// Closing the window must leave ticks, flash and level advance all off, from whichever state a
// case reaches.
TEST(EndGameWithWindow, NothingRunsOnWhateverTheGameWasDoing) {
  struct Case {
    const char* what;
    std::function<void(GameHarness&)> reach;
  };
  const Case cases[] = {
      {"between runs", [](GameHarness&) {}},
      {"countdown", [](GameHarness& h) { h.Start(); }},
      {"running, a miss flashing",
       [](GameHarness& h) {
         h.StartRunning();
         h.Type("q");
       }},
      {"a clear, the level advance pending",
       [](GameHarness& h) {
         h.StartRunning();
         // With no distance left and some speed, the next tick catches the fleeing car and leaves
         // the level advance pending.
         h.run.fleeingCarDistance = 0;
         h.run.speedStep = 5;
         h.Tick();
       }},
  };
  for (const Case& c : cases) {
    GameHarness h;
    c.reach(h);
    h.run.EndWithWindow();
    EXPECT_FALSE(h.run.tickEnabled || h.run.flash.Running() || h.run.levelAdvanceEnabled) << c.what;
    EXPECT_FALSE(h.run.HandleKey('k', h.now, h.Rules(), h.random)) << c.what;
    // Two steps are what a pending advance needs to raise the level, so one alone would not show
    // that it had been cancelled.
    h.run.StepLevelAdvance();
    h.run.StepLevelAdvance();
    EXPECT_EQ(h.run.settings.gameLevel, 1) << c.what;
  }
}

}  // namespace
}  // namespace vroomtap::testing
