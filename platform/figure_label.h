// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A figure shown whole in its place. A label holding a figure reaches from its left edge
// across the room it has; a figure too wide for that room in the label's own type is set
// in smaller type until it fits. A figure is never cut: cut, it reads as another number.

class QFont;
class QLabel;
class QString;

namespace vroomtap {

// Fits the label's text into `room` pixels from its left edge. The rules have already
// rounded the figure (FormatFigure); smaller type is only for what rounding cannot
// shorten, such as a six-digit speed.
void FitFigure(QLabel& label, int room);

// The largest pixel size from largest down to smallest at which text in font fits room
// pixels; smallest when none does.
int LargestFittingPixelSize(QFont font, const QString& text, int room, int largest, int smallest);

}  // namespace vroomtap
