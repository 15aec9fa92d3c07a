// SPDX-License-Identifier: GPL-3.0-or-later
// The history seen from the windows: runs played in the practice and game windows kept
// in history.db, a history that cannot be kept told once while play goes on, the
// progress and key windows over a fixed history, and the export through the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QValueAxis>

#include "core/reading_expansion.h"
#include "game/game_road.h"
#include "history/history_store.h"
#include "history/progress_view.h"
#include "history/sqlite_database.h"
#include "keyboard/key_layout.h"
#include "platform/bitmap_button.h"
#include "platform/bitmap_resources.h"
#include "session/history_keeper.h"
#include "platform/keyboard_view.h"
#include "platform/modal_runner.h"
#include "platform/save_file_dialog.h"
#include "tests/core/temp_dir.h"
#include "windows/game_window.h"
#include "windows/key_figures_window.h"
#include "windows/lesson_choice_dialog.h"
#include "windows/mode_choice_dialog.h"
#include "session/session.h"
#include "windows/practice_window.h"
#include "windows/practice_days_panel.h"
#include "windows/progress_window.h"
#include "windows/result_notice.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

const sys_seconds kStartOfPlay = sys_days{2024y / June / 11} + hours{9} + minutes{30};

std::vector<HistoryRun> StoredRuns(const std::string& path) {
  HistoryStore store;
  std::vector<HistoryRun> runs;
  EXPECT_TRUE(store.Open(path, kStartOfPlay).ok);
  EXPECT_TRUE(store.LoadRunsWithKeys(TimeRange::Everything(), std::nullopt, runs).ok);
  return runs;
}

template <typename Number>
Number Sum(const std::vector<KeyFigure>& keys, Number KeyFigure::*field) {
  return std::accumulate(keys.begin(), keys.end(), Number{},
                         [&](Number n, const KeyFigure& k) { return n + k.*field; });
}

// The practice window in a play directory of its own, its clocks scripted and every
// dialog answered.
class HistoryWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(VROOMTAP_DATA_DIR)) {
      if (entry.path().extension() == ".dat") fs::copy_file(entry.path(), dir_.File(entry.path().filename()));
    }
    previousDir_ = fs::current_path();
    fs::current_path(dir_.File("."));
  }

  void TearDown() override {
    form_.reset();
    session_.reset();
    fs::current_path(previousDir_);
  }

  int Answer(QDialog& dialog) {
    if (qobject_cast<ModeChoiceDialog*>(&dialog)) return static_cast<int>(PlayMode::Comprehensive);
    if (qobject_cast<LessonChoiceDialog*>(&dialog)) return 2;
    if (qobject_cast<ResultNotice*>(&dialog)) return ++notices_, 1;
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages_.push_back(box->text().toStdString());
      return QMessageBox::Ok;
    }
    if (inspect_) {
      inspect_(dialog);
      return 0;
    }
    ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
    return 0;
  }

  PracticeWindow& Start() {
    auto session =
        std::make_unique<Session>(Session::Options{[this] { return now_; }, [this] { return wall_; }, {}, {}});
    auto form = std::make_unique<PracticeWindow>(*session);
    form_ = std::move(form);  // a window from before goes first, then its session
    session_ = std::move(session);
    form_->askPlayMode();
    return *form_;
  }
  void Tick() {
    now_ += kTickMs;
    form_->driver().Tick();
  }
  // Plays a comprehensive or lesson run to its end, typing fast with a miss now and
  // then; the wall clock moves on five minutes.
  void PlayPracticeRun() {
    form_->startRun();
    while (form_->driver().run().chase.countingDown) Tick();
    const int noticesBefore = notices_;
    for (int tick = 0; tick < 20000 && notices_ == noticesBefore; ++tick) {
      const TypingState& t = form_->driver().run().typing;
      form_->onTypedKey(tick % 7 == 3 ? '#' : static_cast<unsigned char>(t.NextKey()));
      now_ += 10;
      if (tick % 3 == 0) Tick();
    }
    ASSERT_EQ(notices_, noticesBefore + 1);
    wall_ += minutes{5};
  }
  std::vector<HistoryRun> Kept() { return StoredRuns(dir_.File(kHistoryFile)); }
  // The history's writer has opened the file and gone through the runs kept, and what
  // it found to tell has been told.
  void AwaitHistory() {
    session_->history().WaitForWrites(seconds{10});
    QCoreApplication::processEvents();
  }

  testing::TempDir dir_;
  fs::path previousDir_;
  ModalAnswererGuard answerer_ = SetModalAnswerer([this](QDialog& d) { return Answer(d); });
  std::unique_ptr<Session> session_;
  std::unique_ptr<PracticeWindow> form_;
  std::int64_t now_ = 9'000'000;
  sys_seconds wall_ = kStartOfPlay;
  int notices_ = 0;
  std::vector<std::string> messages_;
  std::function<void(QDialog&)> inspect_;
};

