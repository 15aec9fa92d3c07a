// SPDX-License-Identifier: GPL-3.0-or-later
// The game driver with no window: its prompts answered by a fake, the clock scripted, the
// timers' steps taken by hand, in a play directory of the test's own.

#include "session/game_driver.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include "game/game_road.h"
#include "core/kana_keys.h"
#include "history/history_store.h"
#include "history/history_time.h"
#include "platform/modal_runner.h"
#include "records/record_table.h"
#include "session/history_keeper.h"
#include "session/run_prompts.h"
#include "session/session.h"
#include "tests/support/play_directory.h"
#include "tests/support/test_application.h"

namespace vroomtap::game_driver_testing {

const auto* const kGameEnvironment =
    ::testing::AddGlobalTestEnvironment(new testing::ApplicationEnvironment("session_tests"));

constexpr std::chrono::sys_seconds kGameFinishTime{std::chrono::sys_days{std::chrono::year{2026} / 11 / 4} +
                                                   std::chrono::hours{18}};
constexpr std::int64_t kGameTickMs = 10;

class MessagePrompts : public RunPrompts {
 public:
  std::optional<int> AskLesson() override { return std::nullopt; }
  void ShowMessage(PromptTone, const std::string& text) override { messages.push_back(text); }
  void ShowResultNotice(const ResultNoticeContent&) override { ++notices; }

  std::vector<std::string> messages;
  int notices = 0;
};

class GameDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveCalls calls;
    calls.makeTemporary = [](char* name) { return ::mkstemp(name); };
    calls.write = [this](int fd, const void* data, std::size_t size) -> ssize_t {
      if (diskFull_) {
        errno = ENOSPC;
        return -1;
      }
      return ::write(fd, data, size);
    };
    session_ =
        std::make_unique<Session>(Session::Options{[this] { return now_; }, [] { return kGameFinishTime; }, calls, {}});
    driver_ = std::make_unique<GameDriver>(*session_, prompts_);
    driver_->LoadWords();
  }
  void TearDown() override {
    driver_.reset();
    session_.reset();
  }

  int Answer(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) told_.push_back(box->text().toStdString());
    return QMessageBox::Ok;
  }

  const GameRun& Run() const { return driver_->run(); }
  void Tick() {
    now_ += kGameTickMs;
    driver_->Tick();
  }
  void TickThroughCountdown() {
    for (int guard = 0; !Run().keysEnabled && guard < 100; ++guard) Tick();
    ASSERT_TRUE(Run().keysEnabled);
  }
  // The next key of the speed-up word, which always fits it.
  char SpeedUpKey() const { return Run().slotKeys[0][Run().keyPosition]; }
  void TypeSpeedUpWord() {
    const int words = static_cast<int>(Run().slotKeys[0].size()) - 1;
    for (int key = 0; key < words; ++key) driver_->TypeKey(SpeedUpKey());
  }
  // The fleeing car gets away at the next tick.
  void EndAtTheNextTick() {
    driver_->run().fleeingCarDistance = kEscapeDistance + 100;
    Tick();
    ASSERT_EQ(Run().Phase(), RunPhase::Idle);
  }
  std::vector<HistoryRun> KeptRuns() {
    std::vector<HistoryRun> runs;
    EXPECT_TRUE(session_->history().store().LoadRuns(TimeRange::Everything(), std::nullopt, runs).ok);
    return runs;
  }

  testing::PlayDirectory playDirectory_{testing::PlayDirectory::Contents::ShippedWordLists};
  ModalAnswererGuard answerer_ = SetModalAnswerer([this](QDialog& d) { return Answer(d); });
  std::int64_t now_ = 7'000'000;
  bool diskFull_ = false;
  MessagePrompts prompts_;
  std::vector<std::string> told_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<GameDriver> driver_;
};

