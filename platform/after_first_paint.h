// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that can wait until a window is on screen: the start-up shows the mode choice
// first and prepares the practice window behind it while the user reads it.

#include <functional>

class QObject;
class QWidget;

namespace vroomtap {

// Runs work once, from the event loop, after window has been painted for the first time
// (so after what it shows has gone to the screen). Nothing runs if the window goes
// unpainted (a dialog a test answers) or context is gone by then.
void AfterFirstPaint(QWidget& window, QObject* context, std::function<void()> work);

}  // namespace vroomtap
