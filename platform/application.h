// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: an error that escapes an event handler is shown in the
// standard error box and the message loop goes on.

#include <QApplication>

namespace vroomtap {

class VroomtapApplication : public QApplication {
  Q_OBJECT

 public:
  VroomtapApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vroomtap
