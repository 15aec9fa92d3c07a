// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/clear_records_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/modal_runner.h"
#include "ui_clear_records_dialog.h"

namespace vroomtap {

// Puts a yes-or-no question in a window of fixed size and turns the answer into a bool.
// ConfirmClear sets the first line before it runs the dialog modally, then compares the result
// with Accepted, which only allowClearing produces here.
ClearRecordsDialog::ClearRecordsDialog(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::ClearRecordsDialog>()) {
  ui->setupUi(this);
  // setupUi gives the window its size, so it has to come before the size is frozen.
  setFixedSize(size());
  SetBackground(this, QColor(0, 128, 128));
  setFont(PGothicFont(kWindowTextPx));

  const QColor yellow(255, 255, 0);
  SetLettering(ui->whatIsClearedLabel, 21, yellow);
  SetLettering(ui->areYouSureLabel, 21, yellow);
  ui->areYouSureLabel->adjustSize();
  SetLettering(ui->keepRecordsButton, 13, QColor(0, 0, 0));
  SetLettering(ui->clearRecordsButton, 15, QColor(0, 0, 0));
  // キャンセル holds the focus when the window opens, whatever order the buttons were
  // made in; being focused also makes it the button Enter presses.
  ui->keepRecordsButton->setFocus();
  connect(ui->keepRecordsButton, &QPushButton::clicked, this, &ClearRecordsDialog::keepRecords);
  connect(ui->clearRecordsButton, &QPushButton::clicked, this, &ClearRecordsDialog::allowClearing);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
ClearRecordsDialog::~ClearRecordsDialog() = default;

void ClearRecordsDialog::SetFirstLine(const QString& text) {
  ui->whatIsClearedLabel->setText(text);
  // setText alone may leave the label at its old width, which would cut a longer line.
  ui->whatIsClearedLabel->adjustSize();
}

void ClearRecordsDialog::keepRecords() { reject(); }
void ClearRecordsDialog::allowClearing() { accept(); }

bool ConfirmClear(QWidget* owner, const QString& firstLine) {
  ClearRecordsDialog dialog(owner);
  dialog.SetFirstLine(firstLine);
  return RunModal(dialog) == QDialog::Accepted;
}

}  // namespace vroomtap
