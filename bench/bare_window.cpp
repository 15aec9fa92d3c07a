// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench/startup-memory.sh: the least a Japanese Qt Widgets program does to
// put a window of the practice window's size on screen, with the same probe: a label of
// Japanese text in the program's face, so the fonts, their cache and the shaping it needs
// are counted on both sides.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "platform/fonts.h"
#include "platform/startup_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vroomtap::InstallStartupProbe(app);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  auto* label = new QLabel(QStringLiteral("日本語のタイピング練習　ローマ字で入力します"));
  label->setFont(vroomtap::PGothicFont(vroomtap::kWindowTextPx));
  window.setCentralWidget(label);
  window.resize(740, 440);  // the practice window's size, as its .ui gives it
  window.show();
  return app.exec();
}
