// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_timer.h"

#include <QString>

namespace vroomtap {

// Builds a configured but unstarted timer; the owner, as its QObject parent, deletes it, so
// callers need not.
QTimer* MakeWindowTimer(QObject* owner, const char* name, int intervalMs, Qt::TimerType type) {
  auto* timer = new QTimer(owner);
  timer->setObjectName(QString::fromLatin1(name));
  timer->setTimerType(type);
  timer->setInterval(intervalMs);
  return timer;
}

}  // namespace vroomtap
