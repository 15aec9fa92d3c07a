// SPDX-License-Identifier: GPL-3.0-or-later
// The practice driver with no window: its prompts answered by a fake, the clock scripted,
// the timers' steps taken by hand, in a play directory of the test's own.

#include "session/practice_driver.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include "core/kana_keys.h"
#include "core/romaji_matcher.h"
#include "history/history_store.h"
#include "own_text/set_order.h"
#include "own_text/text_set.h"
#include "history/history_time.h"
#include "platform/modal_runner.h"
#include "records/record_table.h"
#include "session/history_keeper.h"
#include "session/run_prompts.h"
#include "session/session.h"
#include "tests/core/temp_dir.h"
#include "tests/support/play_directory.h"
#include "tests/support/test_application.h"

namespace vroomtap {
namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new testing::ApplicationEnvironment("session_tests"));

using std::chrono::sys_seconds;

constexpr sys_seconds kFinishTime{std::chrono::sys_days{std::chrono::year{2026} / 11 / 3} + std::chrono::hours{9}};

class FakePrompts : public RunPrompts {
 public:
  std::optional<int> AskLesson() override {
    ++lessonsAsked;
    return lesson;
  }
  void ShowMessage(PromptTone, const std::string& text) override { messages.push_back(text); }
  void ShowResultNotice(const ResultNoticeContent& notice) override {
    notices.push_back(notice);
    if (atNotice) atNotice();
  }

  std::optional<int> lesson = 1;
  int lessonsAsked = 0;
  std::vector<std::string> messages;
  std::vector<ResultNoticeContent> notices;
  std::function<void()> atNotice;  // while the notice is up
};

class PracticeDriverTest : public ::testing::Test {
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
        std::make_unique<Session>(Session::Options{[this] { return now_; }, [] { return kFinishTime; }, calls, {}});
    driver_ = std::make_unique<PracticeDriver>(*session_, prompts_);
  }
  void TearDown() override {
    driver_.reset();
    session_.reset();
  }

  // Answers every message box the session shows, keeping its text.
  int Answer(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) told_.push_back(box->text().toStdString());
    return QMessageBox::Ok;
  }

  const PracticeRun& Run() const { return driver_->run(); }
  void Tick() {
    now_ += kTickMs;
    driver_->Tick();
  }
  void TickThroughCountdown() {
    while (Run().chase.countingDown) Tick();
  }
  void Hit() { driver_->TypeKey(Run().typing.NextKey()); }
  // A hit each tick until the run ends by itself.
  void PlayToTheEnd() {
    for (int guard = 0; Run().InRun() && guard < 5000; ++guard) {
      if (Run().AcceptsKeys()) Hit();
      Tick();
    }
    ASSERT_FALSE(Run().InRun());
  }
  std::vector<HistoryRun> KeptRuns() {
    std::vector<HistoryRun> runs;
    EXPECT_TRUE(session_->history().store().LoadRuns(TimeRange::Everything(), std::nullopt, runs).ok);
    return runs;
  }

  testing::PlayDirectory playDirectory_{testing::PlayDirectory::Contents::ShippedWordLists};
  ModalAnswererGuard answerer_ = SetModalAnswerer([this](QDialog& d) { return Answer(d); });
  std::int64_t now_ = 5'000'000;
  bool diskFull_ = false;
  FakePrompts prompts_;
  std::vector<std::string> told_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<PracticeDriver> driver_;
};

