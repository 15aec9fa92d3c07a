// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of the progress window that gives a reason to come back tomorrow: the day's
// goal (set here), the streak of days that met it, a calendar of the last months shaded
// by the minutes of each day, and the best run of every mode and level.

#include <chrono>
#include <span>
#include <vector>

#include <QWidget>

#include "history/history_run.h"
#include "history/practice_days.h"

class QLabel;
class QSpinBox;

namespace vroomtap {

class PracticeCalendarView : public QWidget {
  Q_OBJECT

 public:
  explicit PracticeCalendarView(QWidget* parent);
  void setDays(std::vector<CalendarDay> days);
  const std::vector<CalendarDay>& days() const { return days_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<CalendarDay> days_;
};

class PracticeDaysPanel : public QWidget {
  Q_OBJECT

 public:
  // allRuns: every run of the history, any mode, oldest first.
  PracticeDaysPanel(std::span<const HistoryRun> allRuns, int goalMinutes, std::chrono::sys_seconds now,
                    std::chrono::seconds utcOffset, QWidget* parent);

  int goalMinutes() const;

 signals:
  void goalChanged(int minutes);

 private:
  void ShowGoal();

  std::map<std::chrono::sys_days, std::int64_t> perDay_;
  std::chrono::sys_days today_;
  QSpinBox* goalBox_;
  QLabel* streakLabel_;
  PracticeCalendarView* calendar_;
};

}  // namespace vroomtap
