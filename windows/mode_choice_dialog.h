#pragma once
// The play mode asked for at start-up: lessons, comprehensive practice or the game.
// There is no way out but a choice, so the window has no close box and ignores Escape.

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

  // The choices; each closes the window with its play mode as the result:
  // 1 lessons, 2 comprehensive practice, 3 the game.
  void chooseLessonMode();
  void choosePracticeMode();
  void chooseGameMode();

 private:
  std::unique_ptr<Ui::ModeChoiceDialog> ui;
};

}  // namespace vroomtap
