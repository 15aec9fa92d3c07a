#pragma once
// The lesson asked for at every START in lesson mode. As with the mode choice, the only
// way out is a choice: no close box, and Escape does nothing.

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

  // Lessons 1 to 4; each closes the window with its lesson number as the result.
  void chooseVowelLesson();                // 1: あ・い・う・え・お
  void chooseIndexFingerLesson();          // 2: both index fingers
  void chooseMiddleAndRingFingerLesson();  // 3: both middle and ring fingers
  void chooseLittleFingerLesson();         // 4: both little fingers

 private:
  std::unique_ptr<Ui::LessonChoiceDialog> ui;
};

}  // namespace vroomtap
