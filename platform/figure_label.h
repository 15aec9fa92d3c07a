#pragma once
// A figure shown whole in its place. A label holding a figure reaches from its left edge
// across the room it has; a figure too wide for that room in the label's own type is set
// in smaller type until it fits. A figure is never cut: cut, it reads as another number.

class QLabel;

namespace vroomtap {

// Fits the label's text into `room` pixels from its left edge. The rules have already
// rounded the figure (FormatFigure); smaller type is only for what rounding cannot
// shorten, such as a six-digit speed.
void FitFigure(QLabel& label, int room);

}  // namespace vroomtap