TEST_F(HistoryWindowsTest, APracticeRunAndAGameRunAreKeptWithTheirKeyFigures) {
  PracticeWindow& form = Start();
  form.chooseLessons();
  PlayPracticeRun();
  const sys_seconds practiceEnd = wall_ - minutes{5};
  const PracticeRun& practice = form.driver().run();
  const RecordTable& records = session_->records();
  // Written in the tick that ended the run, before its notice: a program that dies under
  // the notice keeps the run.
  EXPECT_EQ(Kept().size(), 1u);
  AwaitHistory();

  std::vector<HistoryRun> kept = Kept();
  ASSERT_EQ(kept.size(), 1u);
  const HistoryRun& lesson = kept[0];
  EXPECT_EQ(lesson.finishedAt, practiceEnd);
  EXPECT_EQ(lesson.mode, RunMode::Lesson);
  EXPECT_EQ(lesson.level, 2);
  EXPECT_EQ(lesson.outcome, "arrested");
  EXPECT_EQ(lesson.hits, practice.typing.hitCount);
  EXPECT_EQ(lesson.misses, practice.typing.missCount);
  EXPECT_GT(lesson.misses, 0);
  EXPECT_EQ(lesson.durationMs, practice.chase.lastTickTime - practice.chase.startTime);
  EXPECT_EQ(lesson.points, static_cast<double>(records.At(kPointsColumn, 9)));
  EXPECT_EQ(lesson.speed, static_cast<double>(records.At(kSpeedColumn, 9)));
  EXPECT_EQ(lesson.accuracy, static_cast<double>(records.At(kAccuracyColumn, 9)));
  EXPECT_EQ(testing::ReadAll(kRecordFile), FormatRecordFile(records)) << "rank.dat is written as a run ends";
  // Every key typed is there, and every miss is some key's.
  EXPECT_GT(lesson.keys.size(), 3u);
  EXPECT_EQ(Sum(lesson.keys, &KeyFigure::hits), lesson.hits);
  EXPECT_EQ(Sum(lesson.keys, &KeyFigure::misses), lesson.misses);
  for (const KeyFigure& key : lesson.keys) EXPECT_TRUE(key.meanMs.has_value() || key.hits == 0) << key.key;

  // A change rank.dat has not had yet goes to it when the game run ends; the run itself
  // leaves the table as it was.
  session_->SetNSpelling(NSpelling::TableEntryBeforeVowel);
  form.chooseGame();
  GameWindow* game = form.findChild<GameWindow*>();
  ASSERT_NE(game, nullptr);
  game->driver().Start();
  const auto gameTick = [&] {
    now_ += 10;
    game->driver().Tick();
  };
  while (!game->driver().run().keysEnabled) gameTick();
  int hits = 0;
  for (int key = 0; key < 40; ++key) {
    const GameRun& s = game->driver().run();
    // The top word's next key always fits; every tenth key fits nothing.
    game->driver().TypeKey(TypedKey(key % 10 == 9 ? '#' : s.slotKeys[0][s.keyPosition]));
    hits += key % 10 != 9;
    now_ += 120;
    gameTick();
  }
  game->driver().run().fleeingCarDistance = kEscapeDistance + 100;  // the fleeing car gets away at the next tick
  wall_ += minutes{1};
  gameTick();
  ASSERT_FALSE(game->driver().run().tickEnabled);
  EXPECT_EQ(testing::ReadAll(kRecordFile), FormatRecordFile(records));
  AwaitHistory();

  kept = Kept();
  ASSERT_EQ(kept.size(), 2u);
  const HistoryRun& chase = kept[1];
  EXPECT_EQ(chase.finishedAt, wall_);
  EXPECT_EQ(chase.mode, RunMode::Game);
  EXPECT_EQ(chase.level, 1);
  EXPECT_EQ(chase.outcome, "escaped");
  EXPECT_EQ(chase.hits, hits);
  EXPECT_EQ(chase.misses, 4);
  EXPECT_EQ(chase.points, static_cast<double>(game->driver().run().score));
  EXPECT_EQ(Sum(chase.keys, &KeyFigure::hits), hits);
  EXPECT_GT(chase.durationMs, 40 * 120);
  game->close();
}

