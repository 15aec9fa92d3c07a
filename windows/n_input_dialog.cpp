// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/n_input_dialog.h"

#include <QPushButton>

#include "core/n_setting.h"
#include "platform/fonts.h"
#include "ui_n_input_dialog.h"

namespace vroomtap {

// The window flags leave out the close button and the system menu, so OK is the visible way out.
// The window font is set before the single widgets get their own lettering, and the labels are
// fitted to their text only after that.
NInputDialog::NInputDialog(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::NInputDialog>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(size());
  SetBackground(this, QColor(0, 128, 128));
  setFont(PGothicFont(kWindowTextPx));

  SetBackground(ui->optionsBox, QColor(0, 128, 0));

  const QColor yellow(255, 255, 0);
  SetLettering(ui->headingLabel, 24, QColor(0, 0, 255));
  SetLettering(ui->alwaysDoubleNOption, 21, yellow);
  SetLettering(ui->doubleNBeforeVowelOption, 19, yellow);
  SetLettering(ui->singleNBeforeConsonantNote, 19, yellow);
  SetLettering(ui->okButton, 24, QColor(0, 0, 0));
  ui->headingLabel->adjustSize();
  ui->singleNBeforeConsonantNote->adjustSize();
  connect(ui->okButton, &QPushButton::clicked, this, &NInputDialog::acceptChoice);
}

NInputDialog::~NInputDialog() = default;

void NInputDialog::PreselectNSpelling(NSpelling nSpelling) {
  // The two options are exclusive: checking one clears the other.
  (NDialogChoice(nSpelling) == 2 ? ui->doubleNBeforeVowelOption : ui->alwaysDoubleNOption)->setChecked(true);
}

// The results are 1 and 2 because QDialog's own reject gives 0, which must stay distinct from both
// options.
void NInputDialog::acceptChoice() { done(ui->alwaysDoubleNOption->isChecked() ? 1 : 2); }

}  // namespace vroomtap