// A lesson from START to its notice: the question asked once, the timers following the
// run, a miss flashed, the run kept in rank.dat and the history before its notice shows.
TEST_F(PracticeDriverTest, AWholeLessonRunIsKeptBeforeItsNotice) {
  PracticeDriver& driver = *driver_;
  QSignalSpy views(&driver, &PracticeDriver::viewChanged);
  QSignalSpy frames(&driver, &PracticeDriver::frameReady);
  QSignalSpy ended(&driver, &PracticeDriver::runEnded);
  QSignalSpy flashes(&driver, &PracticeDriver::flashStepped);
  driver.Choose(PracticeChoice::Lessons);
  driver.ChooseDistance(0.5f);

  prompts_.lesson = std::nullopt;  // the question closed: nothing runs
  driver.Start();
  EXPECT_EQ(prompts_.lessonsAsked, 1);
  EXPECT_EQ(driver.run().Phase(), RunPhase::Idle);
  EXPECT_FALSE(driver.tickTimer->isActive());

  prompts_.lesson = 2;
  driver.Start();
  EXPECT_EQ(prompts_.lessonsAsked, 2);
  EXPECT_EQ(driver.run().settings.lessonNo, 2);
  EXPECT_TRUE(driver.tickTimer->isActive());
  EXPECT_FALSE(driver.controls().startButtonEnabled);
  TickThroughCountdown();

  driver.TypeKey('#');  // fits no item
  EXPECT_EQ(Run().typing.missCount, 1);
  EXPECT_TRUE(driver.missFlashTimer->isActive());
  for (int step = 0; step < 6; ++step) driver.StepFlash();
  EXPECT_EQ(flashes.count(), 6);
  EXPECT_EQ(flashes.at(2).at(0).toBool(), false);  // yellow, yellow, white
  EXPECT_FALSE(driver.missFlashTimer->isActive());

  std::vector<HistoryRun> keptAtNotice;
  RecordTable fileAtNotice;
  prompts_.atNotice = [&] {
    keptAtNotice = KeptRuns();
    LoadRecordFile(fileAtNotice);
  };
  PlayToTheEnd();
  ASSERT_EQ(prompts_.notices.size(), 1u);
  EXPECT_EQ(prompts_.notices[0].endMessage, "Ｇｒｅａｔ!!");
  EXPECT_EQ(ended.count(), 1);
  EXPECT_FALSE(driver.tickTimer->isActive());
  EXPECT_TRUE(driver.controls().startButtonEnabled);
  EXPECT_GT(views.count(), 100);
  EXPECT_GT(frames.count(), 100);

  // Kept while the notice was up: a program killed under it loses nothing.
  ASSERT_EQ(keptAtNotice.size(), 1u);
  EXPECT_EQ(keptAtNotice[0].finishedAt, kFinishTime);
  EXPECT_EQ(keptAtNotice[0].mode, RunMode::Lesson);
  EXPECT_EQ(keptAtNotice[0].hits, Run().typing.hitCount);
  EXPECT_EQ(keptAtNotice[0].misses, 1);
  EXPECT_EQ(fileAtNotice, session_->records());
  EXPECT_GT(fileAtNotice.At(kSpeedColumn, 9), 0.0f);
  EXPECT_TRUE(told_.empty());
}

// Kana input: keys pressed by position, as a US keyboard types them, take the kana of the
// JIS kana keyboard there; the lesson's items are kana keys and the run is kept as kana.
// A key that types nothing in the keymap (¥ on a US keyboard) counts in kana input only.
TEST_F(PracticeDriverTest, AKanaInputRunIsTypedByKeyPositionAndKeptAsKana) {
  PracticeDriver& driver = *driver_;
  session_->SetInputMethod({InputMethod::Kana, {}});
  driver.Choose(PracticeChoice::Lessons);
  driver.ChooseDistance(0.5f);
  prompts_.lesson = 2;
  driver.Start();
  TickThroughCountdown();
  ASSERT_TRUE(IsKanaByte(Run().typing.NextKey()));
  driver.TypeKey(TypedKey::Silent(key_positions::kYen));  // ー, which no item of lesson 2 has
  EXPECT_EQ(Run().typing.missCount, 1);
  for (int guard = 0; Run().InRun() && guard < 5000; ++guard) {
    if (Run().AcceptsKeys()) {
      const std::optional<KanaKeyPress> press = KanaKeyFor(Run().typing.NextKey());
      ASSERT_TRUE(press);
      TypedKey key = TypedKey('q').At(press->position);  // a US keyboard types a letter there
      key.shift = press->shift;
      driver.TypeKey(key);
    }
    Tick();
  }
  ASSERT_FALSE(Run().InRun());
  const std::vector<HistoryRun> runs = KeptRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].inputMethod, InputMethod::Kana);
  EXPECT_EQ(runs[0].misses, 1);
  EXPECT_GT(runs[0].hits, 50);

  session_->SetInputMethod({});
  driver.Start();
  TickThroughCountdown();
  driver.TypeKey(TypedKey::Silent(key_positions::kYen));  // in romaji it is no key at all
  EXPECT_EQ(Run().typing.missCount, 0);
  EXPECT_FALSE(IsKanaByte(Run().typing.NextKey()));
}

