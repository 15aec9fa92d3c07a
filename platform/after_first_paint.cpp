// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/after_first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vroomtap {
namespace {

// Belongs to the window, so it goes with a window that is never painted.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& window, QObject* context, std::function<void()> work)
      : QObject(&window), window_(window), context_(context), work_(std::move(work)) {
    qApp->installEventFilter(this);
  }
  ~FirstPaintWatch() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_ && work_) {
      qApp->removeEventFilter(this);
      // Not in the middle of the paint: once the event loop is back, after the flush.
      if (context_) QTimer::singleShot(0, context_.data(), std::move(work_));
      work_ = nullptr;
    }
    return false;
  }

 private:
  QWidget& window_;
  QPointer<QObject> context_;
  std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, QObject* context, std::function<void()> work) {
  new FirstPaintWatch(window, context, std::move(work));
}

}  // namespace vroomtap
