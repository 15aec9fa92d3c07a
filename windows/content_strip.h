// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strips some windows show under their own content (the next-key guide, the meanings
// line) share one column: the content stays at its top, where it always was.

class QMainWindow;
class QVBoxLayout;

namespace vroomtap {

// The column of window, made the first time it is asked for with the central widget in
// its first place.
QVBoxLayout& ContentStrip(QMainWindow& window);

// The window takes the size of what it shows now, not when the layouts next get round to it.
void FitContentStrip(QMainWindow& window);

}  // namespace vroomtap
