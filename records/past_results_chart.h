// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The past-results chart: the last ten runs of one figure as ringed markers joined by
// lines inside a frame. This file holds what differs between the three views and the
// geometry of everything drawn; the window only paints it.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/record_table.h"

namespace vroomtap {

inline constexpr int kChartWidth = 560;  // the chart area
inline constexpr int kChartHeight = 385;
inline constexpr int kChartPoints = kPastResultRows;
// The frame's box: the plot. Markers, lines and figures stay inside it.
inline constexpr int kPlotTop = 55;
inline constexpr int kPlotBottom = 355;
// The line height of the figures written at an edge; neighbours alternate between two
// lines so that their texts do not run into each other.
inline constexpr int kEdgeFigureLine = 17;

enum class ChartFrame { A, B };

struct ChartView {
  RecordColumn column;
  const char* heading;   // over the chart, UTF-8; looked up in the context "PastResultsChart"
  std::uint32_t colour;  // 0xRRGGBB: heading text and marker fill
  const char* unit;      // over the value axis; looked up as the heading
  // A value v lies s * v pixels above its base line; s is applied as v * scale1 * scale2
  // in that order, so the speed view's 43 pixels per 50 keys come out exact.
  double scale1;
  double scale2;
  // The values written beside the value axis, top down, and the top of each caption; the
  // bottom one is always "0".
  int topValueY;
  const char* topValueText;
  int secondValueY;
  const char* secondValueText;
  int thirdValueY;
  const char* thirdValueText;
  bool showFiftyPercent;  // "50", the accuracy view's middle line
  ChartFrame frame;
};

const ChartView& PointsView();
const ChartView& SpeedView();
const ChartView& AccuracyView();

struct ChartPoint {
  int x;
  int y;
  bool operator==(const ChartPoint&) const = default;
};

// trunc(c - s * v), worked in double from the stored float. Values so wild that the
// result would not fit an int are held far outside the chart area instead.
int ChartY(const ChartView& view, int c, float value);

struct ChartMarker {
  // The ring's box, right and bottom exclusive: ten pixels each way.
  int left;
  int top;
  int right;
  int bottom;
  std::array<ChartPoint, 2> seeds;  // filled from both, in this order
  ChartPoint centre;                // where the connecting lines meet
};

using ChartValues = std::array<float, kChartPoints>;  // row 0 the oldest run

struct ChartSegment {
  ChartPoint from;
  ChartPoint to;
  bool operator==(const ChartSegment&) const = default;
};

// The figure of a value beyond the scale, written by its marker at the edge: centred on
// x, hanging below y for a value above the scale, standing on y for one below it.
struct EdgeFigure {
  int x;
  int y;
  bool hangsBelow;
  std::string text;
  bool operator==(const EdgeFigure&) const = default;
};

struct ChartPlan {
  // A value beyond the scale has its marker on the edge it lies beyond.
  std::array<ChartMarker, kChartPoints> markers;
  // The connecting lines cut to the plot; a line wholly outside it is left out.
  std::vector<ChartSegment> lines;
  std::vector<EdgeFigure> edgeFigures;  // oldest first
  std::span<const ChartPoint> frame;    // one polyline, segments from each point to the next
};

ChartPlan PlanPastResults(const ChartView& view, const ChartValues& values);

std::span<const ChartPoint> FramePolyline(ChartFrame frame);

// The view's column of rows 0..9.
ChartValues HistoryOf(const RecordTable& table, RecordColumn column);

}  // namespace vroomtap
