#pragma once
// The application object: an error that escapes an event handler is shown in the
// standard error box and the message loop goes on.

#include <functional>

#include <QApplication>
#include <QString>

#include "platform/stand_in_guard.h"

namespace vroomtap {

class VroomtapApplication : public QApplication {
  Q_OBJECT

 public:
  VroomtapApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows message in the standard error box: a critical message box titled with the
// application's display name, through RunModal. A reporter put in place by a test
// receives the message instead.
void ShowErrorBox(const QString& message);

using ErrorReporter = std::function<void(const QString&)>;

using ErrorReporterGuard = StandInGuard<ErrorReporter>;

ErrorReporterGuard SetErrorReporter(ErrorReporter reporter);

}  // namespace vroomtap