// Weak-key practice from the menu: with too little history it says so, once, and draws
// items as ordinary practice does; with enough it weighs them by the keys the last 30
// days found weak. Its runs are kept as "weak-keys" and go to rank.dat as any other.
TEST_F(HistoryWindowsTest, WeakKeyPracticeAimsAtTheKeysTheHistoryFindsWeak) {
  PracticeWindow& form = Start();
  QAction* item = form.findChild<QAction*>(QStringLiteral("weakKeysAction"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  EXPECT_FALSE(form.findChild<QAction*>(QStringLiteral("comprehensiveAction"))->isChecked());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Vroomtap（苦手キー練習）"));
  // The comprehensive button is lit as the mode on show, and still leads back to the
  // ordinary choice of items.
  auto* comprehensiveButton = form.findChild<BitmapButton*>(QStringLiteral("comprehensiveButton"));
  const QImage lit = LoadButtonGlyphs(QStringLiteral("button/practice")).disabled.toImage();
  EXPECT_TRUE(comprehensiveButton->isEnabled());
  EXPECT_EQ(comprehensiveButton->currentGlyph().toImage(), lit);
  comprehensiveButton->click();
  EXPECT_TRUE(form.findChild<QAction*>(QStringLiteral("comprehensiveAction"))->isChecked());
  EXPECT_FALSE(comprehensiveButton->isLit());
  EXPECT_EQ(comprehensiveButton->currentGlyph().toImage(), lit) << "disabled as the current mode";
  item->trigger();
  EXPECT_TRUE(comprehensiveButton->isLit());
  for (int start = 0; start < 2; ++start) {
    form.startRun();
    EXPECT_FALSE(form.driver().run().ItemWeightsOfRun().has_value());
    form.abortRun();
  }
  ASSERT_EQ(messages_.size(), 1u) << "told once";
  EXPECT_NE(messages_[0].find("記録がまだ足りません"), std::string::npos) << messages_[0];

  // Yesterday's runs: t slow, a and i at the typist's usual pace.
  HistoryRun slowT;
  slowT.finishedAt = wall_ - days{1};
  slowT.outcome = "escaped";
  slowT.keys = {{'a', 300, 0, 200.0}, {'i', 300, 0, 200.0}, {'t', 300, 0, 400.0}};
  ASSERT_TRUE(session_->history().store().RecordRun(slowT).ok);
  form.startRun();
  const std::optional<ItemWeights>& weights = form.driver().run().ItemWeightsOfRun();
  ASSERT_TRUE(weights.has_value());
  const WordList& words = form.driver().run().wordList;
  for (int i = 0; i < kWordCount; ++i) {
    std::string keys = " ";
    ExpandReading(words[i], keys, session_->romajiTexts(), session_->nSpelling());
    const bool hasT = keys.find('t') != std::string::npos;
    EXPECT_EQ((*weights)[i] > 1, hasT) << i << keys;
  }
  form.abortRun();
  EXPECT_EQ(messages_.size(), 1u);

  PlayPracticeRun();
  AwaitHistory();
  const std::vector<HistoryRun> kept = Kept();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].mode, RunMode::WeakKeys);
  EXPECT_EQ(kept[1].level, 2);
  EXPECT_EQ(kept[1].points, static_cast<double>(session_->records().At(kPointsColumn, 9)));
}

