// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window driven as the timers and keys would drive it: a scripted clock,
// onTick called directly, dialogs answered through the modal runner, and the files
// of the data directory copied into a working directory of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "core/kana_keys.h"
#include "core/number_format.h"
#include "core/reading_expansion.h"
#include "core/romaji_matcher.h"
#include "keyboard/key_layout.h"
#include "practice/run_result.h"
#include "platform/bitmap_button.h"
#include "platform/bitmap_resources.h"
#include "platform/choice_dialog.h"
#include "platform/clickable_panel.h"
#include "platform/keyboard_view.h"
#include "platform/modal_runner.h"
#include "session/session.h"
#include "windows/kana_chart_window.h"
#include "windows/practice_window.h"
#include "windows/mode_choice_dialog.h"
#include "windows/lesson_choice_dialog.h"
#include "windows/n_input_dialog.h"
#include "windows/clear_records_dialog.h"
#include "windows/result_notice.h"
#include "windows/ranking_dialog.h"
#include "windows/romaji_table_editor.h"
#include "platform/typing_marks.h"
#include "tests/core/temp_dir.h"
#include "tests/ui/figure_room.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStartPrompt = "STARTボタンを押して下さい";

// Every enabled-state control of the window, in the order of the state table.
// clang-format off
const char* const kStateControls[] = {
    "startAction",         "startButton",         "abortAction",
    "quitAction",          "helpMenu",            "playModeMenu",
    "settingsMenu",        "practiceLevelMenu",   "recordsMenu",
    "clearPastResultsAction", "clearRankingsAction", "wordLevelButton",
    "shortSentenceLevelButton", "sentenceLevelButton", "gameButton",
    "comprehensiveButton", "lessonButton"};
// clang-format on
// clang-format off
const char* const kCheckItems[] = {
    "lessonAction",         "comprehensiveAction",      "weakKeysAction",           "gameAction",
    "wordLevelAction",      "shortSentenceLevelAction", "sentenceLevelAction",
    "distanceHalfAction",   "distanceNormalAction",     "distanceDoubleAction",
    "distanceTripleAction", "timeShortAction",          "timeNormalAction",
    "timeLongAction"};
// clang-format on

// Answers every dialog the window opens for as long as it lives.
struct AnswererScope {
  explicit AnswererScope(ModalAnswerer answerer) : guard(SetModalAnswerer(std::move(answerer))) {}
  ModalAnswererGuard guard;
};

class PracticeWindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(VROOMTAP_DATA_DIR)) {
      if (entry.path().extension() == ".dat") fs::copy_file(entry.path(), dir_.path() / entry.path().filename());
    }
    previousDir_ = fs::current_path();
    fs::current_path(dir_.path());
    answerer_ = std::make_unique<AnswererScope>([this](QDialog& d) { return Answer(d); });
  }

  void TearDown() override {
    form_.reset();
    session_.reset();
    answerer_.reset();
    fs::current_path(previousDir_);
  }

  int Answer(QDialog& dialog) {
    if (qobject_cast<ModeChoiceDialog*>(&dialog)) return static_cast<int>(mode_);
    if (qobject_cast<LessonChoiceDialog*>(&dialog)) {
      atLessonQuestion_.push_back({EnabledControls(), Child("messageLabel")->isHidden()});
      if (lessonsAsked_ >= static_cast<int>(lessons_.size())) {
        ADD_FAILURE() << "lesson asked once more than expected";
        return 1;
      }
      return lessons_[lessonsAsked_++];
    }
    if (qobject_cast<NInputDialog*>(&dialog)) return nAnswer_;
    if (qobject_cast<ClearRecordsDialog*>(&dialog)) return clearAnswer_;
    if (qobject_cast<RankingDialog*>(&dialog)) {
      rankingFirstPoints_ = dialog.findChild<QLabel*>(QStringLiteral("pointsRank1Label"))->text();
      return 1;
    }
    if (qobject_cast<RomajiTableEditor*>(&dialog)) {
      if (editorSaves_) {
        EXPECT_TRUE(SaveRomajiTable(*editorSaves_));
      }
      return 0;
    }
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages_.push_back(box->text());
      return QMessageBox::Ok;
    }
    if (qobject_cast<ResultNotice*>(&dialog)) {
      notices_.push_back(dialog.findChild<QLabel*>(QStringLiteral("endMessageLabel"))->text());
      const auto* feedback = dialog.findChild<QLabel*>(QStringLiteral("feedbackLabel"));
      feedback_.push_back(feedback ? feedback->text() : QString());
      return 1;
    }
    ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
    return 0;
  }

  // The window as the entry point leaves it: made, then the mode chosen.
  PracticeWindow& Start(PlayMode mode) {
    mode_ = mode;
    auto session = std::make_unique<Session>(Session::Options{[this] { return now_; }, {}, saveCalls_, {}});
    auto form = std::make_unique<PracticeWindow>(*session);
    form_ = std::move(form);  // a window from before goes first, then its session
    session_ = std::move(session);
    form_->askPlayMode();
    return *form_;
  }

  template <typename T = QWidget>
  T* Child(const char* name) {
    T* child = form_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  QString Text(const char* label) { return Child<QLabel>(label)->text(); }

  bool Enabled(const char* name) {
    if (auto* action = form_->findChild<QAction*>(QString::fromLatin1(name))) return action->isEnabled();
    if (auto* menu = form_->findChild<QMenu*>(QString::fromLatin1(name))) return menu->menuAction()->isEnabled();
    return Child(name)->isEnabled();
  }
  std::set<std::string> EnabledControls() {
    std::set<std::string> on;
    for (const char* name : kStateControls) {
      if (Enabled(name)) on.insert(name);
    }
    return on;
  }
  std::set<std::string> CheckedItems() {
    std::set<std::string> on;
    for (const char* name : kCheckItems) {
      if (Child<QAction>(name)->isChecked()) on.insert(name);
    }
    return on;
  }

  void Tick() {
    now_ += kTickMs;
    form_->driver().Tick();
  }
  char ExpectedKey() const { return form_->driver().run().typing.NextKey(); }
  void TypeExpected(int keys) {
    for (int i = 0; i < keys; ++i) form_->onTypedKey(static_cast<unsigned char>(ExpectedKey()));
  }
  void TickThroughCountdown() {
    while (form_->driver().run().chase.countingDown) Tick();
  }

  testing::TempDir dir_;
  fs::path previousDir_;
  std::unique_ptr<AnswererScope> answerer_;
  SaveCalls saveCalls_;    // the system's unless a test fails them
  bool diskFull_ = false;  // for a test that puts in failing calls
  std::unique_ptr<Session> session_;
  std::unique_ptr<PracticeWindow> form_;
  std::int64_t now_ = 5'000'000;
  PlayMode mode_ = PlayMode::Comprehensive;
  std::vector<int> lessons_;
  int lessonsAsked_ = 0;
  struct AtLessonQuestion {
    std::set<std::string> enabled;
    bool promptHidden;
  };
  std::vector<AtLessonQuestion> atLessonQuestion_;
  std::vector<QString> notices_;
  std::vector<QString> feedback_;            // the feedback lines of each notice
  std::vector<QString> messages_;            // message boxes, such as a word file's notice
  std::optional<KanaKeyTable> editorSaves_;  // what the romaji editor writes, if anything
  int nAnswer_ = 0;
  int clearAnswer_ = QDialog::Rejected;
  QString rankingFirstPoints_;
};

std::set<std::string> Names(std::initializer_list<const char*> names) { return {names.begin(), names.end()}; }

TEST_F(PracticeWindowTest, StartUpFollowsTheModeChosen) {
  // clang-format off
  const struct {
    PlayMode mode;
    const char* caption;
    std::set<std::string> checked;
    std::set<std::string> enabled;
  } cases[] = {
      {PlayMode::Lesson, "Vroomtap（レッスン）",
       Names({"lessonAction", "shortSentenceLevelAction", "distanceNormalAction", "timeNormalAction"}),
       Names({"startAction", "startButton", "quitAction", "helpMenu", "playModeMenu", "settingsMenu",
              "recordsMenu", "clearPastResultsAction", "clearRankingsAction", "gameButton",
              "comprehensiveButton"})},
      {PlayMode::Comprehensive, "Vroomtap（総合練習）",
       Names({"comprehensiveAction", "shortSentenceLevelAction", "distanceNormalAction", "timeNormalAction"}),
       Names({"startAction", "startButton", "quitAction", "helpMenu", "playModeMenu", "settingsMenu",
              "practiceLevelMenu", "recordsMenu", "clearPastResultsAction", "clearRankingsAction",
              "wordLevelButton", "sentenceLevelButton", "gameButton", "lessonButton"})},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    PracticeWindow& form = Start(c.mode);
    EXPECT_EQ(form.settings().playMode, c.mode);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(CheckedItems(), c.checked);
    EXPECT_EQ(EnabledControls(), c.enabled);
    EXPECT_EQ(Text("fleeingCarLabel"), QStringLiteral("不明"));
    EXPECT_EQ(Text("messageLabel"), QStringLiteral("STARTボタンを押して下さい　"));
    EXPECT_TRUE(Child("itemTextLabel")->isHidden());
    EXPECT_TRUE(Child("bigCountdownLabel")->isHidden());
    EXPECT_FALSE(form.driver().tickTimer->isActive());
  }
}

TEST_F(PracticeWindowTest, TheNSettingComesFromTheRecordFile) {
  const struct {
    const char* cell;
    NSpelling nSpelling;
  } cases[] = {{"1.000000e+00", NSpelling::TableEntryBeforeVowel},
               {"0.000000e+00", NSpelling::AlwaysTableEntry},
               {"5.000000e-01", NSpelling::Unset}};
  for (const auto& c : cases) {
    std::string file;
    for (int row = 0; row < kRecordRows; ++row) {
      file += std::string(row == kSettingRow ? c.cell : "0.000000e+00") + " 0.000000e+00 0.000000e+00\n";
    }
    dir_.Write(kRecordFile, file);
    Start(PlayMode::Comprehensive);
    EXPECT_EQ(session_->nSpelling(), c.nSpelling) << c.cell;
  }
}

