#pragma once
// A dialog whose only way out is a choice: a click on one of its panels. Escape and the
// window manager's close do nothing, since the program would not know what to do next.

#include <QDialog>

namespace vroomtap {

class ClickablePanel;

class ChoiceDialog : public QDialog {
 public:
  using QDialog::QDialog;

  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The chosen panel sinks in, as a pressed button would, and its number is the answer.
  void Choose(ClickablePanel* panel, int result);
};

}  // namespace vroomtap
