// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up measurement: with VROOMTAP_STARTUP_PROBE set, the first time each top-level
// window is painted the program writes "shown <unix time in µs> <window title>" to
// stderr, so bench/startup-memory.sh can time process start to first picture. Nothing
// happens without the variable.

class QApplication;

namespace vroomtap {

void InstallStartupProbe(QApplication& app);

}  // namespace vroomtap
