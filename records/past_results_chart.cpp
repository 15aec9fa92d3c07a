// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/past_results_chart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/number_format.h"
#include "core/text_lookup.h"

namespace vroomtap {

namespace {

// Box x 50..540, y 55..355, grid lines every 50 pixels: 100 points or 100/3 percent.
// clang-format off
constexpr ChartPoint kFrameA[] = {
    {50, 355},  {540, 355}, {540, 55},  {50, 55},   {50, 355},  {50, 305},
    {540, 305}, {540, 255}, {50, 255},  {50, 205},  {540, 205}, {540, 155},
    {50, 155},  {50, 105},  {540, 105}, {540, 55},
};
// clang-format on

// The same box, grid lines every 43 pixels: 50 keys per minute.
// clang-format off
constexpr ChartPoint kFrameB[] = {
    {50, 355},  {540, 355}, {540, 55},  {50, 55},   {50, 355},  {50, 312},  {540, 312},
    {540, 269}, {50, 269},  {50, 226},  {540, 226}, {540, 183}, {50, 183},  {50, 140},
    {540, 140}, {540, 97},  {50, 97},   {50, 55},   {540, 55},
};
// clang-format on

// clang-format off
constexpr ChartView kPointsView{
    kPointsColumn, TR_NOOP("PastResultsChart", "<得点>"), 0xFF0000, TR_NOOP("PastResultsChart", "(point)"), 1.0, 1.0,
    72, "300", 171, "200", 269, "100", false, ChartFrame::A,
};
// clang-format on

// clang-format off
constexpr ChartView kSpeedView{
    kSpeedColumn, TR_NOOP("PastResultsChart", "<タイプスピード>"), 0x008000, TR_NOOP("PastResultsChart", "(ｷｰ/min)"), 43.0, 0.02,
    115, "300", 200, "200", 285, "100", false, ChartFrame::B,
};
// clang-format on

// clang-format off
constexpr ChartView kAccuracyView{
    kAccuracyColumn, TR_NOOP("PastResultsChart", "<正解率>"), 0x0000FF, TR_NOOP("PastResultsChart", "(％)"), 3.0, 1.0,
    72, "100", 171, " ", 269, " ", true, ChartFrame::A,
};
// clang-format on

// Far enough outside the chart area that every line towards it leaves at the same pixel.
constexpr double kFarOff = 1e9;

// The marker of a value, each of its rows truncated on its own as the positions were
// always worked out.
ChartMarker MarkerAt(const ChartView& view, int i, float value) {
  const int x = 80 + 45 * i;
  // clang-format off
  return ChartMarker{
      75 + 45 * i,
      ChartY(view, 350, value),
      85 + 45 * i,
      ChartY(view, 360, value),
      {ChartPoint{x, ChartY(view, 352, value)}, ChartPoint{x, ChartY(view, 358, value)}},
      ChartPoint{x, ChartY(view, 355, value)},
  };
  // clang-format on
}

// The marker of a value at the edge centreY, laid out as one exactly on a grid line is.
ChartMarker MarkerOnEdge(int i, int centreY) {
  const int x = 80 + 45 * i;
  return ChartMarker{75 + 45 * i,
                     centreY - 5,
                     85 + 45 * i,
                     centreY + 5,
                     {ChartPoint{x, centreY - 3}, ChartPoint{x, centreY + 3}},
                     ChartPoint{x, centreY}};
}

// The part of the line from a to b inside the plot's rows; x always lies inside.
std::optional<ChartSegment> ClipToPlot(ChartPoint a, ChartPoint b) {
  const double dy = static_cast<double>(b.y) - a.y;
  if (dy == 0) {
    if (a.y < kPlotTop || a.y > kPlotBottom) return std::nullopt;
    return ChartSegment{a, b};
  }
  const double atTop = (kPlotTop - a.y) / dy;  // where the line meets each edge, 0 at a
  const double atBottom = (kPlotBottom - a.y) / dy;
  const double enter = std::max(0.0, std::min(atTop, atBottom));
  const double leave = std::min(1.0, std::max(atTop, atBottom));
  if (enter > leave) return std::nullopt;
  auto pointAt = [&](double t) {
    if (t == 0) return a;
    if (t == 1) return b;
    const int x = static_cast<int>(std::lround(a.x + t * (b.x - a.x)));
    return ChartPoint{x, t == atTop ? kPlotTop : kPlotBottom};
  };
  return ChartSegment{pointAt(enter), pointAt(leave)};
}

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
  std::array<ChartPoint, kChartPoints> centres{};
  int sameEdgeRun = 0;  // how many runs just before this one are marked at the same edge
  for (int i = 0; i < kChartPoints; ++i) {
    const float v = values[i];
    ChartMarker marker = MarkerAt(view, i, v);
    centres[i] = marker.centre;
    const bool above = marker.centre.y < kPlotTop;
    const bool below = marker.centre.y > kPlotBottom;
    if (!above && !below) {
      plan.markers[i] = marker;
      continue;
    }
    marker = MarkerOnEdge(i, above ? kPlotTop : kPlotBottom);
    plan.markers[i] = marker;
    const bool sameEdgeAsLast = !plan.edgeFigures.empty() && plan.edgeFigures.back().hangsBelow == above &&
                                plan.edgeFigures.back().x == marker.centre.x - 45;
    sameEdgeRun = sameEdgeAsLast ? sameEdgeRun + 1 : 0;
    const int line = (sameEdgeRun % 2) * kEdgeFigureLine;
    plan.edgeFigures.push_back(
        EdgeFigure{marker.centre.x, above ? marker.bottom + 1 + line : marker.top - 1 - line, above, FormatFigure(v)});
  }
  for (int i = 0; i + 1 < kChartPoints; ++i) {
    if (auto segment = ClipToPlot(centres[i], centres[i + 1])) plan.lines.push_back(*segment);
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
