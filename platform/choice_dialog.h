// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog that asks for one of a few choices, each a panel: a click on a panel chooses
// it, and so does the keyboard (the choices take the focus in turn with Tab or the
// arrows, Return, Enter or Space chooses the one with the focus, and a choice's digit
// chooses it, by its place on the number row too, as ChoiceDigitOf takes it). Closing
// the dialog, by its close box or Escape, answers kClosed.

#include <utility>
#include <vector>

#include <QDialog>

namespace vroomtap {

class ClickablePanel;

class ChoiceDialog : public QDialog {
 public:
  // The answer of a dialog closed without a choice; every choice answers 1 or more.
  static constexpr int kClosed = QDialog::Rejected;

  using QDialog::QDialog;

 protected:
  // Makes panel a choice answering number (1-9, its digit); the first one added has the
  // focus when the dialog opens.
  void AddChoice(ClickablePanel* panel, int number);
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The chosen panel sinks in, as a pressed button would, and its number is the answer.
  void Choose(ClickablePanel* panel, int number);
  void MoveFocus(int step);

  std::vector<std::pair<ClickablePanel*, int>> choices_;
};

}  // namespace vroomtap
