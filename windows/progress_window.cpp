// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/progress_window.h"

#include <algorithm>

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QPushButton>
#include <QValueAxis>

#include "platform/choice_box.h"
#include "platform/fonts.h"
#include "windows/practice_days_panel.h"
#include "ui_progress_window.h"

namespace vroomtap {

namespace {

// Past this many runs the line alone is clearer than a marker on every run.
constexpr int kMostMarkedRuns = 60;
constexpr size_t kWeeksPerArea = 50;

// QDateTimeAxis places points by milliseconds since the epoch, so the run's time goes in as x
// unchanged. A double holds such counts exactly.
QList<QPointF> PointsOf(const std::vector<TimedValue>& values) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(values.size()));
  for (const TimedValue& v : values) points.append(QPointF(static_cast<qreal>(v.ms), v.value));
  return points;
}

QDateTimeAxis* AddDateAxis(QChart* chart, const char* name) {
  auto* axis = new QDateTimeAxis(chart);
  axis->setObjectName(QString::fromLatin1(name));
  // The ticks include both ends, so seven of them cut the range into six equal parts: 180 days get
  // a date every 30 days.
  axis->setTickCount(7);
  chart->addAxis(axis, Qt::AlignBottom);
  return axis;
}

QValueAxis* AddValueAxis(QChart* chart, const char* name) {
  auto* axis = new QValueAxis(chart);
  axis->setObjectName(QString::fromLatin1(name));
  axis->setLabelFormat(QStringLiteral("%g"));
  // Ticks at whole steps from 0, so a negative score still has a line at 0.
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  chart->addAxis(axis, Qt::AlignLeft);
  return axis;
}

QLineSeries* AddLine(QChart* chart, const char* name, const QString& title, int width) {
  auto* series = new QLineSeries(chart);
  series->setObjectName(QString::fromLatin1(name));
  series->setName(title);
  // Adding the series lets the chart's theme give it a colour. The pen is read after that, so
  // changing its width keeps the colour.
  chart->addSeries(series);
  QPen pen = series->pen();
  pen.setWidth(width);
  series->setPen(pen);
  return series;
}

}  // namespace

ProgressWindow::ProgressWindow(HistoryStore& store, std::chrono::sys_seconds now, std::chrono::seconds utcOffset,
                               const ProgressChoices& choices, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::ProgressWindow>()),
      store_(store),
      now_(now),
      utcOffset_(utcOffset),
      choices_(choices) {
  setFont(PGothicFont(kWindowTextPx));
  ui->setupUi(this);
  ui->failureLabel->hide();
  connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::accept);
  BuildCharts();

  FillChoiceBox(ui->periodBox, kPeriodChoices, PeriodChoiceText, choices_.period);
  FillChoiceBox(ui->modeBox, kModeChoices, ModeChoiceText, choices_.mode);
  FillChoiceBox(ui->figureBox, kFigureChoices, FigureChoiceText, choices_.figure);
  LoadRuns();
  ShowPlan();
  AddPracticeDays();

  connect(ui->periodBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    choices_.period = kPeriodChoices[index];
    LoadRuns();
    ShowPlan();
  });
  connect(ui->modeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    choices_.mode = kModeChoices[index];
    LoadRuns();
    ShowPlan();
  });
  connect(ui->figureBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    choices_.figure = kFigureChoices[index];
    ShowPlan();
  });
}

// Defined here, where the full Ui::ProgressWindow is known; the header only declares it, and
// unique_ptr needs the whole type to delete it.
ProgressWindow::~ProgressWindow() = default;

// Under the charts: the goal, the streak, the calendar and the bests, from the whole history
// whatever the period and mode chosen above.
void ProgressWindow::AddPracticeDays() {
  std::vector<HistoryRun> all;
  if (!store_.LoadRuns(TimeRange::Everything(), std::nullopt, all).ok) all.clear();
  auto* days = new PracticeDaysPanel(all, choices_.dailyGoalMinutes, now_, utcOffset_, this);
  ui->windowLayout->insertWidget(ui->windowLayout->count() - 1, days);
  setProperty(kDailyGoalProperty, choices_.dailyGoalMinutes);
  connect(days, &PracticeDaysPanel::goalChanged, this,
          [this](int minutes) { setProperty(kDailyGoalProperty, minutes); });
}

// Going through the box runs the same handler as a user's pick. Choosing the index already shown
// emits no signal, so nothing is loaded again.
void ProgressWindow::choosePeriod(int index) { ui->periodBox->setCurrentIndex(index); }
void ProgressWindow::chooseMode(int index) { ui->modeBox->setCurrentIndex(index); }
void ProgressWindow::chooseFigure(int index) { ui->figureBox->setCurrentIndex(index); }

