#include "platform/modal_runner.h"

#include <QDialog>

namespace vroomtap {
namespace {

// Process-wide on purpose: the windows reach RunModal from deep inside their handlers.
ModalAnswerer& CurrentAnswerer() {
  static ModalAnswerer answerer;
  return answerer;
}

}  // namespace

int RunModal(QDialog& dialog) {
  // Copied, so an answerer that installs another one for a nested dialog stays alive.
  const ModalAnswerer answerer = CurrentAnswerer();
  if (!answerer) return dialog.exec();
  const int result = answerer(dialog);
  dialog.setResult(result);
  return result;
}

ModalAnswererGuard::~ModalAnswererGuard() { CurrentAnswerer() = std::move(previous_); }

ModalAnswererGuard SetModalAnswerer(ModalAnswerer answerer) {
  ModalAnswerer previous = std::move(CurrentAnswerer());
  CurrentAnswerer() = std::move(answerer);
  return ModalAnswererGuard(std::move(previous));
}

}  // namespace vroomtap
