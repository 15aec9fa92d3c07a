// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' timers: made off, with a control name the tests find them by, and started
// by the rules.

#include <QTimer>

namespace vroomtap {

// A window timer with its control name, off until the rules start it.
QTimer* MakeWindowTimer(QObject* owner, const char* name, int intervalMs, Qt::TimerType type = Qt::CoarseTimer);

}  // namespace vroomtap
