// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "platform/keyboard_view.h"

namespace vroomtap {
namespace {

constexpr const char* kKeeperName = "vroomtapScreenKeeper";

// Lives on the window, as its child, and refits it on the events that change its size.
class ScreenKeeper : public QObject {
 public:
  explicit ScreenKeeper(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QLatin1String(kKeeperName));
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    switch (event->type()) {
      case QEvent::Show:
        Place();  // before the window is mapped, where the system lets it be placed
        // The guides once the window is laid out at its size, and the window placed again
        // as the window manager has framed it.
        FitLater();
        break;
      case QEvent::Resize: FitLater(); break;
      default: break;
    }
    return false;
  }

 private:
  void FitLater() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
      pending_ = false;
      Fit();
    });
  }

  void Fit() {
    if (fitting_ || !window_.isVisible() || !window_.screen()) return;
    fitting_ = true;
    FitGuides(window_.screen()->availableGeometry());
    Place();
    fitting_ = false;
  }

  void Place() {
    if (!window_.screen()) return;
    const QRect frame = window_.frameGeometry();
    const QPoint placed = PlacedInside(frame, window_.screen()->availableGeometry());
    if (placed != frame.topLeft()) window_.move(placed);
  }

  void FitGuides(const QRect& area) {
    int overflow = window_.frameGeometry().height() - area.height();
    for (KeyboardView* guide : window_.findChildren<KeyboardView*>()) {
      if (!guide->isVisibleTo(&window_) || guide->window() != &window_) continue;
      const int current = guide->height();
      const int height =
          GuideHeightToFit(current, guide->sizeHint().height(), guide->minimumSizeHint().height(), overflow);
      if (height == current) continue;
      // The window follows once its layout has heard of it, and is placed again then.
      guide->setFixedHeight(height);
      overflow -= current - height;
    }
  }

  QWidget& window_;
  bool fitting_ = false;
  bool pending_ = false;
};

}  // namespace

void KeepInsideScreen(QWidget& window) {
  if (!window.findChild<QObject*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly)) new ScreenKeeper(window);
}

QPoint PlacedInside(const QRect& frame, const QRect& area) {
  const auto axis = [](int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
  };
  return {axis(frame.x(), frame.width(), area.x(), area.width()),
          axis(frame.y(), frame.height(), area.y(), area.height())};
}

int GuideHeightToFit(int current, int natural, int least, int overflow) {
  return std::clamp(current - overflow, std::min(least, natural), natural);
}

}  // namespace vroomtap
