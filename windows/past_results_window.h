// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The past-results window: the last ten runs of the record table as a line chart of
// points, typing speed or accuracy. It changes nothing.

#include <array>
#include <memory>

#include <QDialog>
#include <QImage>

class QLabel;

#include "records/past_results_chart.h"
#include "records/record_table.h"

namespace Ui {
class PastResultsWindow;
}

namespace vroomtap {

class PastResultsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit PastResultsWindow(const RecordTable& records, QWidget* owner = nullptr);
  ~PastResultsWindow() override;

  void showPoints();
  void showSpeed();  // typing speed
  void showAccuracy();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The captions under the chart, newest run first.
  std::array<QLabel*, kChartPoints> RunLabels() const;
  void ChooseView(const ChartView& view);
  void DrawPastResults(const ChartView& view);
  void paintChart();

  std::unique_ptr<Ui::PastResultsWindow> ui;
  RecordTable records_;  // as the table was when the window was made
  // The drawn chart, kept so that uncovering the window shows it again.
  QImage chart_;
};

}  // namespace vroomtap
