// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every modal dialog of the program is shown through RunModal, so a test can answer a
// dialog without a nested event loop.

#include <functional>

#include "platform/stand_in_guard.h"

class QDialog;

namespace vroomtap {

using ModalAnswerer = std::function<int(QDialog&)>;

// Shows the dialog modally and returns its result, keeping it in front as below. With an
// answerer installed, the answerer gets the dialog as the window made and filled it, and
// its answer becomes the dialog's result; no event loop runs and the dialog is never shown.
int RunModal(QDialog& dialog);

// For as long as it lives: a window that the modal dialog blocks, once activated (a
// click on it, on a desktop that lets it rise over the dialog), hands the activation on
// to the dialog, so the dialog comes to the front rather than hiding behind a window that
// takes no key.
class [[nodiscard]] ModalDialogInFront {
 public:
  explicit ModalDialogInFront(QDialog& dialog);
  ~ModalDialogInFront();
  ModalDialogInFront(const ModalDialogInFront&) = delete;
  ModalDialogInFront& operator=(const ModalDialogInFront&) = delete;

 private:
  QObject* watcher_;
};

// Puts an answerer in place until the guard goes; the previous one comes back then.
using ModalAnswererGuard = StandInGuard<ModalAnswerer>;

ModalAnswererGuard SetModalAnswerer(ModalAnswerer answerer);

}  // namespace vroomtap