// Menus and buttons in every state; the commands are reached through their own menu
// items and buttons, so the wiring is checked too.
TEST_F(PracticeWindowTest, CommandsAreEnabledAndCheckedAsTheStateSays) {
  const auto idleComprehensive = [](std::set<std::string> levelButtons) {
    std::set<std::string> on = Names({"startAction", "startButton", "quitAction", "helpMenu", "playModeMenu",
                                      "settingsMenu", "practiceLevelMenu", "recordsMenu", "clearPastResultsAction",
                                      "clearRankingsAction", "gameButton", "lessonButton"});
    on.insert(levelButtons.begin(), levelButtons.end());
    return on;
  };
  const std::set<std::string> idleLesson =
      Names({"startAction", "startButton", "quitAction", "helpMenu", "playModeMenu", "settingsMenu", "recordsMenu",
             "clearPastResultsAction", "clearRankingsAction", "gameButton", "comprehensiveButton"});
  const std::set<std::string> inRun = Names({"abortAction", "quitAction", "helpMenu"});
  // The checked items of the four groups: play mode, level, distance, time limit.
  const auto checks = [](const char* mode, const char* level, const char* distance, const char* time) {
    return Names({mode, level, distance, time});
  };
  // clang-format off
  const struct {
    const char* step;
    std::function<void(PracticeWindowTest&)> act;
    std::set<std::string> enabled;
    std::set<std::string> checked;
    bool inRun = false;
  } steps[] = {
      {"word level by button", [](PracticeWindowTest& t) { t.Child<BitmapButton>("wordLevelButton")->click(); },
       idleComprehensive(Names({"shortSentenceLevelButton", "sentenceLevelButton"})),
       checks("comprehensiveAction", "wordLevelAction", "distanceNormalAction", "timeNormalAction")},
      {"sentence level by menu",
       [](PracticeWindowTest& t) { t.Child<QAction>("sentenceLevelAction")->trigger(); },
       idleComprehensive(Names({"wordLevelButton", "shortSentenceLevelButton"})),
       checks("comprehensiveAction", "sentenceLevelAction", "distanceNormalAction", "timeNormalAction")},
      {"long time limit", [](PracticeWindowTest& t) { t.Child<QAction>("timeLongAction")->trigger(); },
       idleComprehensive(Names({"wordLevelButton", "shortSentenceLevelButton"})),
       checks("comprehensiveAction", "sentenceLevelAction", "distanceNormalAction", "timeLongAction")},
      {"normal time limit again", [](PracticeWindowTest& t) { t.Child<QAction>("timeNormalAction")->trigger(); },
       idleComprehensive(Names({"wordLevelButton", "shortSentenceLevelButton"})),
       checks("comprehensiveAction", "sentenceLevelAction", "distanceNormalAction", "timeNormalAction")},
      {"distance x3", [](PracticeWindowTest& t) { t.Child<QAction>("distanceTripleAction")->trigger(); },
       idleComprehensive(Names({"wordLevelButton", "shortSentenceLevelButton"})),
       checks("comprehensiveAction", "sentenceLevelAction", "distanceTripleAction", "timeNormalAction")},
      {"start", [](PracticeWindowTest& t) { t.Child<BitmapButton>("startButton")->click(); }, inRun,
       checks("comprehensiveAction", "sentenceLevelAction", "distanceTripleAction", "timeNormalAction"), true},
      {"abort", [](PracticeWindowTest& t) { t.Child<QAction>("abortAction")->trigger(); },
       idleComprehensive(Names({"wordLevelButton", "shortSentenceLevelButton"})),
       checks("comprehensiveAction", "sentenceLevelAction", "distanceTripleAction", "timeNormalAction")},
      {"lesson mode by button", [](PracticeWindowTest& t) { t.Child<BitmapButton>("lessonButton")->click(); },
       idleLesson, checks("lessonAction", "sentenceLevelAction", "distanceTripleAction", "timeNormalAction")},
      {"lesson start", [](PracticeWindowTest& t) { t.Child<QAction>("startAction")->trigger(); }, inRun,
       checks("lessonAction", "wordLevelAction", "distanceTripleAction", "timeNormalAction"), true},
      {"lesson abort", [](PracticeWindowTest& t) { t.form_->abortRun(); }, idleLesson,
       checks("lessonAction", "wordLevelAction", "distanceTripleAction", "timeNormalAction")},
      {"back to comprehensive: short sentences again",
       [](PracticeWindowTest& t) { t.Child<BitmapButton>("comprehensiveButton")->click(); },
       idleComprehensive(Names({"wordLevelButton", "sentenceLevelButton"})),
       checks("comprehensiveAction", "shortSentenceLevelAction", "distanceTripleAction", "timeNormalAction")},
  };
  // clang-format on
  lessons_ = {2};
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.act(*this);
    std::set<std::string> enabled = EnabledControls();
    if (step.inRun) enabled.erase("practiceLevelMenu");  // unreachable inside the disabled settings menu
    EXPECT_EQ(enabled, step.enabled);
    EXPECT_EQ(CheckedItems(), step.checked);
  }
  EXPECT_EQ(form.settings().level, PracticeLevel::ShortSentence);
  EXPECT_EQ(Text("fleeingCarLabel"), QStringLiteral("走り屋"));
  EXPECT_EQ(form.settings().distanceFactor, 3.0f);
  EXPECT_EQ(form.settings().timeFactor, 1.0f);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Vroomtap（総合練習）"));
}

// A whole run, from START to the notice, typed fast enough to catch the fleeing car.
// On the way the frames are checked where the road view shows the chase.
TEST_F(PracticeWindowTest, AComprehensiveRunEndsInTheNoticeAndIsRecordedInRankDat) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  Child<QAction>("distanceHalfAction")->trigger();  // distance x0.5: 1750 to go at the short-sentence level
  const RecordTable before = session_->records();
  Child<BitmapButton>("startButton")->click();
  ASSERT_TRUE(form.driver().tickTimer->isActive());
  EXPECT_FALSE(Child("bigCountdownLabel")->isHidden());
  EXPECT_EQ(Text("gapLabel"), QStringLiteral("0"));

  TickThroughCountdown();
  EXPECT_EQ(Text("smallCountdownLabel"), QStringLiteral("０"));

  // One key through the window's key preview, as a real key press arrives.
  const int hitsBefore = form.driver().run().typing.hitCount;
  const QString key(QChar::fromLatin1(ExpectedKey()));
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
  QApplication::sendEvent(Child("centralwidget"), &press);
  EXPECT_EQ(form.driver().run().typing.hitCount, hitsBefore + 1);

  form.onTypedKey('#');  // never a key of an item
  EXPECT_EQ(Text("messageLabel"), QStringLiteral("MISS!   # "));
  EXPECT_EQ(Text("missesLabel"), QStringLiteral("1"));

  bool scrollSeen = false, fleeingCarSeen = false;
  for (int tick = 0; tick < 2000 && notices_.empty(); ++tick) {
    TypeExpected(5);
    const QImage road = form.roadBitmaps().roadBitmap.copy();
    const ChaseState chase = form.driver().run().chase;
    Tick();
    if (!notices_.empty()) break;
    // The large digit goes on the 80th tick after START.
    if (tick == 18 || tick == 19) {
      EXPECT_EQ(Child("bigCountdownLabel")->isHidden(), tick == 19);
    }
    const ChaseState& after = form.driver().run().chase;
    const QImage& frame = form.roadBitmaps().frameBuffer;
    // Left of every car the frame is the road, moved down by twice the speed step.
    if (!scrollSeen && chase.speedStep >= 3 && after.speedStep == chase.speedStep) {
      scrollSeen = true;
      const int s = 2 * after.speedStep;
      for (int y = 0; y + s < frame.height(); y += 7) {
        for (int x = 0; x < 41; x += 4) {
          ASSERT_EQ(frame.pixel(x, y + s), road.pixel(x, y)) << x << "," << y;
        }
      }
    }
    const bool laneCarOver = [&] {
      for (const LaneCar& car : after.laneCars) {
        if (car.state == 1 && std::abs(car.y - (200 - after.distance)) < 45) return true;
      }
      return false;
    }();
    if (!fleeingCarSeen && after.distance > 0 && after.distance < 245 && !laneCarOver) {
      fleeingCarSeen = true;
      const QImage& fleeingCar = form.sprites()[static_cast<int>(Sprite::FleeingCar)];
      const int top = 200 - after.distance;
      for (int y = std::max(0, -top); y < fleeingCar.height(); ++y) {
        for (int x = 0; x < fleeingCar.width(); ++x) {
          ASSERT_EQ(frame.pixel(95 + x, top + y), fleeingCar.pixel(x, y)) << x << "," << y;
        }
      }
    }
  }
  EXPECT_TRUE(scrollSeen);
  EXPECT_TRUE(fleeingCarSeen);
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0], QStringLiteral("犯人を逮捕した!!"));
  EXPECT_FALSE(form.driver().tickTimer->isActive());
  EXPECT_EQ(Text("messageLabel"), QString::fromUtf8(kStartPrompt));
  EXPECT_EQ(Text("gapLabel"), QStringLiteral("0"));
  EXPECT_EQ(EnabledControls(),
            Names({"startAction", "startButton", "quitAction", "helpMenu", "playModeMenu", "settingsMenu",
                   "practiceLevelMenu", "recordsMenu", "clearPastResultsAction", "clearRankingsAction",
                   "wordLevelButton", "sentenceLevelButton", "gameButton", "lessonButton"}));

  const int hits = form.driver().run().typing.hitCount;
  const double elapsedMs = form.driver().run().chase.runTicks * double(kTickMs);
  const double speed = hits * 60000.0 / elapsedMs;
  const double accuracy = 100.0 - 100.0 / hits;  // one miss
  EXPECT_EQ(Text("speedLabel").toStdString(), FormatFigure(speed));
  EXPECT_EQ(Text("pointsLabel").toStdString(), FormatFigure(speed - 1000.0 / hits));

  form.close();
  RecordTable saved;
  ASSERT_TRUE(LoadRecordFile(saved));
  EXPECT_NEAR(saved.At(kSpeedColumn, 9), speed, speed * 1e-6);
  EXPECT_NEAR(saved.At(kPointsColumn, 9), speed - 1000.0 / hits, speed * 1e-6);
  EXPECT_NEAR(saved.At(kAccuracyColumn, 9), accuracy, 1e-4);
  for (int row = 0; row < 9; ++row) EXPECT_EQ(saved.At(kPointsColumn, row), before.At(kPointsColumn, row + 1));
  EXPECT_NEAR(saved.At(kSpeedColumn, kFirstRankRow), speed, speed * 1e-6);  // first place from nothing
}

