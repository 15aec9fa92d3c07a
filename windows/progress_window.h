// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 成績 → 上達の記録: the runs of a period as a chart along a date axis, one figure at a
// time with its moving average, and the practice time of every week below it. It reads
// the history when made and at every choice, and changes nothing.

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QBrush>
#include <QDialog>
#include <QPen>

#include "history/history_run.h"
#include "history/history_store.h"
#include "history/practice_days.h"
#include "history/progress_view.h"

class QAreaSeries;
class QChart;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace Ui {
class ProgressWindow;
}

namespace vroomtap {

struct ProgressChoices {
  ProgressPeriod period = ProgressPeriod::LastSixMonths;
  std::optional<RunMode> mode;  // none: every mode
  ProgressFigure figure = ProgressFigure::Speed;
  int dailyGoalMinutes = kDefaultDailyGoalMinutes;  // the window may change it: see kDailyGoalProperty
  // The runs typed so (kana and romaji speeds count other keys); none: every run.
  std::optional<InputMethod> inputMethod;
};

// The window's property holding the day's goal as the user left it, for the program to keep
// (the window lives in a module the program does not link).
inline constexpr const char* kDailyGoalProperty = "dailyGoalMinutes";

class ProgressWindow : public QDialog {
  Q_OBJECT

 public:
  // now and utcOffset place the periods and the weeks; the window keeps them.
  ProgressWindow(HistoryStore& store, std::chrono::sys_seconds now, std::chrono::seconds utcOffset,
                 const ProgressChoices& choices, QWidget* owner = nullptr);
  ~ProgressWindow() override;

  void choosePeriod(int index);  // in the order of kPeriodChoices
  void chooseMode(int index);    // kModeChoices
  void chooseFigure(int index);  // kFigureChoices

 private:
  void BuildCharts();
  void LoadRuns();  // the period and mode chosen
  void ShowPlan();  // the figure chosen, of the runs loaded
  void AddWeekArea();
  void ShowWeekBars(const std::vector<TimedValue>& outline);
  void AddPracticeDays();

  std::unique_ptr<Ui::ProgressWindow> ui;
  HistoryStore& store_;
  std::chrono::sys_seconds now_;
  std::chrono::seconds utcOffset_;
  ProgressChoices choices_;
  std::vector<HistoryRun> runs_;

  QLineSeries* runSeries_ = nullptr;
  QLineSeries* averageSeries_ = nullptr;
  std::vector<QAreaSeries*> weekAreas_;  // the bars, fifty weeks each
  QBrush weekBrush_;
  QPen weekPen_;
  QDateTimeAxis* dateAxis_ = nullptr;
  QDateTimeAxis* weekDateAxis_ = nullptr;
  QValueAxis* valueAxis_ = nullptr;
  QValueAxis* minutesAxis_ = nullptr;
};

}  // namespace vroomtap
