#include "platform/modal_runner.h"

#include <QDialog>

namespace vroomtap {
namespace {

// Process-wide on purpose: the windows reach RunModal from deep inside their handlers.
ModalAnswerer& CurrentModalAnswerer() {
  static ModalAnswerer answerer;
  return answerer;
}

}  // namespace

int RunModal(QDialog& dialog) {
  // Copied, so an answerer that installs another one for a nested dialog stays alive.
  const ModalAnswerer answerer = CurrentModalAnswerer();
  if (!answerer) return dialog.exec();
  const int result = answerer(dialog);
  dialog.setResult(result);
  return result;
}

ModalAnswererGuard SetModalAnswerer(ModalAnswerer answerer) {
  return ModalAnswererGuard(CurrentModalAnswerer(), std::move(answerer));
}

}  // namespace vroomtap