// The records and ん commands change the window's record table, which reaches rank.dat
// before the ranking list reads it and when the window closes.
TEST_F(PracticeWindowTest, RecordCommandsWorkOnTheTableThatGoesToRankDat) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  RecordTable& records = session_->records();
  records.At(kPointsColumn, 9) = 50.0f;
  records.At(kPointsColumn, kFirstRankRow) = 123.0f;

  Child<QAction>("rankingAction")->trigger();
  EXPECT_EQ(rankingFirstPoints_, QStringLiteral("123"));

  nAnswer_ = 2;
  Child<QAction>("nInputAction")->trigger();
  EXPECT_EQ(session_->nSpelling(), NSpelling::TableEntryBeforeVowel);
  nAnswer_ = 0;  // closed without OK: nothing changes
  Child<QAction>("nInputAction")->trigger();
  EXPECT_EQ(session_->nSpelling(), NSpelling::TableEntryBeforeVowel);

  clearAnswer_ = QDialog::Rejected;
  Child<QAction>("clearRankingsAction")->trigger();
  EXPECT_EQ(records.At(kPointsColumn, kFirstRankRow), 123.0f);
  clearAnswer_ = QDialog::Accepted;
  Child<QAction>("clearRankingsAction")->trigger();
  EXPECT_EQ(records.At(kPointsColumn, kFirstRankRow), 0.0f);
  EXPECT_EQ(records.At(kPointsColumn, 9), 50.0f);
  Child<QAction>("clearPastResultsAction")->trigger();
  EXPECT_EQ(records.At(kPointsColumn, 9), 0.0f);

  form.close();
  RecordTable saved;
  ASSERT_TRUE(LoadRecordFile(saved));
  EXPECT_EQ(saved.At(kPointsColumn, kSettingRow), 1.0f);
  EXPECT_EQ(saved.At(kPointsColumn, kFirstRankRow), 0.0f);
}

TEST_F(PracticeWindowTest, AnAbortRecordsNothingAndShowsNoNotice) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  const RecordTable before = session_->records();
  form.startRun();
  TickThroughCountdown();
  for (int i = 0; i < 30; ++i) {
    TypeExpected(3);
    Tick();
  }
  Child<QAction>("abortAction")->trigger();
  EXPECT_FALSE(form.driver().tickTimer->isActive());
  EXPECT_TRUE(notices_.empty());
  EXPECT_EQ(Text("messageLabel"), QString::fromUtf8(kStartPrompt));
  EXPECT_TRUE(Child("bigCountdownLabel")->isHidden());
  EXPECT_TRUE(Child("smallCountdownLabel")->isHidden());
  EXPECT_EQ(Text("itemTextLabel"), QStringLiteral(" "));
  EXPECT_EQ(Text("pointsLabel"), QStringLiteral("0"));
  EXPECT_EQ(Text("carSpeedLabel"), QStringLiteral("0"));
  EXPECT_NE(Text("speedLabel"), QStringLiteral("0"));  // the last speed shown stays

  form.onTypedKey('a');
  EXPECT_EQ(Text("missesLabel"), QStringLiteral("0"));
  form.close();
  RecordTable saved;
  ASSERT_TRUE(LoadRecordFile(saved));
  EXPECT_EQ(saved, before);
}

TEST_F(PracticeWindowTest, EveryLessonStartAsksForTheLessonAndTypesItsFile) {
  lessons_ = {3, 1};
  PracticeWindow& form = Start(PlayMode::Lesson);
  for (int lesson : lessons_) {
    SCOPED_TRACE(lesson);
    form.startRun();
    EXPECT_EQ(form.settings().lessonNo, lesson);
    EXPECT_EQ(form.settings().level, PracticeLevel::Word);
    EXPECT_EQ(Text("fleeingCarLabel"), QStringLiteral("強盗"));
    WordList expected{};
    ASSERT_GT(ReadWordFile("lesson" + std::to_string(lesson - 1) + ".dat", expected), 0);
    for (int i = 0; i < kWordCount; ++i) {
      ASSERT_STREQ(form.driver().run().wordList[i].display, expected[i].display) << i;
    }
    form.abortRun();
  }
  EXPECT_EQ(lessonsAsked_, 2);
  // Behind the question START has taken the buttons and the prompt; the menus go with the run.
  for (const AtLessonQuestion& at : atLessonQuestion_) {
    EXPECT_EQ(at.enabled, Names({"startAction", "quitAction", "helpMenu", "playModeMenu", "settingsMenu", "recordsMenu",
                                 "clearPastResultsAction", "clearRankingsAction"}));
    EXPECT_TRUE(at.promptHidden);
  }
}

// Counts the times a file is opened, by anyone, through inotify. Look after every step:
// inotify folds an open into the one before it while that one is still unread.
class OpenCounter {
 public:
  explicit OpenCounter(const char* path) : fd_(inotify_init1(IN_NONBLOCK)) {
    EXPECT_GE(inotify_add_watch(fd_, path, IN_OPEN), 0) << path;
  }
  ~OpenCounter() { ::close(fd_); }
  int Opens() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len) {
        if (reinterpret_cast<inotify_event*>(p)->mask & IN_OPEN) ++opens_;
      }
    }
    return opens_;
  }

 private:
  int fd_;
  int opens_ = 0;
};

TEST_F(PracticeWindowTest, ARepaintReadsTheRomajiTableAgainOnlyWhenItChanged) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.show();
  QCoreApplication::processEvents();  // the first paint, as the window comes up
  {
    OpenCounter counter(kRomajiFile);
    for (int i = 0; i < 20; ++i) {
      form.repaint();
      counter.Opens();
    }
    EXPECT_EQ(counter.Opens(), 0);
  }
  KanaKeyTable changed = DefaultKanaKeyTable();
  for (std::string& text : changed) text.insert(0, "x");
  ASSERT_TRUE(SaveRomajiTable(changed));
  EXPECT_NE(session_->romajiTexts(), changed);
  {
    OpenCounter counter(kRomajiFile);
    form.repaint();
    EXPECT_EQ(session_->romajiTexts(), changed);
    counter.Opens();
    form.repaint();
    EXPECT_EQ(counter.Opens(), 1);
  }

  form.startRun();
  const auto shown = [&form](const KanaKeyTable& romaji) {
    RomajiMatcher matcher;
    matcher.Start(form.driver().run().typing.word, romaji, form.driver().run().settings.nSpelling,
                  form.driver().run().settings.flexibleRomaji);
    return " " + std::string(matcher.KeyLine());
  };
  const std::string keys = shown(changed);
  ASSERT_NE(keys, shown(DefaultKanaKeyTable()));
  EXPECT_EQ(Text("itemKeysLabel").toStdString(), keys);
}

TEST_F(PracticeWindowTest, WhatTheRomajiEditorSavedCountsOnceItHasClosed) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.show();
  QCoreApplication::processEvents();
  KanaKeyTable changed = DefaultKanaKeyTable();
  changed[0] = "aa";
  editorSaves_ = changed;
  Child<QAction>("romajiTableAction")->trigger();
  EXPECT_EQ(session_->romajiTexts(), changed);
}

// An item label uses its level's type size, smaller only when the line would otherwise
// run past its panel; either way the whole line stays inside the panel.
void ExpectItemType(const QLabel& label, int nominalPixels) {
  QFont nominal = label.font();
  nominal.setPixelSize(nominalPixels);
  const int room = label.parentWidget()->width() - label.x();
  if (QFontMetrics(nominal).horizontalAdvance(label.text()) <= room - 4) {
    EXPECT_EQ(label.font().pixelSize(), nominalPixels) << label.objectName().toStdString();
  } else {
    EXPECT_LT(label.font().pixelSize(), nominalPixels) << label.objectName().toStdString();
  }
  EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), room)
      << label.objectName().toStdString() << ": " << label.text().toStdString();
}

TEST_F(PracticeWindowTest, SentencesUseTheSmallerItemLayout) {
  // clang-format off
  const struct {
    const char* levelItem;
    int left5, px5, left6, px6, left7, px7;
  } cases[] = {
      {"sentenceLevelAction", 10, 24, 10, 21, 5, 21},
      {"shortSentenceLevelAction", 24, 32, 24, 32, 24, 24},
      {"wordLevelAction", 24, 32, 24, 32, 24, 24},
  };
  // clang-format on
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levelItem);
    Child<QAction>(c.levelItem)->trigger();
    form.startRun();
    const auto* l5 = Child<QLabel>("itemTextLabel");
    const auto* l6 = Child<QLabel>("itemKeysLabel");
    const auto* l7 = Child<QLabel>("keysLeftLabel");
    EXPECT_EQ(l5->x(), c.left5);
    ExpectItemType(*l5, c.px5);
    EXPECT_EQ(l6->x(), c.left6);
    ExpectItemType(*l6, c.px6);
    EXPECT_EQ(l7->x(), c.left7);
    ExpectItemType(*l7, c.px7);
    EXPECT_EQ(l7->font().family(), QStringLiteral("IPAGothic"));
    form.abortRun();
  }
}

TEST_F(PracticeWindowTest, AMissFlashesThePanelsYellowYellowWhiteTwice) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.startRun();
  TickThroughCountdown();
  form.onTypedKey('#');
  ASSERT_TRUE(form.driver().missFlashTimer->isActive());
  const QColor yellow(255, 255, 0), white(255, 255, 255);
  const QColor expected[] = {yellow, yellow, white, yellow, yellow, white};
  for (const QColor& colour : expected) {
    form.driver().StepFlash();
    for (const char* panel : {"itemPanel", "keysLeftPanel", "messagePanel"}) {
      EXPECT_EQ(Child<ClickablePanel>(panel)->color(), colour) << panel;
    }
  }
  EXPECT_FALSE(form.driver().missFlashTimer->isActive());
}