// Whatever keeps the history from being kept, the user hears of it once, the runs are
// played and rank.dat gets them.
TEST_F(HistoryWindowsTest, AHistoryThatCannotBeKeptIsToldOnceAndPlayGoesOn) {
  // clang-format off
  const struct {
    const char* what;
    std::function<void(const std::string& path)> spoil;
    const char* told;
    size_t runsKept;
  } cases[] = {
      {"damaged",
       [](const std::string& path) { std::ofstream(path, std::ios::binary) << std::string(5000, '\x5A'); },
       "history.db.damaged-20240611-093000 として残し", 2},
      {"cannot be made", [](const std::string& path) { fs::create_directory(path); }, "開けません", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_.File(kHistoryFile));
    fs::remove(dir_.File(kRecordFile));
    messages_.clear();
    c.spoil(dir_.File(kHistoryFile));

    Start();
    EXPECT_TRUE(messages_.empty()) << "told while the window was being made";
    AwaitHistory();
    for (int run = 0; run < 2; ++run) {
      PlayPracticeRun();
      AwaitHistory();
    }
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find(c.told), std::string::npos) << messages_[0];
    const float lastPoints = session_->records().At(kPointsColumn, 9);
    form_->close();
    form_.reset();

    RecordTable saved;
    ASSERT_TRUE(LoadRecordFile(saved));
    EXPECT_FLOAT_EQ(saved.At(kPointsColumn, 9), lastPoints);
    EXPECT_GT(saved.At(kPointsColumn, 8), 0.0f);
    if (c.runsKept > 0) {
      EXPECT_EQ(Kept().size(), c.runsKept);
    }
  }
}

