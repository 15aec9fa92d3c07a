#include "windows/past_results_window.h"

#include <QEvent>
#include <QPainter>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "ui_past_results_window.h"

namespace vroomtap {

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;

void SetColour(QWidget* widget, QPalette::ColorRole role, QColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

// Labels keep their left edge and fit their text, like the form's auto-sized labels.
void SetLabelText(QLabel* label, const char* text) {
  label->setText(QString::fromUtf8(text));
  label->adjustSize();
}

QImage RenderChart(const ChartPlan& plan, QRgb colour) {
  QImage image(kChartWidth, kChartHeight, QImage::Format_RGB32);
  FillRect(image, image.rect(), kWhite);
  for (const ChartMarker& m : plan.markers) {
    DrawEllipse(image, QRect(m.left, m.top, m.right - m.left, m.bottom - m.top), kBlack);
    // Where part of a ring lies outside, the image edge closes it for the fill.
    for (const ChartPoint& seed : m.seeds) FloodFill(image, QPoint(seed.x, seed.y), kBlack, colour);
  }
  LinePen pen(kBlack);
  for (int i = 0; i + 1 < kChartPoints; ++i) {
    pen.MoveTo(plan.markers[i].centre.x, plan.markers[i].centre.y);
    pen.LineTo(image, plan.markers[i + 1].centre.x, plan.markers[i + 1].centre.y);
  }
  // The frame last, over markers and lines.
  pen.MoveTo(plan.frame.front().x, plan.frame.front().y);
  for (const ChartPoint& p : plan.frame.subspan(1)) pen.LineTo(image, p.x, p.y);
  return image;
}

}  // namespace

PastResultsWindow::PastResultsWindow(QWidget* owner, const std::string& recordPath)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::PastResultsWindow>()) {
  ui->setupUi(this);
  setFixedSize(558, 413);
  move(251, 182);

  ui->Panel1->setAutoFillBackground(true);
  SetColour(ui->Panel1, QPalette::Window, Qt::white);
  for (QPushButton* b : {ui->Button1, ui->Button2, ui->Button3}) b->setFont(PGothicFont(12));
  for (QLabel* label : ui->Panel1->findChildren<QLabel*>()) {
    label->setFont(PGothicFont(15, true));
    SetColour(label, QPalette::WindowText, Qt::black);
  }
  ui->Label12->setFont(PGothicFont(24, true));
  for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6,
                        ui->Label7, ui->Label8, ui->Label9, ui->Label10}) {
    label->adjustSize();
    label->hide();
  }
  ui->Label17->adjustSize();
  ui->Label17->hide();
  ui->PaintBox1->installEventFilter(this);

  connect(ui->Button1, &QPushButton::clicked, this, &PastResultsWindow::Button1Click);
  connect(ui->Button2, &QPushButton::clicked, this, &PastResultsWindow::Button2Click);
  connect(ui->Button3, &QPushButton::clicked, this, &PastResultsWindow::Button3Click);

  LoadRecordFile(copy_, kHistoryRows, recordPath);
}

PastResultsWindow::~PastResultsWindow() = default;

void PastResultsWindow::Button1Click() { ChooseView(PointsView()); }
void PastResultsWindow::Button2Click() { ChooseView(SpeedView()); }
void PastResultsWindow::Button3Click() { ChooseView(AccuracyView()); }

void PastResultsWindow::ChooseView(const ChartView& view) {
  ui->Button1->setEnabled(&view != &PointsView());
  ui->Button2->setEnabled(&view != &SpeedView());
  ui->Button3->setEnabled(&view != &AccuracyView());
  DrawPastResults(view);
}

void PastResultsWindow::DrawPastResults(const ChartView& view) {
  const QRgb colour = view.colour;
  SetColour(ui->Label12, QPalette::WindowText, QColor::fromRgb(colour));
  ui->Label12->setText(QString::fromUtf8(view.heading));
  SetLabelText(ui->Label16, view.unit);
  SetLabelText(ui->Label11, view.label11Text);
  ui->Label11->move(ui->Label11->x(), view.label11Top);
  SetLabelText(ui->Label13, view.label13Text);
  ui->Label13->move(ui->Label13->x(), view.label13Top);
  SetLabelText(ui->Label14, view.label14Text);
  ui->Label14->move(ui->Label14->x(), view.label14Top);
  SetLabelText(ui->Label15, "0");

  for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6,
                        ui->Label7, ui->Label8, ui->Label9, ui->Label10, ui->Label11, ui->Label12,
                        ui->Label13, ui->Label14, ui->Label15, ui->Label16}) {
    label->show();
  }
  ui->Label17->setVisible(view.showLabel17);

  chart_ = RenderChart(PlanPastResults(view, HistoryOf(copy_, view.column)), colour);
  ui->PaintBox1->update();
}

bool PastResultsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->PaintBox1 && event->type() == QEvent::Paint) {
    PaintBox1Paint();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void PastResultsWindow::PaintBox1Paint() {
  // Until a view is chosen the white panel shows through.
  if (chart_.isNull()) return;
  QPainter painter(ui->PaintBox1);
  painter.drawImage(0, 0, chart_);
}

}  // namespace vroomtap