TEST_F(PracticeWindowTest, TheOtherSpellingsSettingIsOnByDefaultAndKeptInSettingsIni) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  QAction* item = Child<QAction>("flexibleRomajiAction");
  EXPECT_TRUE(item->isCheckable());
  EXPECT_TRUE(item->isChecked());
  EXPECT_FALSE(fs::exists("settings.ini"));  // nothing written until it changes
  form.startRun();
  EXPECT_TRUE(form.driver().run().settings.flexibleRomaji);
  form.abortRun();

  item->trigger();
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(testing::ReadAll("settings.ini"), "flexible_romaji=0\n");
  form.startRun();
  EXPECT_FALSE(form.driver().run().settings.flexibleRomaji);
  form.abortRun();

  form_.reset();
  PracticeWindow& again = Start(PlayMode::Comprehensive);
  item = Child<QAction>("flexibleRomajiAction");
  EXPECT_FALSE(item->isChecked());
  again.startRun();
  EXPECT_FALSE(again.driver().run().settings.flexibleRomaji);
  again.abortRun();
  item->trigger();
  EXPECT_EQ(testing::ReadAll("settings.ini"), "flexible_romaji=1\n");
}

// Keys as another keyboard layout or kana lock sends them.
// A control key reads by its name on the MISS line.
TEST_F(PracticeWindowTest, AKeyOfAnyOtherCharacterIsAMissShownAsTyped) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.startRun();
  TickThroughCountdown();
  // clang-format off
  const struct {
    Qt::Key key;
    const char16_t* text;
    const char16_t* missLine;
  } keys[] = {
      {Qt::Key_ssharp, u"ß", u"MISS!   ß "},      {Qt::Key_Adiaeresis, u"Ä", u"MISS!   Ä "},
      {Qt::Key_degree, u"°", u"MISS!   ° "},      {Qt::Key_unknown, u"ｱ", u"MISS!   ｱ "},
      {Qt::Key_unknown, u"あ", u"MISS!   あ "},   {Qt::Key_Escape, u"\x1b", u"MISS!   Esc "},
      {Qt::Key_Backspace, u"\b", u"MISS!   BS "}, {Qt::Key_Return, u"\r", u"MISS!   Enter "},
      {Qt::Key_Tab, u"\t", u"MISS!   Tab "},      {Qt::Key_Space, u" ", u"MISS!   Space "},
  };
  // clang-format on
  int misses = 0;
  for (const auto& k : keys) {
    QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, QString::fromUtf16(k.text));
    QApplication::sendEvent(Child("centralwidget"), &press);
    EXPECT_EQ(Text("messageLabel"), QString::fromUtf16(k.missLine));
    EXPECT_EQ(Text("missesLabel"), QString::number(++misses));
    EXPECT_TRUE(form.driver().missFlashTimer->isActive());
  }
  EXPECT_EQ(form.driver().run().typing.hitCount, 0);
}

// Text an input method commits is typed key by key; kana and kanji count nothing and ask
// once a run for direct input, on the message line, which the text fits.
TEST_F(PracticeWindowTest, CommittedTextIsTypedAndComposedTextAsksForDirectInput) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.show();
  const auto post = [this](const QString& commit, const QString& preedit = {}) {
    auto* event = new QInputMethodEvent(preedit, {});
    event->setCommitString(commit);
    QCoreApplication::postEvent(Child("centralwidget"), event);
    QCoreApplication::sendPostedEvents(Child("centralwidget"), QEvent::InputMethod);
  };
  const TypingState& typing = form.driver().run().typing;
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    form.startRun();
    TickThroughCountdown();
    post({}, QStringLiteral("か"));
    EXPECT_EQ(typing.hitCount + typing.missCount, 0) << "pre-edit text types nothing";

    // Two letters in one commit are two keys; '#' fits no item.
    const std::string line(typing.matcher.KeyLine());
    post(QString::fromStdString(line.substr(0, 2)) + QLatin1Char('#'));
    EXPECT_EQ(typing.hitCount, 2);
    EXPECT_EQ(typing.missCount, 1);
    EXPECT_EQ(Text("messageLabel"), QStringLiteral("MISS!   # "));

    post(QStringLiteral("かa"));
    EXPECT_EQ(Text("messageLabel"), QString::fromUtf8(kDirectInputNotice));
    EXPECT_TRUE(Child("messageLabel")->isVisibleTo(&form));
    const QLabel& message = *Child<QLabel>("messageLabel");
    EXPECT_LE(QFontMetrics(message.font()).horizontalAdvance(message.text()), message.width());
    post(QString::fromUtf8(typing.matcher.KeyLine().substr(typing.KeyPos(), 1)));
    EXPECT_TRUE(Child("messageLabel")->isHidden()) << "a hit takes the notice away";
    post(QStringLiteral("漢字"));
    EXPECT_TRUE(Child("messageLabel")->isHidden()) << "once a run";
    EXPECT_EQ(typing.hitCount, 3);
    EXPECT_EQ(typing.missCount, 1);
    EXPECT_EQ(Text("missesLabel"), QStringLiteral("1"));
    form.abortRun();
  }
}

TEST_F(PracticeWindowTest, BetweenRunsTheRoadViewShowsTheRoadAndThePlayer) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.drawIdleRoad();
  const QImage& frame = form.roadBitmaps().frameBuffer;
  const QImage& player = form.sprites()[static_cast<int>(Sprite::Player)];
  for (int y = 0; y < player.height(); ++y) {
    for (int x = 0; x < player.width(); ++x) {
      ASSERT_EQ(frame.pixel(95 + x, 256 + y), player.pixel(x, y));
    }
  }
  for (int y = 0; y < 250; y += 5) ASSERT_EQ(frame.pixel(100, y), form.roadBitmaps().roadBitmap.pixel(100, y));
}

// Every figure of the results and chase panels shows whole, however long or large: runs
// are played on the scripted clock so that they end at the speed wanted, and the window
// shows the figure rounded while rank.dat keeps it whole.
TEST_F(PracticeWindowTest, FiguresShowWholeInTheirPlaces) {
  // clang-format off
  const struct {
    int hits;
    int misses;
    std::int64_t ms;  // from the start signal to the last tick
  } runs[] = {
      {63, 0, 4100},     // 921.951219512195 keys a minute
      {1000, 0, 600},    // 100000, as 99999.99 rounds
      {2000, 0, 1},      // 120 million: scientific
      {100, 0, 60000},   // 100
      {0, 0, 60000},     // 0
      {29, 1, 60000},    // accuracy 96.55...
  };
  // clang-format on
  const char* const figures[] = {"pointsLabel",   "speedLabel",    "missesLabel",
                                 "accuracyLabel", "carSpeedLabel", "gapLabel"};
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.show();
  Child<QAction>("distanceTripleAction")->trigger();  // the longest gap there is at the start
  form.startRun();
  TickThroughCountdown();
  Tick();
  EXPECT_EQ(Text("gapLabel").size(), 5);
  for (const char* name : figures) ExpectFigureFits(*Child<QLabel>(name));
  form.abortRun();

  // The shortest runs there are, so that the runs without keys end soon.
  Child<QAction>("distanceHalfAction")->trigger();
  Child<QAction>("timeShortAction")->trigger();
  for (const auto& run : runs) {
    SCOPED_TRACE(::testing::Message() << run.hits << " hits in " << run.ms << " ms");
    notices_.clear();
    form.startRun();
    TickThroughCountdown();
    TypeExpected(run.hits);
    for (int i = 0; i < run.misses; ++i) form.onTypedKey('#');
    // The clock stands still from here on: the run ends ms after its start.
    now_ = form.driver().run().chase.startTime + run.ms;
    for (int tick = 0; tick < 20000 && notices_.empty(); ++tick) form.driver().Tick();
    ASSERT_EQ(notices_.size(), 1u);

    const RunFigures expected = ComputeRunFigures(run.hits, run.misses, run.ms);
    EXPECT_EQ(Text("speedLabel").toStdString(), FormatFigure(expected.speed));
    EXPECT_EQ(Text("pointsLabel").toStdString(), PointsLabel(expected));
    if (run.hits + run.misses > 0) {  // without a key it keeps its "100"
      EXPECT_EQ(Text("accuracyLabel").toStdString(), AccuracyLabel(run.hits, run.misses));
    }
    for (const char* name : figures) ExpectFigureFits(*Child<QLabel>(name));
    EXPECT_EQ(session_->records().At(kSpeedColumn, 9), static_cast<float>(expected.speed));
  }
  form.close();
  RecordTable saved;
  ASSERT_TRUE(LoadRecordFile(saved));
  EXPECT_EQ(saved.At(kSpeedColumn, kFirstRankRow), 120'000'000.0f);
  EXPECT_NEAR(saved.At(kSpeedColumn, kFirstRankRow + 2), 921.951219512195, 1e-4);  // whole, not "922"
}

// The fleeing car's kind shows whole in the chase panel at every level.
TEST_F(PracticeWindowTest, EveryFleeingCarNameFitsItsPanel) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.show();
  auto* culprit = Child<QLabel>("fleeingCarLabel");
  ExpectFigureFits(*culprit);
  std::set<QString> names;
  for (const char* level : {"wordLevelAction", "shortSentenceLevelAction", "sentenceLevelAction"}) {
    Child<QAction>(level)->trigger();
    SCOPED_TRACE(culprit->text().toStdString());
    names.insert(culprit->text());
    ExpectFigureFits(*culprit);
  }
  EXPECT_EQ(names, (std::set<QString>{QStringLiteral("強盗"), QStringLiteral("走り屋"), QStringLiteral("元レーサー")}));
}

// START with the level's word file missing plays the program's own copy of it and says
// so, once however often START is pressed; a list the user edited that reads is used
// as it is.
TEST_F(PracticeWindowTest, AMissingWordFileIsReplacedByTheBuiltInListAndToldOnce) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  Child<QAction>("wordLevelAction")->trigger();
  ASSERT_TRUE(fs::remove("word0.dat"));
  WordList shipped{};
  ASSERT_EQ(ReadWordFile(VROOMTAP_DATA_DIR "/word0.dat", shipped), kWordCount);
  for (int start = 0; start < 2; ++start) {
    form.startRun();
    EXPECT_EQ(std::memcmp(form.driver().run().wordList.data(), shipped.data(), sizeof shipped), 0);
    EXPECT_TRUE(form.driver().tickTimer->isActive());
    form.abortRun();
  }
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], QStringLiteral("単語ファイル word0.dat が見つかりません。\n"
                                         "プログラムに組み込みの単語で続けます。"));

  std::ofstream("word1.dat", std::ios::binary | std::ios::trunc) << "3 \x8E\xD4 \xB8\xD9\xCF\n";  // 車 くるま
  Child<QAction>("shortSentenceLevelAction")->trigger();
  form.startRun();
  EXPECT_STREQ(form.driver().run().typing.word.display, "\x8E\xD4");
  EXPECT_EQ(messages_.size(), 1u);
}

