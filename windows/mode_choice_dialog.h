// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play mode asked for at start-up: lessons, comprehensive practice or the game.
// Closing it (its close box, Escape) answers kClosed: the user leaves the program.

#include <memory>

#include "platform/choice_dialog.h"

namespace Ui {
class ModeChoiceDialog;
}

namespace vroomtap {

class ModeChoiceDialog : public ChoiceDialog {
  Q_OBJECT

 public:
  explicit ModeChoiceDialog(QWidget* owner = nullptr);
  ~ModeChoiceDialog() override;

  // The choices answer their play mode: 1 lessons, 2 comprehensive practice, 3 the game.

 private:
  std::unique_ptr<Ui::ModeChoiceDialog> ui;
};

}  // namespace vroomtap
