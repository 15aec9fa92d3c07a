// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/pictures/roads.h"

#include "tools/pictures/picture_kit.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <numbers>

namespace vroomtap::pictures {

namespace {

constexpr int kRoadHeight = 450;
constexpr int kDashLength = 24;  // and 25 rows of gap: one dash per 49 rows

// Columns of one road, each range inclusive.
struct RoadLayout {
  int width;
  int leftGrassEnd;             // grass 0..leftGrassEnd, then kerb up to leftEdge - 1
  int leftEdge, leftEdgeEnd;    // white edge line
  int rightEdge, rightEdgeEnd;  // white edge line; kerb after it, then grass
  int rightGrass;
  int centre, centreEnd;        // solid yellow centre line
  int dashes[2][2];             // dashed white lane lines
  qreal treeLeftX, treeRightX;  // centres of the tree rows
  qreal treeOffset;             // shifts the right-hand row against the left one
};

// Practice road: lanes around cars at 42/48 and 95 (going up), 151 and 199 (coming down),
// every car 27 wide; only columns 0..266 are on screen.
constexpr RoadLayout kPractice{270, 27, 31, 33, 233, 235, 239, 134, 137, {{84, 86}, {187, 189}}, 14.5, 253.0, 20};
// Game road: verges 0-29 and 271-299, edge lines 30-34 and 266-270, centre 146-149,
// lane lines 92-95 and 208-211.
constexpr RoadLayout kGame{300, 26, 30, 34, 266, 270, 274, 146, 149, {{92, 95}, {208, 211}}, 13.5, 286.5, 20};

void FillColumns(QPainter& p, int from, int to, int top, int rows, const QColor& c) {
  p.fillRect(QRect(from, top, to - from + 1, rows), c);
}

// Grass with scattered lighter and darker blades and a few flowers.
void PaintGrass(QPainter& p, int from, int to, std::uint32_t seed) {
  FillColumns(p, from, to, 0, kRoadPeriod, kGrass);
  Scatter s(seed);
  const int width = to - from + 1;
  for (int i = 0; i < width * 2; ++i) {
    const qreal x = from + s.Range(0, width), y = s.Range(0, kRoadPeriod);
    const bool light = s.Next() < 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(light ? QColor(118, 178, 88, 150) : QColor(52, 112, 50, 150));
    p.drawEllipse(QPointF(x, y), s.Range(0.6, 1.3), s.Range(0.6, 1.3));
  }
  for (int i = 0; i < 4; ++i) {
    const qreal x = from + s.Range(2, width - 2), y = s.Range(0, kRoadPeriod);
    p.setBrush(i % 2 ? QColor(255, 250, 240) : QColor(255, 214, 60));
    p.drawEllipse(QPointF(x, y), 1.0, 1.0);
  }
}

// Concrete kerb blocks with joints every 12 or 13 rows (four blocks per 49 rows).
void PaintKerb(QPainter& p, int from, int to) {
  FillColumns(p, from, to, 0, kRoadPeriod, kKerb);
  for (int y : {0, 12, 24, 36}) FillColumns(p, from, to, y, 1, QColor(140, 140, 134));
}

// A tree crown from above: a shadow, then overlapping clumps shaded from the upper left.
void PaintTree(QPainter& p, QPointF centre, qreal radius, const QColor& leaf, std::uint32_t seed) {
  Scatter s(seed);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 50, 20, 70));
  p.drawEllipse(centre + QPointF(2.5, 3), radius, radius);
  struct Clump {
    QPointF at;
    qreal r;
  };
  Clump clumps[7];
  for (int i = 0; i < 6; ++i) {
    const qreal a = i * 60 + s.Range(-15, 15);
    const qreal d = radius * 0.52;
    clumps[i] = {centre + QPointF(d * qCos(qDegreesToRadians(a)), d * qSin(qDegreesToRadians(a))),
                 radius * s.Range(0.45, 0.55)};
  }
  clumps[6] = {centre, radius * 0.62};
  for (const Clump& c : clumps) {
    QRadialGradient shade(c.at - QPointF(c.r * 0.4, c.r * 0.45), c.r * 1.25);
    shade.setColorAt(0, leaf.lighter(135));
    shade.setColorAt(0.6, leaf);
    shade.setColorAt(1, leaf.darker(150));
    p.setBrush(shade);
    p.drawEllipse(c.at, c.r, c.r);
  }
}

// Cherry blossom: a pink crown dotted with white petals.
void PaintBlossomTree(QPainter& p, QPointF centre, qreal radius, std::uint32_t seed) {
  PaintTree(p, centre, radius, QColor(238, 150, 182), seed);
  Scatter s(seed + 7);
  p.setBrush(QColor(255, 240, 246));
  for (int i = 0; i < 14; ++i) {
    const qreal a = s.Range(0, 2 * std::numbers::pi), d = s.Range(0, radius * 0.85);
    p.drawEllipse(centre + QPointF(d * std::cos(a), d * std::sin(a)), 0.8, 0.8);
  }
}

void PaintVerges(QPainter& p, const RoadLayout& r) {
  PaintGrass(p, 0, r.leftGrassEnd, 11);
  PaintKerb(p, r.leftGrassEnd + 1, r.leftEdge - 1);
  PaintKerb(p, r.rightEdgeEnd + 1, r.rightGrass - 1);
  PaintGrass(p, r.rightGrass, r.width - 1, 23);
  // Two trees per side in each 49 rows, a green one and a cherry, staggered across the road.
  const qreal radius = 11.0;
  PaintTree(p, {r.treeLeftX, 10}, radius, QColor(58, 136, 58), 3);
  PaintBlossomTree(p, {r.treeLeftX, 35}, radius, 5);
  PaintBlossomTree(p, {r.treeRightX, 10 + r.treeOffset}, radius, 9);
  PaintTree(p, {r.treeRightX, 35 + r.treeOffset}, radius, QColor(50, 128, 62), 13);
}

void PaintMarkings(QPainter& p, const RoadLayout& r) {
  FillColumns(p, r.leftEdge, r.leftEdgeEnd, 0, kRoadPeriod, kLaneWhite);
  FillColumns(p, r.rightEdge, r.rightEdgeEnd, 0, kRoadPeriod, kLaneWhite);
  FillColumns(p, r.centre, r.centreEnd, 0, kRoadPeriod, kCentreYellow);
  for (const auto& d : r.dashes) FillColumns(p, d[0], d[1], 12, kDashLength, kLaneWhite);
}

QImage DrawRoad(const RoadLayout& r, int scale) {
  return RepeatRows(
      r.width, kRoadHeight, kRoadPeriod, kAsphalt,
      [&r](QPainter& p) {
        // The verges first: the crowns stay inside them, so the asphalt is never touched.
        p.save();
        p.setClipRect(QRect(0, -kRoadPeriod, r.leftEdge, 3 * kRoadPeriod));
        PaintVerges(p, r);
        p.setClipRect(QRect(r.rightEdgeEnd + 1, -kRoadPeriod, r.width - r.rightEdgeEnd - 1, 3 * kRoadPeriod));
        PaintVerges(p, r);
        p.restore();
        p.setRenderHint(QPainter::Antialiasing, false);
        PaintMarkings(p, r);
        p.setRenderHint(QPainter::Antialiasing, true);
      },
      scale);
}

}  // namespace

QImage DrawPracticeRoad(int scale) { return DrawRoad(kPractice, scale); }
QImage DrawGameRoad(int scale) { return DrawRoad(kGame, scale); }

}  // namespace vroomtap::pictures
