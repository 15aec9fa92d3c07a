// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "platform/modal_runner.h"

namespace vroomtap {
namespace {

// Hands an error message to the reporter in place, or shows it in a modal box when there is none;
// sender and guard share one reporter, a static made on first use.
ErrorReporter& CurrentReporter() {
  static ErrorReporter reporter;
  return reporter;
}

}  // namespace

void ShowErrorBox(const QString& message) {
  // A copy, so a reporter that gets replaced during its own call stays alive until it returns.
  const ErrorReporter reporter = CurrentReporter();
  if (reporter) {
    reporter(message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message, QMessageBox::Ok);
  RunModal(box);
}

ErrorReporterGuard SetErrorReporter(ErrorReporter reporter) {
  return ErrorReporterGuard(CurrentReporter(), std::move(reporter));
}

}  // namespace vroomtap
