// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bringing one of the program's windows to the front when the user asked for it from
// elsewhere (started the program again), not by clicking it.

class QWidget;

namespace vroomtap {

// Shows the window if minimised, raises it and gives it the keyboard. On X11 the request
// is made at the server's current time: Qt's own carries the time of the last X event the
// program had, older than the focus the user has given other programs since, and the
// server (or the window manager's focus-stealing guard) would ignore it.
void BringWindowToTheFront(QWidget* window);

}  // namespace vroomtap
