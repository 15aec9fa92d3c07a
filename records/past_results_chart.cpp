#include "records/past_results_chart.h"

#include <algorithm>
#include <cmath>

namespace vroomtap {

namespace {

// Box x 50..540, y 55..355, grid lines every 50 pixels: 100 points or 100/3 percent.
constexpr ChartPoint kFrameA[] = {
    {50, 355},  {540, 355}, {540, 55},  {50, 55},   {50, 355},  {50, 305},
    {540, 305}, {540, 255}, {50, 255},  {50, 205},  {540, 205}, {540, 155},
    {50, 155},  {50, 105},  {540, 105}, {540, 55},
};

// The same box, grid lines every 43 pixels: 50 keys per minute.
constexpr ChartPoint kFrameB[] = {
    {50, 355},  {540, 355}, {540, 55},  {50, 55},   {50, 355},  {50, 312},  {540, 312},
    {540, 269}, {50, 269},  {50, 226},  {540, 226}, {540, 183}, {50, 183},  {50, 140},
    {540, 140}, {540, 97},  {50, 97},   {50, 55},   {540, 55},
};

constexpr ChartView kPointsView{
    kPointsColumn, "<得点>", 0xFF0000, "(point)", 1.0, 1.0,
    72, "300", 171, "200", 269, "100", false, ChartFrame::A,
};

constexpr ChartView kSpeedView{
    kSpeedColumn, "<タイプスピード>", 0x008000, "(ｷｰ/min)", 43.0, 0.02,
    115, "300", 200, "200", 285, "100", false, ChartFrame::B,
};

constexpr ChartView kAccuracyView{
    kAccuracyColumn, "<正解率>", 0x0000FF, "(％)", 3.0, 1.0,
    72, "100", 171, " ", 269, " ", true, ChartFrame::A,
};

// Far enough outside the chart area that every line towards it leaves at the same pixel.
constexpr double kFarOff = 1e9;

}  // namespace

const ChartView& PointsView() { return kPointsView; }
const ChartView& SpeedView() { return kSpeedView; }
const ChartView& AccuracyView() { return kAccuracyView; }

int ChartY(const ChartView& view, int c, float value) {
  const double lift = static_cast<double>(value) * view.scale1 * view.scale2;
  const double y = std::trunc(static_cast<double>(c) - lift);
  if (std::isnan(y)) return static_cast<int>(kFarOff);  // the loader never yields one
  return static_cast<int>(std::clamp(y, -kFarOff, kFarOff));
}

ChartPlan PlanPastResults(const ChartView& view, const ChartValues& values) {
  ChartPlan plan{};
  for (int i = 0; i < kChartPoints; ++i) {
    const float v = values[i];
    const int x = 80 + 45 * i;
    // Each y is truncated on its own, as the positions were always worked out.
    plan.markers[i] = ChartMarker{
        75 + 45 * i,
        ChartY(view, 350, v),
        85 + 45 * i,
        ChartY(view, 360, v),
        {ChartPoint{x, ChartY(view, 352, v)}, ChartPoint{x, ChartY(view, 358, v)}},
        ChartPoint{x, ChartY(view, 355, v)},
    };
  }
  plan.frame = FramePolyline(view.frame);
  return plan;
}

std::span<const ChartPoint> FramePolyline(ChartFrame frame) {
  if (frame == ChartFrame::B) return kFrameB;
  return kFrameA;
}

ChartValues HistoryOf(const RecordTable& table, RecordColumn column) {
  ChartValues values{};
  for (int row = 0; row < kChartPoints; ++row) values[row] = table.At(column, row);
  return values;
}

}  // namespace vroomtap