// The first and the last row of a label's letters, in its parent's pixels.
std::pair<int, int> InkRows(QLabel& label) {
  const QImage image = label.grab().toImage();
  const qreal scale = image.devicePixelRatio();
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) > 128 && qGray(pixel) < 160) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  EXPECT_GE(first, 0) << label.objectName().toStdString() << " shows nothing";
  return {label.y() + static_cast<int>(first / scale), label.y() + static_cast<int>(last / scale)};
}

// The reading in hiragana above the item: off in Japanese and on in English until the
// user chooses, the choice kept in settings.ini; centred over the item, which stays where
// it was either way.
TEST_F(PracticeWindowTest, TheReadingShowsAboveTheItemAsChosenOrAsTheLanguageSays) {
  std::ofstream("word0.dat", std::ios::binary | std::ios::trunc) << "3 \x8E\xD4 \xB8\xD9\xCF\n";  // 車 くるま
  PracticeWindow* form = &Start(PlayMode::Comprehensive);
  Child<QAction>("wordLevelAction")->trigger();
  const auto runToTheFirstItem = [&] {
    form->startRun();
    TickThroughCountdown();
    EXPECT_EQ(Text("itemTextLabel"), QStringLiteral("車"));
  };
  QAction* action = Child<QAction>("showReadingAction");
  EXPECT_EQ(action->text(), QStringLiteral("読みがなを表示(&R)"));
  EXPECT_FALSE(action->isChecked());
  runToTheFirstItem();
  QLabel* item = Child<QLabel>("itemTextLabel");
  QLabel* reading = Child<QLabel>("itemReadingLabel");
  const QRect itemPlace = item->geometry();
  EXPECT_TRUE(reading->isHidden());
  form->abortRun();

  action->trigger();
  EXPECT_TRUE(action->isChecked());
  EXPECT_EQ(testing::ReadAll("settings.ini"),
            "show_reading=1\npractice_level=1\n");  // the word level chosen above is kept too
  runToTheFirstItem();
  EXPECT_FALSE(reading->isHidden());
  EXPECT_EQ(reading->text(), QStringLiteral("くるま"));
  EXPECT_NEAR(reading->geometry().center().x(), item->geometry().center().x(), 1);
  EXPECT_TRUE(reading->parentWidget()->rect().contains(reading->geometry()));
  // The reading's letters, the item's and the keys' below them do not touch.
  const auto [readingTop, readingBottom] = InkRows(*reading);
  const auto [itemTop, itemBottom] = InkRows(*item);
  const auto [keysTop, keysBottom] = InkRows(*Child<QLabel>("itemKeysLabel"));
  EXPECT_LT(readingBottom, itemTop);
  EXPECT_LT(itemBottom, keysTop);
  EXPECT_LT(keysBottom, item->parentWidget()->height());
  EXPECT_EQ(item->x(), itemPlace.x());
  form->abortRun();
  EXPECT_TRUE(reading->isHidden());  // nothing to read between runs

  action->trigger();
  EXPECT_EQ(testing::ReadAll("settings.ini"), "show_reading=0\npractice_level=1\n");
  runToTheFirstItem();
  EXPECT_TRUE(reading->isHidden());
  EXPECT_EQ(item->geometry(), itemPlace);  // back where it always was
  form->abortRun();

  // Not chosen: English shows it, and a change of language takes it along.
  ASSERT_TRUE(fs::remove("settings.ini"));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  form = &Start(PlayMode::Comprehensive);
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  Child<QAction>("wordLevelAction")->trigger();
  EXPECT_TRUE(Child<QAction>("showReadingAction")->isChecked());
  runToTheFirstItem();
  EXPECT_FALSE(Child<QLabel>("itemReadingLabel")->isHidden());
  session_->SetLanguageChoice(LanguageChoice::Japanese);
  QCoreApplication::processEvents();  // the windows hear of it
  EXPECT_TRUE(Child<QLabel>("itemReadingLabel")->isHidden());
  EXPECT_FALSE(Child<QAction>("showReadingAction")->isChecked());
  EXPECT_EQ(testing::ReadAll("settings.ini"),
            "language=ja\npractice_level=1\n");  // the reading itself was never chosen
}

// A table changed by hand during a run counts from the next item, with no repaint in
// between; the run's keys and ticks open the file only when it changed.
TEST_F(PracticeWindowTest, ATableChangedDuringARunCountsFromTheNextItem) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.startRun();
  TickThroughCountdown();
  KanaKeyTable changed = DefaultKanaKeyTable();
  for (std::string& text : changed) text.insert(0, "q");
  {
    OpenCounter counter(kRomajiFile);
    for (int i = 0; i < 20; ++i) {
      TypeExpected(1);
      Tick();
      counter.Opens();
    }
    EXPECT_EQ(counter.Opens(), 0);
  }
  ASSERT_TRUE(SaveRomajiTable(changed));
  do {
    TypeExpected(1);
  } while (form.driver().run().typing.KeyPos() != 0);  // to the end of the item on show
  std::string keys = " ";
  ExpandReading(form.driver().run().typing.word, keys, changed, session_->nSpelling());
  EXPECT_EQ(" " + std::string(form.driver().run().typing.matcher.KeyLine()), keys);
}

// Return, Enter or Space start a run between runs and are typed keys during one; a
// click on a button leaves them to START, a button given the focus by Tab keeps them.
// F1 opens the help, Ctrl+Q quits.
TEST_F(PracticeWindowTest, KeysAUserTriesFirst) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QWidget* central = Child("centralwidget");
  const TypingState& typing = form.driver().run().typing;
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    QTest::keyClick(central, key);
    ASSERT_TRUE(form.driver().run().InRun());
    TickThroughCountdown();
    QTest::keyClick(central, key);
    EXPECT_TRUE(form.driver().run().InRun());
    EXPECT_EQ(typing.hitCount + typing.missCount, 1);
    form.abortRun();
  }

  QTest::mouseClick(Child("sentenceLevelButton"), Qt::LeftButton);
  EXPECT_TRUE(Child<QAction>("sentenceLevelAction")->isChecked());
  QTest::keyClick(form.focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(form.driver().run().InRun());
  form.abortRun();

  Child("wordLevelButton")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Child("wordLevelButton"), Qt::Key_Space);
  EXPECT_TRUE(Child<QAction>("wordLevelAction")->isChecked());
  EXPECT_FALSE(form.driver().run().InRun());
  central->setFocus();

  QTest::keyClick(central, Qt::Key_F1);
  auto* help = form.findChild<QTextBrowser*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  help->close();
  QApplication::setActiveWindow(&form);
  QTest::keyClick(central, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form.isVisible());
}

// The menus of both main windows write an ellipsis one way, and no two items of a menu
// share a mnemonic.
TEST_F(PracticeWindowTest, MenuTextsAreOfOneStyle) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.chooseGame();
  auto* game = form.findChild<QMainWindow*>(QStringLiteral("GameWindow"));
  ASSERT_NE(game, nullptr);
  for (QMainWindow* window : {static_cast<QMainWindow*>(&form), game}) {
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
      std::set<QChar> mnemonics;
      for (const QAction* item : menu->actions()) {
        const QString text = item->text();
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.contains(QChar(0x2026)));
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < text.size()) EXPECT_TRUE(mnemonics.insert(text.at(amp + 1).toUpper()).second);
      }
    }
  }
  game->close();
}

// Closing the mode choice ends the program: the window answers so, and saves as any
// close does once it goes. Closing the lesson choice goes back to the idle window.
TEST_F(PracticeWindowTest, ClosingAChoiceLeavesTheProgramOrTheStart) {
  {
    const ModalAnswererGuard closing = SetModalAnswerer([](QDialog&) { return ChoiceDialog::kClosed; });
    Session session(Session::Options{[this] { return now_; }, {}, saveCalls_, {}});
    auto form = std::make_unique<PracticeWindow>(session);
    EXPECT_FALSE(form->askPlayMode());
    EXPECT_FALSE(fs::exists(kRecordFile));
    form.reset();
    EXPECT_TRUE(fs::exists(kRecordFile));
  }

  lessons_ = {ChoiceDialog::kClosed};
  PracticeWindow& form = Start(PlayMode::Lesson);
  const std::set<std::string> idle = EnabledControls();
  form.startRun();
  EXPECT_EQ(lessonsAsked_, 1);
  EXPECT_FALSE(form.driver().run().InRun());
  EXPECT_FALSE(form.driver().tickTimer->isActive());
  EXPECT_EQ(EnabledControls(), idle);
  EXPECT_FALSE(Child("messageLabel")->isHidden());
  EXPECT_EQ(Text("messageLabel"), QStringLiteral("STARTボタンを押して下さい　"));
}

// During a run the window takes every typed key, whichever control has the focus; an Alt
// combination is the menu bar's: it types nothing, and a menu's own opens that menu.
TEST_F(PracticeWindowTest, TypedKeysGoToTheRunAndAltCombinationsToTheMenus) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.startRun();
  TickThroughCountdown();
  const TypingState& typing = form.driver().run().typing;

  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar::fromLatin1(ExpectedKey())));
  QApplication::sendEvent(Child("startButton"), &press);
  EXPECT_EQ(typing.hitCount, 1);

  // Letters of the menus that are off during a run, and the expected key unless it is the
  // letter of one that is on (メニュー, ヘルプ), which would open that menu.
  std::string keys = "por";
  if (ExpectedKey() != 'm' && ExpectedKey() != 'h') keys += ExpectedKey();
  for (const char key : keys) {
    QTest::keyClick(Child("centralwidget"), key, Qt::AltModifier);
    EXPECT_EQ(typing.hitCount, 1) << key;
    EXPECT_EQ(typing.missCount, 0) << key;
  }
  auto* runMenu = Child<QMenu>("runMenu");
  QTest::keyClick(Child("centralwidget"), 'm', Qt::AltModifier);
  EXPECT_TRUE(runMenu->isVisible());
  EXPECT_EQ(typing.hitCount + typing.missCount, 1);
  runMenu->hide();
}