// Another copy of the program holds the file as the window opens: the user is told, and
// the run finished after the other copy let go is kept.
TEST_F(HistoryWindowsTest, AHistoryLockedAtStartKeepsTheRunsOnceFree) {
  auto other = std::make_unique<SqliteDatabase>();
  ASSERT_EQ(other->Open(dir_.File(kHistoryFile), 50), 0);
  ASSERT_EQ(other->Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE t (x)"), 0);
  Start();
  AwaitHistory();
  other.reset();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("ほかに起動している Vroomtap が使用中です"), std::string::npos) << messages_[0];
  EXPECT_NE(messages_[0].find("練習はそのまま続けられます"), std::string::npos);

  PlayPracticeRun();
  AwaitHistory();
  EXPECT_EQ(Kept().size(), 1u);
  EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(HistoryWindowsTest, TheRecordsMenuEndsWithTheHistoryItems) {
  PracticeWindow& form = Start();
  QMenu* records = form.findChild<QMenu*>(QStringLiteral("recordsMenu"));
  ASSERT_NE(records, nullptr);
  QStringList texts;
  for (QAction* item : records->actions()) texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
  EXPECT_EQ(texts, (QStringList{"過去成績(&A)...", "ランキング(&K)...", "-", "成績のクリア", "-", "上達の記録(&P)...",
                                "キー別成績(&Y)...", "記録の書き出し(&E)...", "-", "クラスの成績(&C)..."}));
  form.startRun();
  EXPECT_FALSE(records->menuAction()->isEnabled());
  form.abortRun();
  EXPECT_TRUE(records->menuAction()->isEnabled());
}

// A fixed history: Wednesdays at noon UTC, three weeks running, one run a mode each.
class FixedHistoryTest : public HistoryWindowsTest {
 protected:
  static constexpr int kWeeks = 3;

  void SetUp() override {
    HistoryWindowsTest::SetUp();
    std::vector<HistoryRun> runs;
    for (int week = 0; week < kWeeks; ++week) {
      for (RunMode mode : {RunMode::Lesson, RunMode::Practice, RunMode::Game}) {
        HistoryRun run;
        run.finishedAt = Wednesday(week) + minutes{static_cast<int>(mode)};
        run.mode = mode;
        run.level = 1;
        run.points = 100 * week + static_cast<int>(mode);
        run.speed = 150 + 10 * week;
        run.accuracy = 90 + week;
        run.hits = 100;
        run.misses = 5;
        run.durationMs = 60000 * (week + 1);
        run.outcome = "escaped";
        // 'j' slow and never missed, 'f' missed, ',' to trip the export.
        run.keys = {{',', 1, 0, 100.0}, {'f', 50, 4, 200.0}, {'j', 49, 0, 400.0 + week}, {'q', 0, 1, std::nullopt}};
        runs.push_back(run);
      }
    }
    HistoryStore store;
    ASSERT_TRUE(store.Open(dir_.File(kHistoryFile), kStartOfPlay).ok);
    ASSERT_TRUE(store.RecordRuns(runs).ok);
  }

  static sys_seconds Wednesday(int week) { return sys_days{2024y / May / 22} + days{7 * week} + hours{12}; }
  static std::int64_t Ms(sys_seconds time) { return duration_cast<milliseconds>(time.time_since_epoch()).count(); }

  // A series or axis of one of the window's charts, which the charts own.
  template <typename T>
  static T* InChart(QWidget& window, const char* name) {
    for (QChartView* view : window.findChildren<QChartView*>()) {
      if (T* found = view->chart()->findChild<T*>(QString::fromLatin1(name))) return found;
    }
    ADD_FAILURE() << "no " << name;
    return nullptr;
  }
};

// Under the charts: the day's goal, set there and handed back, the streak it gives and the
// calendar it shades, and the best run of each mode and level with its date.
TEST_F(HistoryWindowsTest, TheProgressWindowKeepsTheGoalTheStreakAndTheBests) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(dir_.File("goal.db"), kStartOfPlay).ok);
  std::vector<HistoryRun> runs(4);
  const int daysAgo[] = {0, 1, 2, 4};  // before kStartOfPlay, 18:30 in Tokyo
  const int practised[] = {12, 10, 10, 10};
  for (size_t n = 0; n < runs.size(); ++n) {
    runs[n].finishedAt = kStartOfPlay - days{daysAgo[n]};
    runs[n].durationMs = practised[n] * 60'000;
    runs[n].hits = 100;
    runs[n].mode = RunMode::Practice;
    runs[n].level = 2;
    runs[n].speed = 100.0 + static_cast<double>(n) * 20;
  }
  ASSERT_TRUE(store.RecordRuns(runs).ok);
  ProgressChoices choices{ProgressPeriod::Last30Days, std::nullopt, ProgressFigure::Speed};
  choices.dailyGoalMinutes = 10;
  ProgressWindow window(store, kStartOfPlay, hours{9}, choices);
  auto* goal = window.findChild<QSpinBox*>(QStringLiteral("dailyGoalBox"));
  auto* streak = window.findChild<QLabel*>(QStringLiteral("streakLabel"));
  auto* calendar = window.findChild<PracticeCalendarView*>(QStringLiteral("practiceCalendar"));
  ASSERT_TRUE(goal && streak && calendar);
  EXPECT_EQ(goal->value(), 10);
  EXPECT_EQ(streak->text(), QStringLiteral("連続 3 日　今日 12分"));
  const auto shaded = [&](int shade) {
    return std::count_if(calendar->days().begin(), calendar->days().end(),
                         [&](const CalendarDay& day) { return day.shade == shade; });
  };
  EXPECT_EQ(shaded(3), 4);
  goal->setValue(11);
  EXPECT_EQ(streak->text(), QStringLiteral("連続 1 日　今日 12分"));
  EXPECT_EQ(shaded(3), 1);
  EXPECT_EQ(window.property(kDailyGoalProperty).toInt(), 11);
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("bestsLabel"))->text(),
            QStringLiteral("総合練習 2：160 キー/分（2024-06-07）"));
}

