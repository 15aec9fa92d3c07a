// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/past_results_window.h"

#include <QEvent>
#include <QPainter>

#include "core/text_lookup.h"
#include "platform/bitmap_resources.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/window_placement.h"
#include "ui_past_results_window.h"

namespace vroomtap {

namespace {

// Shows one of three measures of the past runs as a chart with its labels. A button's slot goes
// through ChooseView, which disables the button of the view now shown, to DrawPastResults, which
// fills in the labels, plans the chart from the records and renders it once into chart_. Painting
// only copies that picture: an event filter on chartArea catches its paint events, so the area
// needs no class of its own. Before the first choice chart_ is null and the run labels are hidden.
constexpr QRgb kChartBackground = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;

// Labels keep their left edge and fit their text, like the form's auto-sized labels.
void SetLabelText(QLabel* label, const char* text) {
  label->setText(QString::fromUtf8(text));
  label->adjustSize();
}

// All markers are outlined and filled before any line is drawn. A black line across a ring would
// part its inside, and a fill from a seed on one side would not reach the other.
QImage RenderChart(const ChartPlan& plan, QRgb colour) {
  QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
  FillRect(image, image.rect(), kChartBackground);
  for (const ChartMarker& m : plan.markers) {
    // QRect takes a width and a height, so a marker's right and bottom lie just outside it: left
    // 10 and right 20 cover the pixels 10 to 19.
    DrawEllipse(image, QRect(m.left, m.top, m.right - m.left, m.bottom - m.top), kBlack);
    // Where part of a ring lies outside, the image edge closes it for the fill.
    for (const ChartPoint& seed : m.seeds) FloodFill(image, QPoint(seed.x, seed.y), kBlack, colour);
  }
  LinePen pen(kBlack);
  for (const ChartSegment& line : plan.lines) {
    pen.MoveTo(line.from.x, line.from.y);
    pen.LineTo(image, line.to.x, line.to.y);
  }
  // The frame last, over markers and lines.
  pen.MoveTo(plan.frame.front().x, plan.frame.front().y);
  // The pen already stands on the first point, so drawing starts with the second. The frame must
  // hold at least one point, as front() and subspan(1) are undefined on an empty span.
  for (const ChartPoint& p : plan.frame.subspan(1)) pen.LineTo(image, p.x, p.y);
  // The figures of values beyond the scale go into the picture too, so that at 2x they
  // are blocks like every other pixel of it.
  QPainter painter(&image);
  painter.setFont(PGothicFont(15, true));
  painter.setPen(QColor::fromRgb(colour));
  const int height = painter.fontMetrics().height();
  for (const EdgeFigure& figure : plan.edgeFigures) {
    // The box is 80 wide and centred on figure.x, and figure.y is its top or its bottom edge. With
    // x 100, y 50 and a height of 15 it covers 60 to 139 across, and 50 to 64 down when it hangs
    // below, otherwise 35 to 49.
    const QRect box(figure.x - 40, figure.hangsBelow ? figure.y : figure.y - height, 80, height);
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(figure.text));
  }
  return image;
}

}  // namespace

