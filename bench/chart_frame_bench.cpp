// SPDX-License-Identifier: GPL-3.0-or-later
// The past-results chart drawn for one view, as a click on one of its three buttons does
// it: the labels of the view, then the rings filled, the lines and the frame drawn into
// the chart picture. The user waits on this between two frames.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "windows/past_results_window.h"
#include "records/record_table.h"

namespace vroomtap {
namespace {

// The chart is a dialog, so the (headless) application must be a QApplication.
bool EnsureWidgetApplication() {
  if (QCoreApplication::instance()) return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "vroomtap-bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  return true;
}

// Ten runs that swing across each view's whole scale, a marker near every grid line.
RecordTable SwingingHistory() {
  RecordTable table;
  for (int row = 0; row < kPastResultRows; ++row) {
    table.At(kPointsColumn, row) = 30.0f * row + (row % 2 ? 40.0f : 0.0f);
    table.At(kSpeedColumn, row) = 60.0f + 30.0f * row;
    table.At(kAccuracyColumn, row) = 100.0f - 7.5f * row;
  }
  return table;
}

void BM_ChartView(benchmark::State& state) {
  if (!EnsureWidgetApplication()) return state.SkipWithError("a non-widget application came first");
  {
    const RecordTable records = SwingingHistory();
    PastResultsWindow chart(records);
    int view = 0;
    for (auto _ : state) {
      // Each click draws a view other than the one on show.
      switch (view++ % 3) {
        case 0: chart.showPoints(); break;
        case 1: chart.showSpeed(); break;
        default: chart.showAccuracy(); break;
      }
    }
  }
}
BENCHMARK(BM_ChartView)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vroomtap
