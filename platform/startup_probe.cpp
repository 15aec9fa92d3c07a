// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/startup_probe.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace vroomtap {

namespace {

class StartupProbe : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Runs before the event reaches its widget, so the line is written just ahead of the painting
  // itself. Returning false lets every event go on as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      QWidget* window = widget->window();
      // Visibility is tested first, so painting a window that is not shown does not use up its one
      // report. A child's paint counts for its window.
      if (window->isVisible() && seen_.insert(window).second) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(stderr, "shown %lld %s\n",
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                     window->windowTitle().toUtf8().constData());
        std::fflush(stderr);
      }
    }
    return false;
  }

 private:
  std::set<const QWidget*> seen_;
};

}  // namespace

void InstallStartupProbe(QApplication& app) {
  const char* probe = std::getenv("VROOMTAP_STARTUP_PROBE");
  // Unset, empty or starting with 0 all mean off, and then no filter is installed.
  if (!probe || !*probe || *probe == '0') return;
  app.installEventFilter(new StartupProbe(&app));
}

}  // namespace vroomtap