// The ghost is the best run of the same input method, so a start without one says so
// once for each way of typing: a romaji run's notice does not stand for kana input's.
TEST_F(PracticeDriverTest, NoGhostIsToldOnceForEachInputMethod) {
  PracticeDriver& driver = *driver_;
  session_->settings().opponent = Opponent::Ghost;
  const std::string noGhost = "ゴーストはまだいません";
  const auto toldAtStart = [&] {
    driver.Start();
    const bool told = Run().view.message.visible && Run().view.message.caption == noGhost;
    driver.Abort();
    return told;
  };
  EXPECT_TRUE(toldAtStart());
  EXPECT_FALSE(toldAtStart()) << "told once";
  session_->SetInputMethod({InputMethod::Kana, {}});
  EXPECT_TRUE(toldAtStart()) << "not yet told in kana input";
  EXPECT_FALSE(toldAtStart());
}

// The notice teaches: the first run of a lesson is its first record, the second is set
// against it, and the keys missed are named.
TEST_F(PracticeDriverTest, TheNoticeSetsTheRunAgainstTheBestAndNamesTheKeysMissed) {
  PracticeDriver& driver = *driver_;
  driver.Choose(PracticeChoice::Lessons);
  for (int run = 0; run < 2; ++run) {
    driver.Start();
    TickThroughCountdown();
    const char due = Run().typing.NextKey();
    driver.TypeKey('#');  // a miss of the key due
    driver.TypeKey('#');
    PlayToTheEnd();
    ASSERT_EQ(prompts_.notices.size(), run + 1u);
    const std::vector<std::string>& feedback = prompts_.notices.back().feedback;
    ASSERT_GE(feedback.size(), 2u);
    if (run == 0) {
      EXPECT_EQ(feedback[0].rfind("この練習の初めての記録です", 0), 0u) << feedback[0];
    } else {
      EXPECT_TRUE(feedback[0].rfind("今回", 0) == 0 || feedback[0].rfind("自己ベスト更新", 0) == 0) << feedback[0];
    }
    EXPECT_NE(feedback[1].find(std::string(1, due) + "（2回）"), std::string::npos) << feedback[1];
  }
}

// The level, the distance and the time limit last chosen are the next start's; a value
// settings.ini holds that no menu offers is left for the normal one.
TEST_F(PracticeDriverTest, TheChoicesOfARunAreKeptForTheNextStart) {
  driver_->ChooseLevel(PracticeLevel::Sentence);
  driver_->ChooseDistance(3.0f);
  driver_->ChooseTime(0.5f);
  EXPECT_EQ(testing::ReadAll("settings.ini"), "practice_level=3\ndistance=300\ntime_limit=50\n");
  TearDown();
  SetUp();  // the program started again, reading settings.ini
  EXPECT_EQ(driver_->settings().level, PracticeLevel::Sentence);
  EXPECT_EQ(driver_->settings().distanceFactor, 3.0f);
  EXPECT_EQ(driver_->settings().timeFactor, 0.5f);
  session_->settings().distancePercent = 150;
  driver_ = std::make_unique<PracticeDriver>(*session_, prompts_);
  EXPECT_EQ(driver_->settings().distanceFactor, 1.0f);
}

