#include "platform/road_view.h"

#include <QPainter>

#include <cstdlib>

namespace vroomtap {

RoadView::RoadView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the frame covers the whole box
}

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

QTimer* MakeWindowTimer(QObject* owner, const char* name, int intervalMs, Qt::TimerType type) {
  auto* timer = new QTimer(owner);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setTimerType(type);
  timer->setInterval(intervalMs);
  return timer;
}

bool TickLogOn() {
  const char* value = std::getenv("VROOMTAP_TICK_LOG");
  return value && *value && *value != '0';
}

}  // namespace vroomtap
