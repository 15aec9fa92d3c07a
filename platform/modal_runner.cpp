// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/modal_runner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace vroomtap {
namespace {

bool IsWithin(const QWidget* widget, const QWidget* ancestor) {
  for (; widget; widget = widget->parentWidget()) {
    if (widget == ancestor) return true;
  }
  return false;
}

// Whether dialog, shown modally, blocks window: an application-modal dialog blocks every
// window but its own; a window-modal one the windows it was opened over.
bool Blocks(const QDialog& dialog, const QWidget& window) {
  if (!dialog.isVisible() || IsWithin(&window, &dialog)) return false;
  switch (dialog.windowModality()) {
    case Qt::ApplicationModal: return true;
    case Qt::WindowModal: return dialog.parentWidget() && IsWithin(dialog.parentWidget(), &window);
    case Qt::NonModal: break;
  }
  return false;
}

// Watches the application's windows while the dialog is open.
class ActivationWatcher : public QObject {
 public:
  explicit ActivationWatcher(QDialog& dialog) : dialog_(&dialog) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType() || !dialog_) return false;
    const auto* window = static_cast<QWidget*>(watched);
    // The innermost of nested dialogs is the one to show; the outer ones are blocked too.
    if (window->isWindow() && QApplication::activeModalWidget() == dialog_ && Blocks(*dialog_, *window)) {
      // After the activation in hand is done with, not inside it.
      QTimer::singleShot(0, dialog_, [dialog = dialog_] {
        dialog->raise();
        dialog->activateWindow();
      });
    }
    return false;
  }

 private:
  QPointer<QDialog> dialog_;
};

// Process-wide on purpose: the windows reach RunModal from deep inside their handlers.
ModalAnswerer& CurrentModalAnswerer() {
  static ModalAnswerer answerer;
  return answerer;
}

}  // namespace

int RunModal(QDialog& dialog) {
  // Copied, so an answerer that installs another one for a nested dialog stays alive.
  const ModalAnswerer answerer = CurrentModalAnswerer();
  if (!answerer) {
    const ModalDialogInFront inFront(dialog);
    return dialog.exec();
  }
  const int result = answerer(dialog);
  dialog.setResult(result);
  return result;
}

ModalDialogInFront::ModalDialogInFront(QDialog& dialog) : watcher_(new ActivationWatcher(dialog)) {}

ModalDialogInFront::~ModalDialogInFront() { delete watcher_; }

ModalAnswererGuard SetModalAnswerer(ModalAnswerer answerer) {
  return ModalAnswererGuard(CurrentModalAnswerer(), std::move(answerer));
}

}  // namespace vroomtap
