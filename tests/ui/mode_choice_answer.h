// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the start-up mode choice with a mode, and every other modal dialog with 0, for as
// long as the guard lives: a window test that starts a practice window in that mode.

#include <QDialog>

#include "platform/modal_runner.h"
#include "practice/practice_settings.h"
#include "windows/mode_choice_dialog.h"

namespace vroomtap::testing {

inline ModalAnswererGuard AnswerModeChoice(PlayMode mode) {
  return SetModalAnswerer(
      [mode](QDialog& dialog) { return qobject_cast<ModeChoiceDialog*>(&dialog) ? static_cast<int>(mode) : 0; });
}

}  // namespace vroomtap::testing