// Pause from the keyboard (the Pause key and Ctrl+P, through the shortcut map as real keys
// go) or the menu, and when the window loses the focus: the run holds, keys typed count
// nothing and the message line says so; going on counts down from ３ first.
TEST_F(PracticeWindowTest, PauseKeysTheMenuAndLosingTheFocusHoldTheRun) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  PracticeDriver& driver = form.driver();
  QWidget* typingArea = Child("centralwidget");
  auto* pauseItem = Child<QAction>("pauseAction");
  EXPECT_FALSE(pauseItem->isEnabled());
  form.startRun();
  TickThroughCountdown();
  const TypingState& typing = driver.run().typing;
  const auto typeExpected = [&] { QTest::keyClick(typingArea, ExpectedKey()); };
  typeExpected();
  ASSERT_EQ(typing.hitCount, 1);
  EXPECT_TRUE(pauseItem->isEnabled());

  const auto expectPaused = [&](const char* how) {
    SCOPED_TRACE(how);
    EXPECT_EQ(driver.run().Phase(), RunPhase::Paused);
    EXPECT_FALSE(driver.tickTimer->isActive());
    EXPECT_TRUE(pauseItem->isChecked());
    EXPECT_FALSE(Child("messageLabel")->isHidden());
    EXPECT_EQ(Text("messageLabel"), QStringLiteral("一時停止中　Ctrl+Pで再開"));
    const int hits = typing.hitCount;
    typeExpected();
    QTest::keyClick(typingArea, '#');
    EXPECT_EQ(typing.hitCount, hits);
    EXPECT_EQ(typing.missCount, 0);
  };
  const auto expectGoingOn = [&](const char* how) {
    SCOPED_TRACE(how);
    EXPECT_EQ(driver.run().Phase(), RunPhase::Resuming);
    EXPECT_FALSE(Child("bigCountdownLabel")->isHidden());
    EXPECT_EQ(Text("bigCountdownLabel"), QStringLiteral("３"));
    for (int tick = 0; tick < 60; ++tick) Tick();
    EXPECT_EQ(driver.run().Phase(), RunPhase::Running);
    EXPECT_TRUE(Child("bigCountdownLabel")->isHidden());
    EXPECT_FALSE(pauseItem->isChecked());
    const int hits = typing.hitCount;
    typeExpected();
    EXPECT_EQ(typing.hitCount, hits + 1);
  };
  // clang-format off
  const struct {
    const char* name;
    std::function<void()> press;
  } pauses[] = {
      {"the Pause key", [&] { QTest::keyClick(typingArea, Qt::Key_Pause); }},
      {"Ctrl+P", [&] { QTest::keyClick(typingArea, Qt::Key_P, Qt::ControlModifier); }},
      {"the menu item", [&] { pauseItem->trigger(); }},
  };
  // clang-format on
  for (const auto& pause : pauses) {
    pause.press();
    expectPaused(pause.name);
    pause.press();
    expectGoingOn(pause.name);
  }

  // Another window takes the focus: the run holds, and stays held when the focus is back.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  expectPaused("focus lost");
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(driver.run().Phase(), RunPhase::Paused);
  QTest::keyClick(typingArea, Qt::Key_P, Qt::ControlModifier);
  expectGoingOn("focus lost");
  form.abortRun();
  EXPECT_FALSE(pauseItem->isEnabled());
}

// The keyboard lights the key the key label shows next, from the end of the countdown to
// the next item, and flashes a wrong key without moving the light.
TEST_F(PracticeWindowTest, TheKeyboardGuideLightsTheNextKeyAndFlashesAMiss) {
  lessons_ = {1};
  PracticeWindow& form = Start(PlayMode::Lesson);
  const KeyboardView* keyboard = form.keyboardView();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_FALSE(keyboard->isHidden());
  form.startRun();
  EXPECT_EQ(keyboard->guide().LitKey(), -1) << "nothing to type during the countdown";
  TickThroughCountdown();
  const TypingState& typing = form.driver().run().typing;
  const int firstItem = typing.wordIndex;
  int keys = 0;
  while (typing.wordIndex == firstItem) {
    ASSERT_LT(keys++, 60);
    EXPECT_EQ(keyboard->guide().LitKey(), KeyIndexOf(ExpectedKey(), KeyboardKind::Jis))
        << "key " << keys << " of the item";
    TypeExpected(1);
  }
  EXPECT_EQ(keyboard->guide().LitKey(), KeyIndexOf(ExpectedKey(), KeyboardKind::Jis)) << "the next item's first key";

  const char wrong = ExpectedKey() == 'q' ? 'p' : 'q';
  const int lit = keyboard->guide().LitKey();
  form.onTypedKey(wrong);
  EXPECT_EQ(keyboard->guide().FlashedKey(), KeyIndexOf(wrong, KeyboardKind::Jis));
  EXPECT_EQ(keyboard->guide().LitKey(), lit);
  form.abortRun();
  EXPECT_EQ(keyboard->guide().LitKey(), -1);
}

// 設定 → 入力方式: かな入力 kept in settings.ini, the guide lettered in kana at once, and the
// next run typed in kana keys with the kana key lit.
TEST_F(PracticeWindowTest, KanaInputIsChosenInTheMenuAndTheGuideShowsItsKeys) {
  lessons_ = {2};
  PracticeWindow& form = Start(PlayMode::Lesson);
  const KeyboardView* keyboard = form.keyboardView();
  ASSERT_NE(keyboard, nullptr);
  QAction* kana = Child<QAction>("kanaInputAction");
  EXPECT_TRUE(Child<QAction>("romajiInputAction")->isChecked());
  EXPECT_FALSE(keyboard->kanaLegends());
  kana->trigger();
  EXPECT_TRUE(kana->isChecked());
  EXPECT_EQ(testing::ReadAll("settings.ini"), "input_method=kana\n");
  EXPECT_TRUE(keyboard->kanaLegends());
  form.startRun();
  TickThroughCountdown();
  const char next = ExpectedKey();
  ASSERT_TRUE(IsKanaByte(next));
  EXPECT_EQ(keyboard->guide().LitKey(), KeyIndexAt(KanaKeyFor(next)->position, KeyboardKind::Jis));
  form.abortRun();
  Child<QAction>("romajiInputAction")->trigger();
  EXPECT_EQ(testing::ReadAll("settings.ini"), "");  // the default again, which a new file leaves out
  EXPECT_FALSE(keyboard->kanaLegends());
}

TEST_F(PracticeWindowTest, TheKeyboardGuideIsOnForLessonsOffForPracticeAndKeptPerMode) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  QAction* item = Child<QAction>("keyboardGuideAction");
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(form.keyboardView(), nullptr);

  item->trigger();
  EXPECT_TRUE(item->isChecked());
  ASSERT_NE(form.keyboardView(), nullptr);
  EXPECT_FALSE(form.keyboardView()->isHidden());
  EXPECT_EQ(testing::ReadAll("settings.ini"), "keyboard_guide_practice=1\n");

  Child<BitmapButton>("lessonButton")->click();
  EXPECT_TRUE(item->isChecked());
  item->trigger();
  EXPECT_TRUE(form.keyboardView()->isHidden());
  EXPECT_EQ(testing::ReadAll("settings.ini"), "keyboard_guide_lessons=0\nkeyboard_guide_practice=1\n");
  Child<BitmapButton>("comprehensiveButton")->click();
  EXPECT_TRUE(item->isChecked());
  EXPECT_FALSE(form.keyboardView()->isHidden());

  form.startRun();
  EXPECT_FALSE(Enabled("viewMenu")) << "closed during a run, as the settings are";
  form.abortRun();

  form_.reset();
  Start(PlayMode::Lesson);
  EXPECT_FALSE(Child<QAction>("keyboardGuideAction")->isChecked());
  EXPECT_TRUE(!form_->keyboardView() || form_->keyboardView()->isHidden());
}

// 表示 → キーボード配列 draws the other keyboard at once, the next key lit on it, keeps the
// choice in settings.ini, and the next window opens with it.
TEST_F(PracticeWindowTest, TheKeyboardLayoutMenuRedrawsTheGuideAndIsKept) {
  lessons_ = {1, 1, 1, 1};  // a lesson asked at every START and every start of a window
  PracticeWindow& form = Start(PlayMode::Lesson);
  QAction* jis = Child<QAction>("jisKeyboardAction");
  QAction* us = Child<QAction>("usKeyboardAction");
  EXPECT_TRUE(jis->isChecked());
  EXPECT_FALSE(us->isChecked());
  ASSERT_NE(jis->actionGroup(), nullptr);
  EXPECT_TRUE(jis->actionGroup()->isExclusive());
  EXPECT_EQ(jis->actionGroup(), us->actionGroup());
  EXPECT_EQ(Child<QMenu>("keyboardLayoutMenu")->menuAction()->text(), QStringLiteral("キーボード配列(&L)"));
  auto* keyboard = form.findChild<KeyboardView*>(QStringLiteral("keyboardView"));
  ASSERT_NE(keyboard, nullptr);
  EXPECT_EQ(keyboard->keyboard(), KeyboardKind::Jis);

  form.startRun();
  TickThroughCountdown();
  TypeExpected(1);
  EXPECT_EQ(keyboard->guide().LitKey(), KeyIndexOf(ExpectedKey(), KeyboardKind::Jis));
  form.abortRun();
  QApplication::processEvents();
  const QImage jisShot = keyboard->grab().toImage();

  us->trigger();
  EXPECT_TRUE(us->isChecked());
  EXPECT_FALSE(jis->isChecked());
  EXPECT_EQ(keyboard->keyboard(), KeyboardKind::Us);
  EXPECT_EQ(testing::ReadAll("settings.ini"), "keyboard_layout=us\n");
  QApplication::processEvents();
  EXPECT_NE(keyboard->grab().toImage(), jisShot);
  // The guide lights the US keys in a run.
  form.startRun();
  TickThroughCountdown();
  for (int i = 0; i < 3; ++i) {
    const int lit = KeyIndexOf(ExpectedKey(), KeyboardKind::Us);
    EXPECT_EQ(keyboard->guide().LitKey(), lit);
    const QRectF box = keyboard->keyRect(lit);  // its fill, off the lettering
    EXPECT_EQ(keyboard->grab().toImage().pixel(QPointF(box.left() + box.width() * 0.12, box.center().y()).toPoint()),
              KeyboardView::LitColour(KeyboardLayout(KeyboardKind::Us)[lit].finger).rgb());
    TypeExpected(1);
  }
  form.abortRun();

  form_.reset();
  PracticeWindow& again = Start(PlayMode::Lesson);
  EXPECT_TRUE(Child<QAction>("usKeyboardAction")->isChecked());
  ASSERT_NE(again.keyboardView(), nullptr);
  EXPECT_EQ(again.keyboardView()->keyboard(), KeyboardKind::Us);
  Child<QAction>("jisKeyboardAction")->trigger();
  EXPECT_EQ(again.keyboardView()->keyboard(), KeyboardKind::Jis);
  EXPECT_EQ(testing::ReadAll("settings.ini"), "keyboard_layout=jis\n");

  // Every layout is a row of the same family.
  // clang-format off
  const struct {
    const char* action;
    KeyboardKind kind;
    const char* saved;
  } rows[] = {
      {"ukKeyboardAction", KeyboardKind::Uk, "uk"},
      {"germanKeyboardAction", KeyboardKind::De, "de"},
      {"frenchKeyboardAction", KeyboardKind::Fr, "fr"},
      {"dvorakKeyboardAction", KeyboardKind::Dvorak, "dvorak"},
  };
  // clang-format on
  for (const auto& row : rows) {
    QAction* action = Child<QAction>(row.action);
    EXPECT_EQ(action->actionGroup(), Child<QAction>("jisKeyboardAction")->actionGroup()) << row.action;
    action->trigger();
    EXPECT_TRUE(action->isChecked()) << row.action;
    EXPECT_EQ(again.keyboardView()->keyboard(), row.kind) << row.action;
    EXPECT_EQ(testing::ReadAll("settings.ini"), std::string("keyboard_layout=") + row.saved + "\n");
  }
}

