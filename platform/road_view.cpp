#include "platform/road_view.h"

#include <QPainter>

namespace vroomtap {

// Not Qt::WA_OpaquePaintEvent, though the frame covers the whole box: Qt 6.4 drawing its
// own title bar on Wayland leaves such a widget unpainted, a hole in the window.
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
