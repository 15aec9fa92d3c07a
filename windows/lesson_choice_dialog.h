// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson asked for at every START in lesson mode. Closing it (its close box, Escape)
// answers kClosed: no run starts.

#include <memory>

#include "platform/choice_dialog.h"

namespace Ui {
class LessonChoiceDialog;
}

namespace vroomtap {

class LessonChoiceDialog : public ChoiceDialog {
  Q_OBJECT

 public:
  explicit LessonChoiceDialog(QWidget* owner = nullptr);
  ~LessonChoiceDialog() override;

  // The choices answer their lesson: 1 あ・い・う・え・お, 2 both index fingers, 3 both
  // middle and ring fingers, 4 both little fingers.

 private:
  std::unique_ptr<Ui::LessonChoiceDialog> ui;
};

}  // namespace vroomtap
