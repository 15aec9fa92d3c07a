// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file dialog that asks where to save, through one function a test can answer
// without a real dialog, as RunModal does for the program's own dialogs.

#include <functional>

#include <QString>

class QWidget;

#include "platform/stand_in_guard.h"

namespace vroomtap {

struct SaveFileQuestion {
  QString caption;
  QString suggestedPath;
  QString filter;  // "CSV (*.csv)"
};

using SaveFileAnswerer = std::function<QString(const SaveFileQuestion&)>;

// The chosen path, or empty when the user cancelled. With an answerer in place, its
// answer, and no dialog is shown.
QString AskSaveFileName(QWidget* parent, const SaveFileQuestion& question);

using SaveFileAnswererGuard = StandInGuard<SaveFileAnswerer>;

SaveFileAnswererGuard SetSaveFileAnswerer(SaveFileAnswerer answerer);

}  // namespace vroomtap