// The keyboard goes in a strip under the window: what was there stays where it was, and
// with the guide off again the window is the window that never had it, pixel for pixel.
TEST_F(PracticeWindowTest, TheKeyboardGrowsTheWindowDownwardAndOffLeavesItAsItWas) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.show();
  QApplication::processEvents();
  const QSize before = form.size();
  EXPECT_EQ(before, QSize(740, 420 + form.menuBar()->height()));
  const QImage untouched = form.grab().toImage();
  QWidget* content = Child("centralwidget");
  const QPoint contentAt = content->mapTo(&form, QPoint(0, 0));

  QAction* item = Child<QAction>("keyboardGuideAction");
  item->trigger();
  QApplication::processEvents();
  const KeyboardView* keyboard = form.keyboardView();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_EQ(content->mapTo(&form, QPoint(0, 0)), contentAt);
  EXPECT_EQ(keyboard->mapTo(&form, QPoint(0, 0)), contentAt + QPoint(0, content->height()));
  EXPECT_EQ(form.size(), QSize(before.width(), before.height() + keyboard->height()));
  EXPECT_GT(keyboard->height(), 150);
  EXPECT_EQ(form.grab().toImage().copy(QRect(QPoint(0, 0), before)), untouched);

  item->trigger();
  QApplication::processEvents();
  EXPECT_EQ(form.size(), before);
  EXPECT_EQ(form.grab().toImage(), untouched);
}

// Every run that ends by itself is in rank.dat at once. On a full disk the first failed
// save is told, the runs stay in the table, and the first save that works writes them
// all.
TEST_F(PracticeWindowTest, EveryFinishedRunGoesToRankDatAndAFullDiskIsToldOnceAndCaughtUp) {
  saveCalls_.write = [this](int fd, const void* data, std::size_t size) -> ssize_t {
    if (diskFull_) {
      errno = ENOSPC;
      return -1;
    }
    return ::write(fd, data, size);
  };
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  Child<QAction>("distanceHalfAction")->trigger();
  Child<QAction>("timeShortAction")->trigger();
  int played = 0;
  const auto playRun = [&] {
    notices_.clear();
    form.startRun();
    TickThroughCountdown();
    TypeExpected(10 + played++);
    now_ = form.driver().run().chase.startTime + 30000;
    for (int tick = 0; tick < 20000 && notices_.empty(); ++tick) form.driver().Tick();
    ASSERT_EQ(notices_.size(), 1u);
  };
  const auto failuresTold = [this] {
    return std::count_if(messages_.begin(), messages_.end(), [](const QString& m) {
      return m.startsWith(QStringLiteral("rank.dat を保存できませんでした（ディスクがいっぱいです）"));
    });
  };

  playRun();
  EXPECT_EQ(testing::ReadAll(kRecordFile), FormatRecordFile(session_->records()));
  const std::string before = testing::ReadAll(kRecordFile);

  diskFull_ = true;
  playRun();
  playRun();
  EXPECT_EQ(testing::ReadAll(kRecordFile), before);
  EXPECT_EQ(failuresTold(), 1);
  const RecordTable kept = session_->records();
  EXPECT_NE(kept.At(kSpeedColumn, 8), kept.At(kSpeedColumn, 9)) << "both runs are in the table";

  diskFull_ = false;
  playRun();
  RecordTable inFile;
  ASSERT_TRUE(LoadRecordFile(inFile));
  EXPECT_EQ(testing::ReadAll(kRecordFile), FormatRecordFile(session_->records()));
  EXPECT_EQ(inFile.At(kSpeedColumn, 7), kept.At(kSpeedColumn, 8));
  EXPECT_EQ(inFile.At(kSpeedColumn, 8), kept.At(kSpeedColumn, 9));
  EXPECT_EQ(failuresTold(), 1);
}

// Closing the window while rank.dat cannot be written asks, and never quits in silence.
TEST_F(PracticeWindowTest, ClosingWhenRankDatCannotBeWrittenAsks) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  fs::create_directory(kRecordFile);
  form.close();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("rank.dat を保存できません"))) << messages_[0].toStdString();
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("保存せずに終了")));
}

// The meanings line under the window: off until chosen, kept in settings.ini, the
// item's word glossed from the installed EDICT.
TEST_F(PracticeWindowTest, TheMeaningsOfTheItemsWordsShowUnderTheWindowWhenChosen) {
  std::ofstream("word0.dat", std::ios::binary | std::ios::trunc) << "3 \x8E\xD4 \xB8\xD9\xCF\n";  // 車 くるま
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  Child<QAction>("wordLevelAction")->trigger();
  QAction* action = Child<QAction>("showMeaningsAction");
  ASSERT_TRUE(action->isEnabled()) << "the edict package is not installed";
  EXPECT_FALSE(action->isChecked());
  EXPECT_EQ(form.meaningsLabel(), nullptr);  // nothing made while off

  action->trigger();
  EXPECT_EQ(testing::ReadAll("settings.ini"), "show_meanings=1\npractice_level=1\n");
  form.startRun();
  TickThroughCountdown();
  ASSERT_NE(form.meaningsLabel(), nullptr);
  EXPECT_FALSE(form.meaningsLabel()->isHidden());
  EXPECT_EQ(form.meaningsLabel()->text(), QStringLiteral("車 car; automobile"));
  form.abortRun();

  action->trigger();
  EXPECT_TRUE(form.meaningsLabel()->isHidden());
  EXPECT_EQ(testing::ReadAll("settings.ini"), "practice_level=1\n");  // the meanings back to the default
}

// ヘルプ → かな表 opens the chart beside the window, read-only, with the spellings the
// settings accept when it is opened.
TEST_F(PracticeWindowTest, TheKanaChartShowsTheSpellingsTheSettingsAccept) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  Child<QAction>("kanaChartAction")->trigger();
  auto* chart = form.findChild<KanaChartWindow*>();
  ASSERT_NE(chart, nullptr);
  EXPECT_FALSE(chart->isHidden());
  EXPECT_FALSE(chart->isModal());
  EXPECT_EQ(chart->windowTitle(), QStringLiteral("かな表"));
  EXPECT_TRUE(chart->findChild<QTextBrowser*>()->isReadOnly());
  EXPECT_TRUE(chart->chartHtml().contains(QStringLiteral("whu"))) << "an input method's spelling of う";
  chart->close();

  Child<QAction>("flexibleRomajiAction")->trigger();  // the table's own spellings only
  Child<QAction>("kanaChartAction")->trigger();
  EXPECT_EQ(form.findChildren<KanaChartWindow*>().size(), 1);
  EXPECT_FALSE(chart->isHidden());
  EXPECT_FALSE(chart->chartHtml().contains(QStringLiteral("whu")));
  EXPECT_TRUE(chart->chartHtml().contains(QStringLiteral("shi")));
}

// A capital typed without Shift is Caps Lock: the MISS line says so once a run; a capital
// typed with Shift, or Caps Lock's lower case under Shift, is a plain miss.
TEST_F(PracticeWindowTest, ACapitalMissWhileCapsLockIsOnSaysSoOnceARun) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  const auto type = [this](Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(Child("centralwidget"), &press);
    return Text("messageLabel");
  };
  for (int run = 0; run < 2; ++run) {
    form.startRun();
    TickThroughCountdown();
    EXPECT_EQ(type(Qt::Key_Q, Qt::ShiftModifier, QStringLiteral("Q")), QStringLiteral("MISS!   Q "));
    EXPECT_EQ(type(Qt::Key_Q, Qt::NoModifier, QStringLiteral("Q")), QStringLiteral("MISS!  Q  Caps Lock がオンです"));
    EXPECT_EQ(type(Qt::Key_Q, Qt::NoModifier, QStringLiteral("Q")), QStringLiteral("MISS!   Q "));  // once
    form.abortRun();
  }
  form.startRun();
  TickThroughCountdown();
  EXPECT_EQ(type(Qt::Key_Q, Qt::ShiftModifier, QStringLiteral("q")), QStringLiteral("MISS!   q "));
}

// 設定 → 相手: the car at your own pace starts near enough to catch, the choice kept in
// settings.ini and shown by the menu of the next window.
TEST_F(PracticeWindowTest, ThePaceOpponentIsChosenInTheMenuAndKept) {
  PracticeWindow* form = &Start(PlayMode::Comprehensive);
  Child<QAction>("wordLevelAction")->trigger();
  EXPECT_TRUE(Child<QAction>("levelOpponentAction")->isChecked());
  form->startRun();
  EXPECT_EQ(form->driver().run().chase.distance, 3000);  // the level's start
  form->abortRun();
  Child<QAction>("paceOpponentAction")->trigger();
  EXPECT_EQ(testing::ReadAll("settings.ini"), "practice_level=1\nopponent=pace\n");
  form->startRun();
  EXPECT_LT(form->driver().run().chase.distance, 1000);  // the first pace's, 80 keys a minute
  form->abortRun();
  form = &Start(PlayMode::Comprehensive);
  EXPECT_TRUE(Child<QAction>("paceOpponentAction")->isChecked());
}