// A pause mid-run: the clock, the road and the keys stand, the line says so, going on
// counts down from ３; the run's time leaves out the pause and its countdown.
TEST_F(PracticeDriverTest, APauseInTheMiddleIsLeftOutOfTheRun) {
  PracticeDriver& driver = *driver_;
  driver.ChooseLevel(PracticeLevel::Word);
  driver.ChooseDistance(0.5f);
  driver.Pause();  // nothing under way: nothing to pause
  EXPECT_EQ(driver.run().Phase(), RunPhase::Idle);
  driver.Start();
  TickThroughCountdown();
  for (int i = 0; i < 20; ++i) {
    Hit();
    Tick();
  }
  const int hits = Run().typing.hitCount;
  const int runTicks = Run().chase.runTicks;

  driver.TogglePause();
  EXPECT_EQ(Run().Phase(), RunPhase::Paused);
  EXPECT_FALSE(driver.tickTimer->isActive());
  EXPECT_TRUE(driver.controls().pauseEnabled && driver.controls().paused);
  EXPECT_FALSE(driver.controls().startButtonEnabled);
  EXPECT_EQ(Run().view.message, (LabelView{kPausedNotice, true}));
  QSignalSpy views(&driver, &PracticeDriver::viewChanged);
  Hit();
  EXPECT_EQ(Run().typing.hitCount, hits);
  EXPECT_EQ(views.count(), 0);
  driver.Pause();  // the focus goes while paused: still paused
  now_ += 90'000;  // a minute and a half away

  driver.TogglePause();
  EXPECT_EQ(Run().Phase(), RunPhase::Resuming);
  EXPECT_TRUE(driver.tickTimer->isActive());
  EXPECT_EQ(Run().view.bigCountdown, (LabelView{"３", true}));
  int countdown = 0;
  while (Run().Phase() == RunPhase::Resuming && countdown < 100) {
    Hit();  // still ignored
    Tick();
    ++countdown;
  }
  EXPECT_EQ(countdown, 60);
  EXPECT_EQ(Run().typing.hitCount, hits);
  EXPECT_EQ(Run().chase.runTicks, runTicks);
  EXPECT_FALSE(driver.controls().paused);

  PlayToTheEnd();
  const std::vector<HistoryRun> kept = KeptRuns();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].durationMs, static_cast<std::int64_t>(Run().chase.runTicks) * kTickMs);
}

// The language changes while a run is under way: the view holds what the window
// translates as it shows it, so what was put in it in one language reads in the next, and
// the run goes on.
TEST_F(PracticeDriverTest, ALanguageSwitchMidRunLeavesTheRunAsItWas) {
  PracticeDriver& driver = *driver_;
  driver.Choose(PracticeChoice::Lessons);
  driver.ChooseDistance(0.5f);
  session_->SetLanguageChoice(LanguageChoice::English);
  driver.Start();
  TickThroughCountdown();
  Hit();
  driver.TypeKey('#');
  EXPECT_EQ(Run().view.message.caption, "MISS!   # ");
  driver.TogglePause();  // the paused line, put in while English is spoken
  const PracticeView before = Run().view;
  session_->SetLanguageChoice(LanguageChoice::Japanese);
  ASSERT_EQ(session_->language(), DisplayLanguage::Japanese);
  EXPECT_EQ(Run().view, before);
  const auto shown = [](const char* context, const LabelView& label) {
    return QCoreApplication::translate(context, label.caption.c_str()).toStdString();
  };
  EXPECT_EQ(shown("PracticeView", Run().view.message), "一時停止中　Ctrl+Pで再開");
  EXPECT_EQ(shown("PracticeSettings", Run().view.fleeingCar), "強盗");  // a lesson is typed at the word level
  session_->SetLanguageChoice(LanguageChoice::English);
  EXPECT_EQ(shown("PracticeView", Run().view.message), "Paused: Ctrl+P to go on");
  EXPECT_EQ(shown("PracticeSettings", Run().view.fleeingCar), "Robber");

  driver.TogglePause();
  PlayToTheEnd();
  ASSERT_EQ(prompts_.notices.size(), 1u);
  EXPECT_EQ(prompts_.notices[0].endMessage, "Great!!");  // told in the language of its time
  EXPECT_EQ(KeptRuns().size(), 1u);
  session_->SetLanguageChoice(LanguageChoice::System);
}

