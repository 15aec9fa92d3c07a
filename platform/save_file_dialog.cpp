// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save_file_dialog.h"

#include <QFileDialog>

namespace vroomtap {
namespace {

// Process-wide on purpose, like the modal runner's answerer: a command deep in a window
// asks, and a test answers.
SaveFileAnswerer& CurrentSaveFileAnswerer() {
  static SaveFileAnswerer answerer;
  return answerer;
}

}  // namespace

QString AskSaveFileName(QWidget* parent, const SaveFileQuestion& question) {
  const SaveFileAnswerer answerer = CurrentSaveFileAnswerer();
  if (answerer) return answerer(question);
  return QFileDialog::getSaveFileName(parent, question.caption, question.suggestedPath, question.filter);
}

SaveFileAnswererGuard SetSaveFileAnswerer(SaveFileAnswerer answerer) {
  return SaveFileAnswererGuard(CurrentSaveFileAnswerer(), std::move(answerer));
}

}  // namespace vroomtap
