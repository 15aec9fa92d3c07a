// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/road_view.h"

#include <QPainter>

namespace vroomtap {

// Not Qt::WA_OpaquePaintEvent, though the frame covers the whole box: under GNOME on
// Wayland, with Qt 6.4 drawing the title bar, such widgets were seen left unpainted, holes
// in the window. Painting the background under the frame costs little.
RoadView::RoadView(QWidget* parent) : QWidget(parent) {}

void RoadView::paintEvent(QPaintEvent*) {
  if (onPaint) onPaint();
  QPainter painter(this);
  if (frame_ && !frame_->isNull()) {
    // The frame comes at the pictures' scale; on a screen of another ratio (1.5, say) it
    // is resampled, and smoothly rather than by dropping rows.
    if (frame_->devicePixelRatio() != devicePixelRatio()) {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter.drawImage(0, 0, *frame_);
  } else {
    painter.fillRect(rect(), Qt::black);
  }
}

}  // namespace vroomtap
