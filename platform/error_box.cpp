#include "platform/error_box.h"

#include <exception>

#include <QMessageBox>

#include "platform/fonts.h"
#include "platform/modal_runner.h"

namespace vroomtap {
namespace {

ErrorReporter& CurrentReporter() {
  static ErrorReporter reporter;
  return reporter;
}

}  // namespace

VroomtapApplication::VroomtapApplication(int& argc, char** argv) : QApplication(argc, argv) {
  KeepBoldTypeBoldWhenScaled();
}

bool VroomtapApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowErrorBox(QStringLiteral("不明なエラーが発生しました。"));
  }
  return false;
}

void ShowErrorBox(const QString& message) {
  const ErrorReporter reporter = CurrentReporter();
  if (reporter) {
    reporter(message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                  QMessageBox::Ok);
  RunModal(box);
}

ErrorReporterGuard SetErrorReporter(ErrorReporter reporter) {
  return ErrorReporterGuard(CurrentReporter(), std::move(reporter));
}

}  // namespace vroomtap