// A game from START to a clear: the timers follow the run, a miss flashes the strips, the
// run is kept in the history as it ends, and the level advance announces the next level.
TEST_F(GameDriverTest, AGameRunIsKeptAsItEndsAndTheLevelGoesUp) {
  GameDriver& driver = *driver_;
  QSignalSpy views(&driver, &GameDriver::viewChanged);
  QSignalSpy frames(&driver, &GameDriver::frameReady);
  QSignalSpy misses(&driver, &GameDriver::missed);
  QSignalSpy flashes(&driver, &GameDriver::flashStepped);
  QSignalSpy ended(&driver, &GameDriver::runEnded);
  EXPECT_TRUE(prompts_.messages.empty()) << "easy.dat is there";
  EXPECT_TRUE(driver.menus().startEnabled);

  driver.Start();
  EXPECT_TRUE(driver.tickTimer->isActive());
  EXPECT_FALSE(driver.menus().startEnabled || driver.menus().levelEnabled);
  driver.ChooseGameLevel(3);  // the menu is closed during a run
  EXPECT_EQ(Run().settings.gameLevel, 1);
  driver.TypeKey(SpeedUpKey());  // the countdown takes no key
  EXPECT_EQ(Run().log.hits, 0);
  TickThroughCountdown();

  TypeSpeedUpWord();
  EXPECT_EQ(Run().pendingAction, GameAction::SpeedUp);
  Tick();
  EXPECT_EQ(Run().speedStep, 1);
  driver.TypeKey('#');  // fits no word
  EXPECT_EQ(misses.count(), 1);
  EXPECT_TRUE(driver.missFlashTimer->isActive());
  for (int step = 0; step < 4; ++step) driver.StepFlash();
  ASSERT_EQ(flashes.count(), 4);
  for (int step = 0; step < 4; ++step) EXPECT_EQ(flashes.at(step).at(0).toBool(), step % 2 == 0) << step;
  EXPECT_FALSE(driver.missFlashTimer->isActive());

  driver.run().fleeingCarDistance = 0;
  driver.run().speedStep = 10;
  Tick();
  EXPECT_EQ(ended.count(), 1);
  EXPECT_FALSE(driver.tickTimer->isActive());
  EXPECT_TRUE(driver.levelAdvanceTimer->isActive());
  EXPECT_TRUE(driver.menus().startEnabled);
  EXPECT_GT(views.count(), 60);
  EXPECT_GT(frames.count(), 60);
  const std::vector<HistoryRun> kept = KeptRuns();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].mode, RunMode::Game);
  EXPECT_EQ(kept[0].outcome, "cleared");
  EXPECT_EQ(kept[0].finishedAt, kGameFinishTime);
  EXPECT_EQ(kept[0].hits, Run().log.hits);
  EXPECT_EQ(kept[0].misses, 1);

  driver.StepLevelAdvance();
  driver.StepLevelAdvance();
  EXPECT_EQ(Run().settings.gameLevel, 2);
  EXPECT_EQ(Run().view.message, GameMessage::NextLevel);
  EXPECT_FALSE(driver.levelAdvanceTimer->isActive());
  EXPECT_EQ(driver.menus().gameLevel, 2);
  EXPECT_TRUE(told_.empty());
}

// Kana input: words show their kana keys, keys pressed by position (as a US keyboard types
// them) steer, and the run is kept as kana.
TEST_F(GameDriverTest, AKanaInputGameIsSteeredByKeyPositionAndKeptAsKana) {
  GameDriver& driver = *driver_;
  session_->SetInputMethod({InputMethod::Kana, {}});
  driver.Start();
  TickThroughCountdown();
  ASSERT_TRUE(IsKanaByte(SpeedUpKey()));
  const int keys = static_cast<int>(Run().slotKeys[0].size()) - 1;
  for (int k = 0; k < keys; ++k) {
    const std::optional<KanaKeyPress> press = KanaKeyFor(SpeedUpKey());
    ASSERT_TRUE(press);
    TypedKey key = TypedKey('q').At(press->position);
    key.shift = press->shift;
    driver.TypeKey(key);
  }
  EXPECT_EQ(Run().pendingAction, GameAction::SpeedUp);
  Tick();
  EXPECT_EQ(Run().speedStep, 1);
  driver.run().fleeingCarDistance = 0;
  driver.run().speedStep = 10;
  Tick();
  const std::vector<HistoryRun> kept = KeptRuns();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].inputMethod, InputMethod::Kana);
  EXPECT_EQ(kept[0].hits, keys);
  EXPECT_EQ(kept[0].misses, 0);
}

