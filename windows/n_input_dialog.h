// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice of how ん is typed. OK is the way out; the window has no title-bar
// buttons, and should the window manager close it anyway (or Escape be pressed) the
// result is 0, which changes nothing.

#include <memory>

#include <QDialog>

#include "core/n_setting.h"

namespace Ui {
class NInputDialog;
}

namespace vroomtap {

class NInputDialog : public QDialog {
  Q_OBJECT

 public:
  // Opens on the first option, "いつでも　ｎ　二回押し".
  explicit NInputDialog(QWidget* owner = nullptr);
  ~NInputDialog() override;

  // Selects the option the setting stands for: the second for TableEntryBeforeVowel, else
  // the first.
  void PreselectNSpelling(NSpelling nSpelling);

  // OK: result 1 for the first option, 2 for the second.
  void acceptChoice();

 private:
  std::unique_ptr<Ui::NInputDialog> ui;
};

}  // namespace vroomtap
