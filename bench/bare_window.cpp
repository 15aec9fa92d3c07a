// The yardstick of bench/startup-memory.sh: the least a Qt Widgets program does to put a
// window of the practice window's size on screen, with the same probe.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "platform/startup_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vroomtap::InstallStartupProbe(app);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.setCentralWidget(new QLabel(QStringLiteral("bare Qt window")));
  window.resize(473, 420);
  window.show();
  return app.exec();
}