PastResultsWindow::PastResultsWindow(const RecordTable& records, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::PastResultsWindow>()),
      records_(records) {
  ui->setupUi(this);
  setFixedSize(558, 413);
  move(251, 182);
  KeepInsideScreen(*this);

  SetBackground(ui->chartPanel, Qt::white);
  for (QPushButton* b : {ui->pointsButton, ui->speedButton, ui->accuracyButton}) {
    b->setFont(PGothicFont(kWindowTextPx));
  }
  for (QLabel* label : ui->chartPanel->findChildren<QLabel*>()) SetLettering(label, 15, Qt::black);
  SetLettering(ui->headingLabel, 24, Qt::black);
  // adjustSize measures with the font a label has at that moment, so the lettering is set before
  // this. The labels stay hidden until DrawPastResults shows them.
  for (QLabel* label : RunLabels()) {
    label->adjustSize();
    label->hide();
  }
  ui->fiftyPercentLabel->adjustSize();
  ui->fiftyPercentLabel->hide();
  ui->chartArea->installEventFilter(this);

  connect(ui->pointsButton, &QPushButton::clicked, this, &PastResultsWindow::showPoints);
  connect(ui->speedButton, &QPushButton::clicked, this, &PastResultsWindow::showSpeed);
  connect(ui->accuracyButton, &QPushButton::clicked, this, &PastResultsWindow::showAccuracy);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
PastResultsWindow::~PastResultsWindow() = default;

void PastResultsWindow::showPoints() { ChooseView(PointsView()); }
void PastResultsWindow::showSpeed() { ChooseView(SpeedView()); }
void PastResultsWindow::showAccuracy() { ChooseView(AccuracyView()); }

// The ten labels must match kChartPoints: a smaller count does not compile, and a larger one would
// leave null pointers at the end, which the callers use unchecked.
std::array<QLabel*, kChartPoints> PastResultsWindow::RunLabels() const {
  return {ui->latestRunLabel, ui->runsAgo1Label, ui->runsAgo2Label, ui->runsAgo3Label, ui->runsAgo4Label,
          ui->runsAgo5Label,  ui->runsAgo6Label, ui->runsAgo7Label, ui->runsAgo8Label, ui->runsAgo9Label};
}

// Views are told apart by address, not by content. Pass the very object that PointsView, SpeedView
// or AccuracyView returns; a copy would leave all three buttons enabled.
void PastResultsWindow::ChooseView(const ChartView& view) {
  ui->pointsButton->setEnabled(&view != &PointsView());
  ui->speedButton->setEnabled(&view != &SpeedView());
  ui->accuracyButton->setEnabled(&view != &AccuracyView());
  DrawPastResults(view);
}

void PastResultsWindow::DrawPastResults(const ChartView& view) {
  const QRgb colour = view.colour;
  SetLettering(ui->headingLabel, 24, QColor::fromRgb(colour));
  ui->headingLabel->setText(QString::fromUtf8(Tr("PastResultsChart", view.heading)));
  SetLabelText(ui->unitLabel, Tr("PastResultsChart", view.unit));
  SetLabelText(ui->topValueLabel, view.topValueText);
  // Only the height comes from the view; the label keeps the x it has in the form.
  ui->topValueLabel->move(ui->topValueLabel->x(), view.topValueY);
  SetLabelText(ui->secondValueLabel, view.secondValueText);
  ui->secondValueLabel->move(ui->secondValueLabel->x(), view.secondValueY);
  SetLabelText(ui->thirdValueLabel, view.thirdValueText);
  ui->thirdValueLabel->move(ui->thirdValueLabel->x(), view.thirdValueY);
  SetLabelText(ui->zeroValueLabel, "0");

  for (QLabel* label : RunLabels()) label->show();
  for (QLabel* label : {ui->topValueLabel, ui->headingLabel, ui->secondValueLabel, ui->thirdValueLabel,
                        ui->zeroValueLabel, ui->unitLabel}) {
    label->show();
  }
  // Set on each drawing, both ways, since the view shown before may have left the label visible.
  ui->fiftyPercentLabel->setVisible(view.showFiftyPercent);

  // Drawn pixel for pixel at 1x; a high-DPI screen gets every pixel as a block, so the
  // outlines and fills stay exact rather than smoothed.
  const ChartPlan plan = PlanPastResults(view, HistoryOf(records_, view.column));
  chart_ = RepeatPixels(RenderChart(plan, colour), PictureScale());
  // update() only asks for a repaint; the paint event then arrives through eventFilter, when
  // chart_ already holds the new picture.
  ui->chartArea->update();
}

bool PastResultsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->chartArea && event->type() == QEvent::Paint) {
    paintChart();
    // True ends the handling here, so chartArea's own paint code does not run as well. Other
    // events take the usual way through QDialog.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void PastResultsWindow::paintChart() {
  // Until a view is chosen the white panel shows through.
  if (chart_.isNull()) return;
  QPainter painter(ui->chartArea);
  painter.drawImage(0, 0, chart_);
}

}  // namespace vroomtap