TEST_F(FixedHistoryTest, ProgressWindowChartsTheRunsAndTheWeeks) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(dir_.File(kHistoryFile), kStartOfPlay).ok);
  ProgressWindow window(store, kStartOfPlay, hours{9},
                        {ProgressPeriod::Last30Days, RunMode::Practice, ProgressFigure::Speed});
  QLineSeries* runs = InChart<QLineSeries>(window, "runSeries");
  QLineSeries* average = InChart<QLineSeries>(window, "averageSeries");
  QLineSeries* weeks = InChart<QLineSeries>(window, "weekOutline");
  ASSERT_TRUE(runs && average && weeks);

  ASSERT_EQ(runs->count(), kWeeks);
  for (int week = 0; week < kWeeks; ++week) {
    EXPECT_EQ(runs->at(week), QPointF(Ms(Wednesday(week) + minutes{1}), 150 + 10 * week));
  }
  EXPECT_EQ(average->at(2).y(), 160);
  // One bar a week, its height the week's minutes, Monday noon to Sunday noon in Tokyo.
  ASSERT_EQ(weeks->count(), 4 * kWeeks);
  for (int week = 0; week < kWeeks; ++week) {
    const std::int64_t monday = Ms(sys_seconds{sys_days{2024y / May / 20}} - hours{9} + days{7 * week});
    EXPECT_EQ(weeks->at(4 * week + 1), QPointF(monday + Ms(sys_seconds{hours{12}}), week + 1.0)) << week;
    EXPECT_EQ(weeks->at(4 * week + 2), QPointF(monday + Ms(sys_seconds{days{7} - hours{12}}), week + 1.0)) << week;
  }
  auto* dates = InChart<QDateTimeAxis>(window, "dateAxis");
  // Three weeks of runs fill the axis from two days before the first, not the 30 days' left.
  EXPECT_EQ(dates->min().toMSecsSinceEpoch(), Ms(Wednesday(0) + minutes{1} - days{2}));
  EXPECT_EQ(dates->max().toMSecsSinceEpoch(), Ms(kStartOfPlay));
  EXPECT_EQ(InChart<QValueAxis>(window, "valueAxis")->max(), 200);
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("summaryLabel"))->text(), QStringLiteral("3回　練習時間 6分"));

  // Every mode, the points: three runs a week, each its own points.
  window.chooseMode(5);
  window.chooseFigure(0);
  ASSERT_EQ(runs->count(), 3 * kWeeks);
  EXPECT_EQ(runs->at(5).y(), 102);  // the game of the second week
  EXPECT_EQ(weeks->at(1).y(), 3.0);
  EXPECT_EQ(InChart<QValueAxis>(window, "valueAxis")->max(), 250);
  // The last 30 days end before the first week when the clock is a month on.
  ProgressWindow later(store, kStartOfPlay + days{45}, hours{9}, {ProgressPeriod::Last30Days, std::nullopt});
  EXPECT_EQ(InChart<QLineSeries>(later, "runSeries")->count(), 0);
}