// The car at your own pace through real key events in the window: a typist at 100 keys a
// minute with 97 % accuracy catches it in a lesson and at level 1, with no history yet.
TEST_F(PracticeWindowTest, AScriptedTypistCatchesTheCarAtTheirOwnPaceThroughTheWindow) {
  for (const PlayMode mode : {PlayMode::Lesson, PlayMode::Comprehensive}) {
    lessons_ = {1};
    lessonsAsked_ = 0;
    notices_.clear();
    PracticeWindow& form = Start(mode);
    if (mode == PlayMode::Comprehensive) Child<QAction>("wordLevelAction")->trigger();
    Child<QAction>("paceOpponentAction")->trigger();
    form.startRun();
    TickThroughCountdown();
    for (int key = 0; form.driver().run().InRun(); ++key) {
      const bool miss = key % 100 == 10 || key % 100 == 43 || key % 100 == 76;
      const QString text = miss ? QStringLiteral("#") : QString(QLatin1Char(ExpectedKey()));
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
      QApplication::sendEvent(Child("centralwidget"), &press);
      for (int tick = 0; tick < 12 && form.driver().run().InRun(); ++tick) Tick();
    }
    EXPECT_EQ(form.driver().run().chase.runOutcome, RunOutcome::Arrest) << static_cast<int>(mode);
    ASSERT_EQ(notices_.size(), 1u);
  }
}

// 設定 → 相手 → ゴースト through real key events, at level 1: the first run has no ghost
// and its start says so; then each run races the ghost of the fastest so far, drawn
// translucent, and the notice says who won by how much. The ghost of a run typed 10 %
// faster beats a run, that of one 10 % slower loses to it.
TEST_F(PracticeWindowTest, TheGhostOfARunTyped10PercentFasterBeatsItThroughTheWindow) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  Child<QAction>("wordLevelAction")->trigger();
  Child<QAction>("ghostOpponentAction")->trigger();
  EXPECT_EQ(testing::ReadAll("settings.ini"), "practice_level=1\nopponent=ghost\n");
  bool ghostDrawn = false;
  const auto runAt = [&](double keysPerMinute) {
    TickThroughCountdown();
    const std::int64_t start = now_;
    for (int typed = 0; form.driver().run().InRun();) {
      for (; typed < static_cast<int>(static_cast<double>(now_ - start) * keysPerMinute / 60000); ++typed) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QLatin1Char(ExpectedKey())));
        QApplication::sendEvent(Child("centralwidget"), &press);
      }
      Tick();
      for (const DrawOp& op : form.driver().run().frame) ghostDrawn |= op.op == RasterOp::Translucent;
    }
    EXPECT_EQ(notices_.size(), 1u);
    const QString firstLine = feedback_.empty() ? QString() : feedback_.back().section(QLatin1Char('\n'), 0, 0);
    notices_.clear();
    feedback_.clear();
    return firstLine;
  };
  const QString noGhost = QStringLiteral("ゴーストはまだいません");
  const QRegularExpression won(QStringLiteral("^ゴーストに[0-9]+\\.[0-9]秒差で勝った$"));
  const QRegularExpression lost(QStringLiteral("^ゴーストに[0-9]+\\.[0-9]秒差で負けた$"));

  form.startRun();
  EXPECT_EQ(Text("messageLabel"), noGhost);
  EXPECT_LE(Child("messageLabel")->fontMetrics().horizontalAdvance(noGhost), Child("messageLabel")->width())
      << "the notice is cut off";
  form.abortRun();
  form.startRun();
  EXPECT_NE(Text("messageLabel"), noGhost) << "told once";
  EXPECT_FALSE(runAt(171).startsWith(QStringLiteral("ゴースト")));
  EXPECT_FALSE(ghostDrawn);
  form.startRun();
  EXPECT_TRUE(won.match(runAt(190)).hasMatch()) << "against the ghost of 171 keys a minute";
  EXPECT_TRUE(ghostDrawn);
  form.startRun();
  EXPECT_TRUE(won.match(runAt(209)).hasMatch()) << "against the ghost of 190 keys a minute";
  form.startRun();
  EXPECT_TRUE(lost.match(runAt(190)).hasMatch()) << "against the ghost of 209 keys a minute";
}

// 表示 → ローマ字を隠す: the key line and the keys left out of sight, the run typed as ever.
TEST_F(PracticeWindowTest, TheKeyLineCanBeHiddenToTypeFromTheKana) {
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  form.startRun();
  TickThroughCountdown();
  EXPECT_FALSE(Child("itemKeysLabel")->isHidden());
  Child<QAction>("hideKeyLineAction")->trigger();
  EXPECT_EQ(testing::ReadAll("settings.ini"), "hide_key_line=1\n");
  EXPECT_TRUE(Child("itemKeysLabel")->isHidden());
  EXPECT_TRUE(Child("keysLeftLabel")->isHidden());
  TypeExpected(2);
  EXPECT_EQ(form.driver().run().typing.hitCount, 2);
  EXPECT_TRUE(Child("itemKeysLabel")->isHidden());
  Child<QAction>("hideKeyLineAction")->trigger();
  EXPECT_FALSE(Child("itemKeysLabel")->isHidden());
  EXPECT_FALSE(Child("keysLeftLabel")->isHidden());
}

// The reading over each word: あめ over 雨 and まち over 町, nothing over the の between them.
TEST_F(PracticeWindowTest, TheReadingStandsOverEachWord) {
  std::ofstream("word0.dat", std::ios::binary | std::ios::trunc) << "5 \x89\x4A\x82\xCC\x92\xAC \xB1\xD2\xC9\xCF\xC1\n";
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  Child<QAction>("wordLevelAction")->trigger();
  Child<QAction>("showReadingAction")->trigger();
  form.startRun();
  TickThroughCountdown();
  QLabel* item = Child<QLabel>("itemTextLabel");
  ASSERT_EQ(item->text(), QStringLiteral("雨の町"));
  EXPECT_TRUE(Child<QLabel>("itemReadingLabel")->isHidden());
  std::vector<QLabel*> shown;
  for (QLabel* label : item->parentWidget()->findChildren<QLabel*>(QStringLiteral("furiganaLabel"))) {
    if (!label->isHidden()) shown.push_back(label);
  }
  ASSERT_EQ(shown.size(), 2u);
  const QFontMetrics metrics(item->font());
  const int left = item->x() + item->contentsRect().left();
  const int rain = metrics.horizontalAdvance(QStringLiteral("雨"));
  const int of = metrics.horizontalAdvance(QStringLiteral("雨の"));
  EXPECT_EQ(shown[0]->text(), QStringLiteral("あめ"));
  EXPECT_NEAR(shown[0]->geometry().center().x(), left + rain / 2, 2);
  EXPECT_EQ(shown[1]->text(), QStringLiteral("まち"));
  EXPECT_NEAR(shown[1]->geometry().center().x(), left + (of + metrics.horizontalAdvance(QStringLiteral("雨の町"))) / 2,
              2);
  EXPECT_GE(shown[0]->font().pixelSize(), 13);
  form.abortRun();
}

// The kana being typed are marked as real keys come: め in the reading over 雨 while its
// あ fades, then の in the item itself with 雨 faded, and their keys in the key line.
TEST_F(PracticeWindowTest, TheKanaBeingTypedAreMarkedInTheReadingAndTheKeyLine) {
  std::ofstream("word0.dat", std::ios::binary | std::ios::trunc) << "5 \x89\x4A\x82\xCC\x92\xAC \xB1\xD2\xC9\xCF\xC1\n";
  PracticeWindow& form = Start(PlayMode::Comprehensive);
  Child<QAction>("wordLevelAction")->trigger();
  Child<QAction>("showReadingAction")->trigger();
  form.startRun();
  TickThroughCountdown();
  const auto press = [this](char key) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QLatin1Char(key)));
    QApplication::sendEvent(Child("centralwidget"), &event);
  };
  const auto* marks = Child<TypingMarks>("typingMarks");
  QLabel* item = Child<QLabel>("itemTextLabel");
  QLabel* keys = Child<QLabel>("itemKeysLabel");
  QLabel* overRain = nullptr;
  for (QLabel* label : item->parentWidget()->findChildren<QLabel*>(QStringLiteral("furiganaLabel"))) {
    if (!label->isHidden() && label->text() == QStringLiteral("あめ")) overRain = label;
  }
  ASSERT_NE(overRain, nullptr);
  const auto current = [&] {
    for (const TypingMarkRect& mark : marks->marks()) {
      if (mark.current) return mark.rect;
    }
    return QRect();
  };
  // Whether the marks hold one over these characters of the label, typed or being typed.
  const auto marked = [&](const QLabel& label, const QString& before, const QString& chars, bool beingTyped) {
    const QFontMetrics metrics(label.font());
    const int left = label.x() + label.contentsRect().left() + metrics.horizontalAdvance(before);
    for (const TypingMarkRect& mark : marks->marks()) {
      if (mark.current == beingTyped && std::abs(mark.rect.left() - left) <= 1 &&
          std::abs(mark.rect.width() - metrics.horizontalAdvance(chars)) <= 1 &&
          mark.rect.intersects(label.geometry())) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(marked(*overRain, "", QStringLiteral("あ"), true));
  EXPECT_TRUE(marked(*keys, " ", QStringLiteral("a"), true));
  press('a');
  EXPECT_TRUE(marked(*overRain, "", QStringLiteral("あ"), false));
  EXPECT_TRUE(marked(*overRain, QStringLiteral("あ"), QStringLiteral("め"), true)) << current().x();
  EXPECT_TRUE(marked(*keys, QStringLiteral(" a"), QStringLiteral("me"), true));
  EXPECT_FALSE(marked(*item, "", QStringLiteral("雨"), false));  // half its reading typed
  for (char key : {'m', 'e', 'n'}) press(key);
  EXPECT_TRUE(marked(*item, QStringLiteral("雨"), QStringLiteral("の"), true)) << current().x();
  EXPECT_TRUE(marked(*item, "", QStringLiteral("雨"), false));  // all of it
  EXPECT_TRUE(marked(*keys, QStringLiteral(" ame"), QStringLiteral("no"), true));
  EXPECT_TRUE(marked(*keys, QStringLiteral(" "), QStringLiteral("ame"), false));
  form.abortRun();
}

}  // namespace
}  // namespace vroomtap
