#pragma once
// The past-results window: the last ten runs as a line chart of points, typing speed or
// accuracy. It reads rank.dat itself when made (the menu command writes the file first)
// and changes nothing.

#include <array>
#include <memory>
#include <string>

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
  explicit PastResultsWindow(QWidget* owner = nullptr, const std::string& recordPath = kRecordFile);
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
  RecordTable copy_;
  // The drawn chart, kept so that uncovering the window shows it again.
  QImage chart_;
};

}  // namespace vroomtap
