// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <exception>

#include <QString>

#include "platform/error_box.h"
#include "platform/fonts.h"
#include "platform/paste_guard.h"

namespace vroomtap {

// Sets up bold type and clipboard pastes once at construction, then catches exceptions that escape
// an event's handling and shows them in an error box.
VroomtapApplication::VroomtapApplication(int& argc, char** argv) : QApplication(argc, argv) {
  KeepBoldTypeBoldWhenScaled();
  GuardPastesFromEmptyClipboard(*this);
}

bool VroomtapApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowErrorBox(QCoreApplication::translate("Application", "不明なエラーが発生しました。"));
  }
  // Reached only after an exception: the event counts as not handled.
  return false;
}

}  // namespace vroomtap
