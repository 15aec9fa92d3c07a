// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_loss.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

#include <QGuiApplication>
#include <QThread>
#include <QtGlobal>
#include <xcb/xcb.h>

namespace vroomtap {
namespace {

std::function<void()> endedOnLoss;
QtMessageHandler previousHandler = nullptr;
bool ending = false;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (previousHandler) {
    previousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
  // Qt warns once the connection is gone and exits right after: this is the last moment
  // the program's objects are all still there.
  if (type != QtWarningMsg || ending || !endedOnLoss || !qGuiApp) return;
  if (QThread::currentThread() != qGuiApp->thread() || !DisplayConnectionBroken()) return;
  ending = true;
  endedOnLoss();
  std::fflush(nullptr);
  ::_exit(0);
}

}  // namespace

bool DisplayConnectionBroken() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 && x11->connection() && xcb_connection_has_error(x11->connection()) != 0;
}

void EndWhenTheDisplayGoes(std::function<void()> ended) {
  endedOnLoss = std::move(ended);
  ending = false;
  previousHandler = qInstallMessageHandler(OnQtMessage);
}

void StopEndingWhenTheDisplayGoes() {
  qInstallMessageHandler(previousHandler);
  previousHandler = nullptr;
  endedOnLoss = nullptr;
}

}  // namespace vroomtap