void ProgressWindow::BuildCharts() {
  // Each view comes with a chart of its own; a chart put in its place would leave that
  // one to us.
  QChart* figures = ui->figureChartView->chart();
  runSeries_ = AddLine(figures, "runSeries", tr("各回"), 1);
  averageSeries_ = AddLine(figures, "averageSeries", tr("%1回の移動平均").arg(kProgressAverageRuns), 3);
  dateAxis_ = AddDateAxis(figures, "dateAxis");
  valueAxis_ = AddValueAxis(figures, "valueAxis");
  for (QLineSeries* series : {runSeries_, averageSeries_}) {
    series->attachAxis(dateAxis_);
    series->attachAxis(valueAxis_);
  }
  figures->legend()->setAlignment(Qt::AlignTop);

  QChart* weeks = ui->weekChartView->chart();
  weekDateAxis_ = AddDateAxis(weeks, "weekDateAxis");
  minutesAxis_ = AddValueAxis(weeks, "minutesAxis");
  minutesAxis_->setTitleText(tr("練習時間（分/週）"));
  // The dates under the charts in the program's language: its months' names and order.
  const QLocale locale(tr("ja_JP", "the locale of the charts' dates"));
  figures->setLocale(locale);
  weeks->setLocale(locale);
  AddWeekArea();
  weekBrush_ = weekAreas_.front()->brush();  // the colours the chart's theme gave the bars
  weekPen_ = weekAreas_.front()->pen();
  weekAreas_.front()->upperSeries()->setObjectName(QStringLiteral("weekOutline"));
  weeks->legend()->hide();
}

// Each area draws kWeeksPerArea weeks: Qt's drawing of one area takes time that grows
// faster than its points, 0.4 s for the 1,000 weeks of 19 years in one area, a fifth of
// that in twenty. The areas stand side by side, each with the edges and colours of the first.
void ProgressWindow::AddWeekArea() {
  QChart* weeks = ui->weekChartView->chart();
  auto* area = new QAreaSeries(new QLineSeries(weeks));
  area->setObjectName(QStringLiteral("weekBars"));
  area->setName(tr("練習時間"));
  weeks->addSeries(area);
  area->attachAxis(weekDateAxis_);
  area->attachAxis(minutesAxis_);
  weekAreas_.push_back(area);
}

void ProgressWindow::ShowWeekBars(const std::vector<TimedValue>& outline) {
  constexpr size_t kPointsPerArea = 4 * kWeeksPerArea;
  const size_t areas = std::max<size_t>(1, (outline.size() + kPointsPerArea - 1) / kPointsPerArea);
  if (weekAreas_.size() < areas) {
    while (weekAreas_.size() < areas) AddWeekArea();
    // A series added takes the theme's next colours: the bars' are given back.
    for (QAreaSeries* area : weekAreas_) {
      area->setBrush(weekBrush_);
      area->setPen(weekPen_);
    }
  }
  for (size_t n = 0; n < weekAreas_.size(); ++n) {
    const size_t first = std::min(outline.size(), n * kPointsPerArea);
    const size_t end = std::min(outline.size(), first + kPointsPerArea);
    weekAreas_[n]->upperSeries()->replace(PointsOf({outline.begin() + first, outline.begin() + end}));
  }
}

void ProgressWindow::LoadRuns() {
  const HistoryStatus status = store_.LoadRuns(PeriodEnding(choices_.period, now_), choices_.mode, runs_);
  ui->failureLabel->setVisible(!status.ok);
  if (status.ok) {
    if (const std::optional<InputMethod> method = choices_.inputMethod) {
      std::erase_if(runs_, [method](const HistoryRun& run) { return run.inputMethod != *method; });
    }
    return;
  }
  runs_.clear();
  ui->failureLabel->setText(QString::fromStdString(status.message));
}

void ProgressWindow::ShowPlan() {
  const ProgressPlan plan = PlanProgress(runs_, choices_.figure, choices_.period, now_, utcOffset_);
  runSeries_->setPointsVisible(plan.runs.size() <= kMostMarkedRuns);
  runSeries_->replace(PointsOf(plan.runs));
  averageSeries_->replace(PointsOf(plan.average));
  ShowWeekBars(plan.weekBars);

  const QString dateFormat =
      plan.datesWithYear ? tr("yyyy/M", "date format: a month") : tr("M/d", "date format: a day");
  for (QDateTimeAxis* axis : {dateAxis_, weekDateAxis_}) {
    axis->setFormat(dateFormat);
    axis->setRange(QDateTime::fromMSecsSinceEpoch(plan.fromMs), QDateTime::fromMSecsSinceEpoch(plan.toMs));
  }
  valueAxis_->setRange(plan.valueBottom, plan.valueTop);
  valueAxis_->setTickInterval(plan.valueStep);
  valueAxis_->setTitleText(QString::fromStdString(plan.valueTitle));
  minutesAxis_->setRange(0, plan.minutesTop);
  minutesAxis_->setTickInterval(plan.minutesStep);
  ui->summaryLabel->setText(QString::fromStdString(plan.summary));
}

}  // namespace vroomtap
