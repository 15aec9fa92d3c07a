// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures, the countdown's fonts and the windows need an application; a headless
// widget application serves every benchmark, whichever runs first.

#include <QApplication>

namespace vroomtap {

inline void EnsureBenchApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "vroomtap-bench";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

}  // namespace vroomtap
