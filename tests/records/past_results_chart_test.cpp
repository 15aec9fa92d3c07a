// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "records/past_results_chart.h"

namespace vroomtap {
namespace {

TEST(ChartY, PlacesValuesOnTheirGridLines) {
  // clang-format off
  const struct {
    const ChartView* view;
    float value;
    int c;
    int y;
  } cases[] = {
      {&PointsView(), 150.0f, 355, 205},    // middle line of frame A
      {&PointsView(), 0.0f, 355, 355},      // bottom line
      {&PointsView(), 300.0f, 355, 55},     // top line
      {&SpeedView(), 100.0f, 355, 269},     // second line of frame B: 43 px per 50 keys
      {&SpeedView(), 300.0f, 355, 97},      // sixth line, 6 * 43 above the bottom
      {&SpeedView(), 350.0f, 355, 54},      // just over the top of the frame
      {&AccuracyView(), 50.0f, 355, 205},   // beside "50"
      {&AccuracyView(), 100.0f, 355, 55},
      {&AccuracyView(), 96.66667f, 355, 64},  // 3 * 96.66667f is just over 290
      // Toward zero, not down: 354.1 -> 354, but -0.5 -> 0 and -1.5 -> -1.
      {&PointsView(), 0.9f, 355, 354},
      {&PointsView(), 355.5f, 355, 0},
      {&PointsView(), 356.5f, 355, -1},
      {&PointsView(), -20.25f, 355, 375},   // a negative value lies below the frame
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(ChartY(*c.view, c.c, c.value), c.y) << c.view->heading << " " << c.value;
  }
}

TEST(ChartY, WildValuesStayFarOutsideWithoutOverflow) {
  const float big = std::numeric_limits<float>::max();
  EXPECT_LT(ChartY(SpeedView(), 355, big), -1'000'000);
  EXPECT_GT(ChartY(SpeedView(), 355, -big), 1'000'000);
  EXPECT_LT(ChartY(AccuracyView(), 350, 1e30f), -1'000'000);
}

TEST(PlanPastResults, MarkersRunFromOldestAtLeftToNewestUnderThisRun) {
  ChartValues values{};
  values[9] = 150.0f;
  values[0] = 100.0f;
  const ChartPlan plan = PlanPastResults(PointsView(), values);

  const ChartMarker& newest = plan.markers[9];
  EXPECT_EQ(newest.left, 480);
  EXPECT_EQ(newest.right, 490);
  EXPECT_EQ(newest.top, 200);
  EXPECT_EQ(newest.bottom, 210);
  EXPECT_EQ(newest.seeds[0], (ChartPoint{485, 202}));
  EXPECT_EQ(newest.seeds[1], (ChartPoint{485, 208}));
  EXPECT_EQ(newest.centre, (ChartPoint{485, 205}));

  EXPECT_EQ(plan.markers[0].centre, (ChartPoint{80, 255}));
  for (int i = 1; i < 9; ++i) EXPECT_EQ(plan.markers[i].centre, (ChartPoint{80 + 45 * i, 355}));
}

TEST(PlanPastResults, ValuesBeyondTheScaleSitOnTheEdgeWithTheirFigure) {
  ChartValues values{};
  values[0] = 100.0f;
  values[1] = 567.7f;  // above the scale, and its neighbour too: their figures alternate
  values[2] = 610.8f;
  values[3] = 200.0f;
  values[5] = 1e30f;   // far above, alone
  values[9] = -20.0f;  // below the scale (only a hand-edited file holds one)
  const ChartPlan plan = PlanPastResults(PointsView(), values);

  const ChartMarker& high = plan.markers[1];
  EXPECT_EQ(high.centre, (ChartPoint{125, 55}));
  EXPECT_EQ(high.top, 50);
  EXPECT_EQ(high.bottom, 60);
  EXPECT_EQ(high.seeds[0], (ChartPoint{125, 52}));
  EXPECT_EQ(plan.markers[2].centre, (ChartPoint{170, 55}));
  EXPECT_EQ(plan.markers[5].centre, (ChartPoint{305, 55}));
  EXPECT_EQ(plan.markers[9].centre, (ChartPoint{485, 355}));
  EXPECT_EQ(plan.markers[3].centre, (ChartPoint{215, 155}));  // inside: as ever

  // clang-format off
  const std::vector<EdgeFigure> figures = {
      {125, 61, true, "567.7"},
      {170, 61 + kEdgeFigureLine, true, "610.8"},
      {305, 61, true, "1E+30"},
      {485, 349, false, "-20"},
  };
  // clang-format on
  EXPECT_EQ(plan.edgeFigures, figures);

  // Every line stays inside the plot; the one between the two high values is left out,
  // and a line to a high value ends where it crosses the top edge.
  for (const ChartSegment& line : plan.lines) {
    for (const ChartPoint& p : {line.from, line.to}) {
      EXPECT_GE(p.y, kPlotTop);
      EXPECT_LE(p.y, kPlotBottom);
    }
  }
  ASSERT_EQ(plan.lines.size(), 8u);
  EXPECT_EQ(plan.lines[0], (ChartSegment{{80, 255}, {99, 55}}));    // 45 * 200 / 467 across
  EXPECT_EQ(plan.lines[1], (ChartSegment{{204, 55}, {215, 155}}));  // from 610.8 down to 200
}

TEST(PlanPastResults, ValuesOnTheScaleHaveNoFigure) {
  ChartValues values{};
  values.fill(300.0f);  // the top line itself
  values[4] = 0.0f;
  const ChartPlan plan = PlanPastResults(PointsView(), values);
  EXPECT_TRUE(plan.edgeFigures.empty());
  EXPECT_EQ(plan.lines.size(), 9u);
  // 350 keys a minute lies one pixel over the speed view's top: it is marked.
  values.fill(0.0f);
  values[9] = 350.0f;
  const ChartPlan speed = PlanPastResults(SpeedView(), values);
  ASSERT_EQ(speed.edgeFigures.size(), 1u);
  EXPECT_EQ(speed.edgeFigures[0].text, "350");
  EXPECT_EQ(speed.lines.back(), (ChartSegment{{440, 355}, {485, 55}}));
}

TEST(FramePolyline, BoxWithEvenlySpacedGridLines) {
  // clang-format off
  const struct {
    ChartFrame frame;
    const ChartView* view;
    size_t points;
    std::set<int> grid;
  } cases[] = {
      {ChartFrame::A, &PointsView(), 16, {305, 255, 205, 155, 105}},
      {ChartFrame::B, &SpeedView(), 19, {312, 269, 226, 183, 140, 97}},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(c.view->frame, c.frame);
    const auto line = FramePolyline(c.frame);
    ASSERT_EQ(line.size(), c.points);
    EXPECT_EQ(line.front(), (ChartPoint{50, 355}));
    std::set<int> across;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const ChartPoint a = line[i], b = line[i + 1];
      EXPECT_TRUE(a.x == b.x || a.y == b.y) << i;
      EXPECT_TRUE((a.x == 50 || a.x == 540) && a.y >= 55 && a.y <= 355) << i;
      if (a.y == b.y) across.insert(a.y);
    }
    std::set<int> expected = c.grid;
    expected.insert({55, 355});
    EXPECT_EQ(across, expected);
  }
}

}  // namespace
}  // namespace vroomtap
