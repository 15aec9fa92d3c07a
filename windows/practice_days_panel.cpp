// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/practice_days_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

#include "history/progress_view.h"
#include "history/run_feedback.h"

namespace vroomtap {

namespace {

// Turns the run history into a streak, today's practice time, a shaded calendar and a list of
// personal bests. The constructor works out the practice of each day and fixes today's date once;
// after that only the goal changes. A new goal goes through ShowGoal, which derives the streak and
// the calendar again from the same totals, and is then announced by goalChanged. The bests do not
// depend on the goal and are written once.
constexpr int kCell = 13;  // a day's square with its gap, in pixels at 1x
constexpr int kGap = 2;

QColor ShadeColour(const CalendarDay& day) {
  // A day still to come is painted transparent, so its place in the grid stays but looks empty.
  if (day.future) return {Qt::transparent};
  static const QColor kShades[] = {QColor(226, 230, 226), QColor(170, 222, 170), QColor(90, 180, 90),
                                   QColor(20, 120, 40)};
  // The clamp keeps the index inside the four colours: a shade of 5 gets the darkest, a negative
  // one the lightest.
  return kShades[std::clamp(day.shade, 0, 3)];
}

// "レッスン 2：152 キー/分（2027-01-02）", one line a mode and level.
QString BestsText(std::span<const HistoryRun> runs, std::chrono::seconds utcOffset) {
  QStringList lines;
  for (const PersonalBest& best : PersonalBests(runs)) {
    // The speed is shown without decimals, so 152.4 reads 152, and the date is the local one at
    // utcOffset.
    lines << QCoreApplication::translate("PracticeDaysPanel", "%1 %2：%3 キー/分（%4）")
                 .arg(QString::fromUtf8(ModeChoiceText(best.mode)))
                 .arg(best.level)
                 .arg(QString::number(best.speed, 'f', 0))
                 .arg(QString::fromStdString(LocalDate(best.at, utcOffset)));
  }
  if (lines.isEmpty()) return QCoreApplication::translate("PracticeDaysPanel", "まだ記録がありません");
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

PracticeCalendarView::PracticeCalendarView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("practiceCalendar"));
  setFixedSize(sizeHint());
}

// One column a week and one row a weekday; the constructor fixes the widget at this size.
QSize PracticeCalendarView::sizeHint() const { return {kCalendarWeeks * kCell, 7 * kCell}; }

void PracticeCalendarView::setDays(std::vector<CalendarDay> days) {
  days_ = std::move(days);
  update();
}

void PracticeCalendarView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (size_t n = 0; n < days_.size(); ++n) {
    // Days run down a column first, seven to a week: day 16 falls in column 2, row 2, and its
    // square starts at 26, 26. The square is 11 pixels wide, as the gap is part of the cell.
    const int column = static_cast<int>(n / 7), row = static_cast<int>(n % 7);
    painter.fillRect(column * kCell, row * kCell, kCell - kGap, kCell - kGap, ShadeColour(days_[n]));
  }
}

PracticeDaysPanel::PracticeDaysPanel(std::span<const HistoryRun> allRuns, int goalMinutes, std::chrono::sys_seconds now,
                                     std::chrono::seconds utcOffset, QWidget* parent)
    : QWidget(parent),
      perDay_(PracticePerDay(allRuns, utcOffset)),
      today_(LocalDay(now, utcOffset)),
      goalBox_(new QSpinBox(this)),
      streakLabel_(new QLabel(this)),
      calendar_(new PracticeCalendarView(this)) {
  setObjectName(QStringLiteral("practiceDaysPanel"));
  goalBox_->setObjectName(QStringLiteral("dailyGoalBox"));
  // The range comes before the value, because a spin box clips what it is given: under its default
  // maximum of 99 a goal of 120 would become 99. A goal outside 1 to 600 is clipped here too.
  goalBox_->setRange(1, 600);
  goalBox_->setValue(goalMinutes);
  goalBox_->setSuffix(QCoreApplication::translate("PracticeDaysPanel", " 分"));
  streakLabel_->setObjectName(QStringLiteral("streakLabel"));
  streakLabel_->setTextFormat(Qt::PlainText);
  auto* goalCaption = new QLabel(QCoreApplication::translate("PracticeDaysPanel", "1日の目標"), this);
  goalCaption->setBuddy(goalBox_);
  auto* bests = new QLabel(BestsText(allRuns, utcOffset), this);
  bests->setObjectName(QStringLiteral("bestsLabel"));
  bests->setTextFormat(Qt::PlainText);
  bests->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* bestsCaption = new QLabel(QCoreApplication::translate("PracticeDaysPanel", "自己ベスト（速さ）"), this);

  auto* days = new QVBoxLayout;
  auto* goalRow = new QHBoxLayout;
  goalRow->addWidget(goalCaption);
  goalRow->addWidget(goalBox_);
  goalRow->addSpacing(12);
  goalRow->addWidget(streakLabel_);
  goalRow->addStretch();
  days->addLayout(goalRow);
  days->addWidget(calendar_);
  auto* bestsColumn = new QVBoxLayout;
  bestsColumn->addWidget(bestsCaption);
  bestsColumn->addWidget(bests, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(days);
  layout->addSpacing(16);
  layout->addLayout(bestsColumn, 1);

  // Called by hand because the signal is not connected yet. Connecting only after setValue keeps
  // the starting goal from being announced as a change.
  ShowGoal();
  connect(goalBox_, &QSpinBox::valueChanged, this, [this](int minutes) {
    // The panel is brought up to date first, so whoever receives goalChanged finds it already
    // showing the new goal.
    ShowGoal();
    emit goalChanged(minutes);
  });
}

int PracticeDaysPanel::goalMinutes() const { return goalBox_->value(); }

void PracticeDaysPanel::ShowGoal() {
  const int goal = goalBox_->value();
  // Looked up with find, since operator[] would add an entry for a day without practice; such a
  // day counts as 0 ms.
  const auto it = perDay_.find(today_);
  const std::int64_t todayMs = it == perDay_.end() ? 0 : it->second;
  streakLabel_->setText(QCoreApplication::translate("PracticeDaysPanel", "連続 %1 日　今日 %2")
                            .arg(GoalStreak(perDay_, goal, today_))
                            .arg(QString::fromStdString(PracticeTimeText(todayMs))));
  calendar_->setDays(PlanCalendar(perDay_, goal, today_));
}

}  // namespace vroomtap
