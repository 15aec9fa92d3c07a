// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows that stay on a small screen: a window is kept inside the available area of its
// screen (the screen less its panels and docks), and when it is taller than that area its
// keyboard guides are drawn smaller, down to their least size, until it fits.

#include <QPoint>
#include <QRect>

class QWidget;

namespace vroomtap {

// From now on, whenever window is shown or changes size: its keyboard guides take the
// height that lets the window's frame fit the area's height (their own height when there
// is room), and the frame is moved the least that puts it inside the area. Where the
// system places windows itself (Wayland) the move does nothing; the guides still fit.
void KeepInsideScreen(QWidget& window);

// Where a frame goes to lie inside area, moved the least; a frame wider or taller than the
// area keeps its left or top edge on the area's.
QPoint PlacedInside(const QRect& frame, const QRect& area);

// The height a guide of natural and least heights takes, now drawn at current, in a window
// whose frame is overflow pixels taller than the area (negative: that much room to spare).
int GuideHeightToFit(int current, int natural, int least, int overflow);

}  // namespace vroomtap