// Over more weeks than one area draws, the bars are areas side by side: together they
// hold every week's outline in order, each in the first one's colours.
TEST_F(HistoryWindowsTest, ManyWeeksOfBarsAreOneOutlineInOneColour) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(dir_.File(kHistoryFile), kStartOfPlay).ok);
  constexpr int kManyWeeks = 130;
  std::vector<HistoryRun> runs(kManyWeeks);
  for (int week = 0; week < kManyWeeks; ++week) {
    runs[week].finishedAt = kStartOfPlay - days{7 * week};
    runs[week].durationMs = 60000 * (1 + week % 7);
  }
  ASSERT_TRUE(store.RecordRuns(runs).ok);
  const ProgressChoices all{ProgressPeriod::Everything, std::nullopt, ProgressFigure::Speed};
  ProgressWindow window(store, kStartOfPlay, hours{9}, all);
  const std::vector<HistoryRun> loaded = [&] {
    std::vector<HistoryRun> found;
    store.LoadRuns(TimeRange::Everything(), std::nullopt, found);
    return found;
  }();
  const ProgressPlan plan =
      PlanProgress(loaded, ProgressFigure::Speed, ProgressPeriod::Everything, kStartOfPlay, hours{9});
  ASSERT_EQ(plan.weekBars.size(), 4u * kManyWeeks);

  QList<QAreaSeries*> areas =
      window.findChild<QChartView*>(QStringLiteral("weekChartView"))->chart()->findChildren<QAreaSeries*>();
  ASSERT_GT(areas.size(), 1);
  std::sort(areas.begin(), areas.end(), [](QAreaSeries* a, QAreaSeries* b) {
    return a->upperSeries()->count() > 0 &&
           (b->upperSeries()->count() == 0 || a->upperSeries()->at(0).x() < b->upperSeries()->at(0).x());
  });
  QList<QPointF> outline;
  for (QAreaSeries* area : areas) {
    outline += area->upperSeries()->points();
    EXPECT_EQ(area->brush(), areas[0]->brush());
    EXPECT_EQ(area->pen(), areas[0]->pen());
    EXPECT_EQ(area->lowerSeries(), nullptr);
  }
  ASSERT_EQ(outline.size(), static_cast<qsizetype>(plan.weekBars.size()));
  for (size_t n = 0; n < plan.weekBars.size(); ++n) {
    EXPECT_EQ(outline[static_cast<qsizetype>(n)], QPointF(plan.weekBars[n].ms, plan.weekBars[n].value)) << n;
  }
}

TEST_F(FixedHistoryTest, KeyWindowTablesEveryKeyAndNamesTheSlowestAndMostMissed) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(dir_.File(kHistoryFile), kStartOfPlay).ok);
  KeyFiguresWindow window(store, kStartOfPlay, ProgressPeriod::Everything, RunMode::Lesson, KeyboardKind::Jis);
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("slowestLabel"))->text(),
            QStringLiteral("遅いキー：j 401 ms　f 200 ms　, 100 ms"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("mostMissedLabel"))->text(),
            QStringLiteral("ミスの多いキー：f 12回（7.4%）　q 3回（100.0%）"));

  QTableView* table = window.findChild<QTableView*>(QStringLiteral("keyTable"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->parentWidget()->objectName(), QStringLiteral("keyTablePanel"));
  QAbstractItemModel* model = table->model();
  const auto row = [&](int r) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) cells << model->index(r, column).data().toString();
    return cells;
  };
  const auto keyOrder = [&] {
    QString keys;
    for (int r = 0; r < model->rowCount(); ++r) keys += model->index(r, 0).data().toString();
    return keys;
  };
  ASSERT_EQ(model->rowCount(), 4);
  EXPECT_EQ(keyOrder(), QStringLiteral(",fjq"));
  EXPECT_EQ(row(1), (QStringList{"f", "150", "12", "7.4", "200"}));
  EXPECT_EQ(row(3), (QStringList{"q", "0", "3", "100.0", ""}));

  // clang-format off
  const struct {
    int column;
    Qt::SortOrder order;
    const char* keys;
  } sorts[] = {
      {1, Qt::DescendingOrder, "fj,q"}, {2, Qt::AscendingOrder, ",jqf"}, {3, Qt::DescendingOrder, "qf,j"},
      {4, Qt::DescendingOrder, "jf,q"}, {4, Qt::AscendingOrder, "q,fj"}, {0, Qt::DescendingOrder, "qjf,"},
  };
  // clang-format on
  for (const auto& s : sorts) {
    table->sortByColumn(s.column, s.order);
    EXPECT_EQ(keyOrder(), QString::fromLatin1(s.keys)) << s.column;
  }
  // A choice keeps the order the header shows.
  window.choosePeriod(0);
  EXPECT_EQ(model->rowCount(), 4);  // the last 30 days reach back to the first week
  EXPECT_EQ(keyOrder(), QStringLiteral("qjf,"));
}