// A pause mid-run: the timers stop, keys count nothing, the focus going again keeps it
// paused; going on counts down from 3 with the road standing, and the run's time leaves
// out the pause and its countdown.
TEST_F(GameDriverTest, APauseInTheMiddleIsLeftOutOfTheRun) {
  GameDriver& driver = *driver_;
  driver.Pause();  // nothing under way: nothing to pause
  EXPECT_EQ(Run().Phase(), RunPhase::Idle);
  driver.Start();
  TickThroughCountdown();
  const std::int64_t keysFrom = now_;
  TypeSpeedUpWord();
  for (int i = 0; i < 30; ++i) Tick();
  const std::int64_t before = now_ - keysFrom;

  driver.TogglePause();
  EXPECT_EQ(Run().Phase(), RunPhase::Paused);
  EXPECT_FALSE(driver.tickTimer->isActive());
  EXPECT_TRUE(driver.menus().paused && driver.menus().abortEnabled);
  EXPECT_EQ(Run().view.message, GameMessage::Paused);
  const int hits = Run().log.hits;
  const int distance = Run().fleeingCarDistance;
  QSignalSpy views(&driver, &GameDriver::viewChanged);
  driver.TypeKey(SpeedUpKey());
  EXPECT_EQ(Run().log.hits, hits);
  EXPECT_EQ(views.count(), 0);
  driver.Tick();  // a tick already queued when the timer stopped
  EXPECT_EQ(Run().fleeingCarDistance, distance);
  driver.Pause();  // the focus goes while paused: still paused
  EXPECT_EQ(Run().Phase(), RunPhase::Paused);
  now_ += 90'000;

  driver.TogglePause();
  EXPECT_EQ(Run().Phase(), RunPhase::Resuming);
  EXPECT_TRUE(driver.tickTimer->isActive());
  EXPECT_FALSE(driver.menus().paused);
  int countdown = 0;
  while (Run().Phase() == RunPhase::Resuming && countdown < 100) {
    driver.TypeKey(SpeedUpKey());  // still ignored
    Tick();
    ++countdown;
  }
  EXPECT_EQ(countdown, 60);
  EXPECT_EQ(Run().log.hits, hits);
  EXPECT_EQ(Run().fleeingCarDistance, distance);

  EndAtTheNextTick();
  const std::vector<HistoryRun> kept = KeptRuns();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].durationMs, before + kGameTickMs);
}

// The language changes while a run is under way: the view holds which message is on show,
// so it reads in the language of the moment, and the run goes on as it was.
TEST_F(GameDriverTest, ALanguageSwitchMidRunLeavesTheRunAsItWas) {
  GameDriver& driver = *driver_;
  session_->SetLanguageChoice(LanguageChoice::English);
  driver.Start();
  TickThroughCountdown();
  TypedKey composed('a');
  composed.composed = true;
  driver.TypeKey(composed);
  EXPECT_EQ(GameMessageText(Run().view).upper, "Turn off your");
  driver.TogglePause();
  const GameView before = Run().view;
  const std::int64_t score = Run().score;
  session_->SetLanguageChoice(LanguageChoice::Japanese);
  ASSERT_EQ(session_->language(), DisplayLanguage::Japanese);
  EXPECT_EQ(GameMessageText(Run().view).upper, "一時停止中（キー無効）");
  EXPECT_EQ(GameMessageText(Run().view).lower, "Pause か Ctrl+P で再開");
  session_->SetLanguageChoice(LanguageChoice::English);
  EXPECT_EQ(GameMessageText(Run().view).upper, "PAUSED (no keys)");
  EXPECT_EQ(Run().view.message, before.message);
  EXPECT_EQ(Run().score, score);
  EXPECT_EQ(Run().Phase(), RunPhase::Paused);

  driver.TogglePause();
  for (int i = 0; i < 61; ++i) Tick();
  driver.TypeKey('#');  // a run without a key is not kept
  EndAtTheNextTick();
  EXPECT_EQ(GameMessageText(Run().view).upper, "The enemy got away...");
  session_->SetLanguageChoice(LanguageChoice::Japanese);
  EXPECT_EQ(GameMessageText(Run().view).upper, "敵に逃げ切られた････");
  EXPECT_EQ(KeptRuns().size(), 1u);
  session_->SetLanguageChoice(LanguageChoice::System);
}

// rank.dat cannot be written when a game ends (it holds what an earlier save could not
// write): told once, every run still kept in the history; written at the end of the next
// game once it can be.
TEST_F(GameDriverTest, AFailedSaveAtTheEndIsToldOnceAndTheRunKept) {
  GameDriver& driver = *driver_;
  session_->records().At(kPointsColumn, 9) = 50.0f;  // a practice run's, not yet in the file
  diskFull_ = true;
  for (int run = 0; run < 2; ++run) {
    driver.Start();
    TickThroughCountdown();
    driver.TypeKey('#');  // a run without a key is not kept
    EndAtTheNextTick();
  }
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0].rfind("rank.dat を保存できませんでした", 0), 0u) << told_[0];
  EXPECT_EQ(KeptRuns().size(), 2u);
  RecordTable inFile;
  EXPECT_FALSE(LoadRecordFile(inFile).read);

  diskFull_ = false;
  driver.Start();
  TickThroughCountdown();
  driver.TypeKey('#');
  EndAtTheNextTick();
  ASSERT_TRUE(LoadRecordFile(inFile).read);
  EXPECT_EQ(inFile.At(kPointsColumn, 9), 50.0f);
  EXPECT_EQ(KeptRuns().size(), 3u);
  EXPECT_EQ(told_.size(), 1u);
}

}  // namespace vroomtap::game_driver_testing