// rank.dat cannot be written when a run ends: told once, the run still kept in the
// history and in memory, the notice still shown; written at the next save that can.
TEST_F(PracticeDriverTest, AFailedSaveAtTheEndIsToldOnceAndTheRunKept) {
  PracticeDriver& driver = *driver_;
  driver.Choose(PracticeChoice::Lessons);
  driver.ChooseDistance(0.5f);
  diskFull_ = true;
  for (int run = 0; run < 2; ++run) {
    driver.Start();
    PlayToTheEnd();
  }
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0].rfind("rank.dat を保存できませんでした", 0), 0u) << told_[0];
  EXPECT_EQ(prompts_.notices.size(), 2u);
  EXPECT_EQ(KeptRuns().size(), 2u);
  EXPECT_FALSE(LoadRecordFile(*std::make_unique<RecordTable>()).read);

  diskFull_ = false;
  const RecordTable inMemory = session_->records();
  driver.Start();
  PlayToTheEnd();
  RecordTable inFile;
  ASSERT_TRUE(LoadRecordFile(inFile).read);
  EXPECT_EQ(inFile, session_->records());
  EXPECT_NE(inFile, inMemory);  // the third run is in too
  EXPECT_EQ(told_.size(), 1u);
}

// A set typed in order goes on where the last run stopped, whether it was aborted or
// ended by itself; one drawn at random keeps no place.
TEST_F(PracticeDriverTest, ARunInOrderGoesOnWhereTheLastOneStopped) {
  const std::string dir = session_->profileDirectory().string();
  std::string problem;
  const std::vector<OwnTextItem> story = {{"猫", "ねこ", "", ItemMark::None, ""},
                                          {"犬", "いぬ", "", ItemMark::None, ""},
                                          {"鳥", "とり", "", ItemMark::None, ""}};
  ASSERT_TRUE(SaveTextSet("物語", story, problem, dir)) << problem;
  ASSERT_TRUE(SaveTextSet("日記", story, problem, dir)) << problem;
  ASSERT_TRUE(SaveSetOrder("物語", {true, 0}, problem, dir)) << problem;
  PracticeDriver& driver = *driver_;
  driver.ChooseOwnText("物語");

  driver.Start();
  TickThroughCountdown();
  EXPECT_EQ(Run().typing.wordIndex, 0);
  for (int key = 0; key < 4 + 1; ++key) Hit();  // ねこ, then the first key of いぬ
  EXPECT_EQ(Run().typing.wordIndex, 1);
  driver.Abort();
  EXPECT_EQ(LoadSetOrder("物語", dir), (SetOrder{true, 1}));

  driver.Start();
  TickThroughCountdown();
  EXPECT_EQ(Run().typing.wordIndex, 1);
  PlayToTheEnd();
  EXPECT_EQ(LoadSetOrder("物語", dir), (SetOrder{true, Run().typing.wordIndex}));

  driver.ChooseOwnText("日記");
  driver.Start();
  TickThroughCountdown();
  Hit();
  driver.Abort();
  EXPECT_FALSE(std::filesystem::exists(SetOrderPath("日記", dir)));
}

}  // namespace
}  // namespace vroomtap

namespace vroomtap {
namespace {

// Level 3 with input_method=AZIK: every item typed by its key line is all hits, and the
// items take fewer keys than their standard romaji; the run is kept at 100 %.
TEST_F(PracticeDriverTest, ALevelThreeRunInAzikIsTypedInFewerKeysThanRomaji) {
  session_->SetInputMethod({InputMethod::ImportedTable, "AZIK"});
  ASSERT_EQ(session_->inputMethod(), InputMethod::ImportedTable) << session_->romajiTables().problem();
  driver_->Choose(PracticeChoice::ComprehensivePractice);
  driver_->ChooseLevel(PracticeLevel::Sentence);
  driver_->Start();
  TickThroughCountdown();
  int azikKeys = 0, romajiKeys = 0;
  for (int items = 0; items < 5 && Run().InRun(); ++items) {
    RomajiMatcher romaji;
    romaji.Start(Run().typing.word, session_->romajiTexts(), NSpelling::TableEntryBeforeVowel, true);
    romajiKeys += static_cast<int>(romaji.KeyLine().size());
    const std::string keys(Run().typing.matcher.KeyLine());
    azikKeys += static_cast<int>(keys.size());
    for (char key : keys) driver_->TypeKey(key);
  }
  EXPECT_EQ(Run().typing.missCount, 0);
  EXPECT_EQ(Run().typing.hitCount, azikKeys);
  EXPECT_LT(azikKeys, romajiKeys);
  PlayToTheEnd();
  const std::vector<HistoryRun> runs = KeptRuns();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].misses, 0);
  EXPECT_EQ(runs[0].level, 3);
}

}  // namespace
}  // namespace vroomtap