// Beside the table the keyboard colours the same totals by the figure chosen.
TEST_F(FixedHistoryTest, KeyWindowMapsTheKeysByTheFigureChosen) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(dir_.File(kHistoryFile), kStartOfPlay).ok);
  KeyFiguresWindow window(store, kStartOfPlay, ProgressPeriod::Everything, RunMode::Lesson, KeyboardKind::Jis);
  const auto* keyboard = window.findChild<KeyboardView*>(QStringLiteral("keyMap"));
  ASSERT_NE(keyboard, nullptr);
  EXPECT_EQ(keyboard->mode(), KeyboardView::Mode::Map);
  const auto value = [&](char key) { return keyboard->map().values[KeyIndexOf(key, KeyboardKind::Jis)]; };
  EXPECT_EQ(keyboard->map().measure, KeyMeasure::MissRate);
  EXPECT_NEAR(value('f').value_or(-1), 100.0 * 12 / 162, 1e-9);
  EXPECT_EQ(value('q'), 100.0);
  EXPECT_FALSE(value('z').has_value());

  window.chooseMeasure(1);
  EXPECT_EQ(keyboard->map().measure, KeyMeasure::MeanTime);
  EXPECT_NEAR(value('j').value_or(-1), 401, 1e-9);
  EXPECT_FALSE(value('q').has_value()) << "never typed right, so never timed";

  // The keyboard chosen in the practice window is the one drawn, its keys' figures where
  // they sit on it.
  KeyFiguresWindow us(store, kStartOfPlay, ProgressPeriod::Everything, RunMode::Lesson, KeyboardKind::Us);
  const auto* usKeyboard = us.findChild<KeyboardView*>(QStringLiteral("keyMap"));
  EXPECT_EQ(usKeyboard->keyboard(), KeyboardKind::Us);
  EXPECT_EQ(usKeyboard->map().values[KeyIndexOf('q', KeyboardKind::Us)], 100.0);
  EXPECT_EQ(usKeyboard->map().keyboard, KeyboardKind::Us);
}

TEST_F(FixedHistoryTest, TheMenuOpensTheWindowsOnTheModePlayedAndExportsEveryRun) {
  PracticeWindow& form = Start();
  form.chooseLessons();
  QString modeShown;
  inspect_ = [&](QDialog& dialog) {
    if (auto* box = dialog.findChild<QComboBox*>(QStringLiteral("modeBox"))) modeShown = box->currentText();
  };
  form.findChild<QAction*>(QStringLiteral("progressAction"))->trigger();
  EXPECT_EQ(modeShown, QStringLiteral("すべて")) << "three lessons are too few for a chart of their own";
  form.findChild<QAction*>(QStringLiteral("keyFiguresAction"))->trigger();
  EXPECT_EQ(modeShown, QStringLiteral("すべて"));

  QString suggested;
  QString answer;
  const SaveFileAnswererGuard guard = SetSaveFileAnswerer([&](const SaveFileQuestion& q) {
    suggested = q.suggestedPath;
    return answer;
  });
  QAction* exportItem = form.findChild<QAction*>(QStringLiteral("exportHistoryAction"));
  exportItem->trigger();  // cancelled
  EXPECT_TRUE(suggested.endsWith(QStringLiteral("vroomtap-history.csv")));
  EXPECT_TRUE(messages_.empty());

  answer = QString::fromStdString(dir_.File("進歩.csv"));
  exportItem->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("9回分の記録を書き出しました。"), std::string::npos) << messages_[0];
  EXPECT_NE(messages_[0].find(dir_.File("進歩-keys.csv")), std::string::npos) << messages_[0];
  const std::string runs = testing::ReadAll(dir_.File("進歩.csv"));
  const std::string keys = testing::ReadAll(dir_.File("進歩-keys.csv"));
  EXPECT_EQ(std::count(runs.begin(), runs.end(), '\n'), 1 + 3 * kWeeks);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), '\n'), 1 + 4 * 3 * kWeeks);
  EXPECT_NE(keys.find(",\",\","), std::string::npos) << "the comma key quoted";

  // Nowhere to write: the reason, and nothing claimed.
  answer = QString::fromStdString(dir_.File("missing/進歩.csv"));
  exportItem->trigger();
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_NE(messages_[1].find("成績の記録を書き出せませんでした"), std::string::npos) << messages_[1];
}

}  // namespace
}  // namespace vroomtap
