#include "windows/clear_records_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/modal_runner.h"
#include "ui_clear_records_dialog.h"

namespace vroomtap {

ClearRecordsDialog::ClearRecordsDialog(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::ClearRecordsDialog>()) {
  ui->setupUi(this);
  setFixedSize(size());
  SetBackground(this, QColor(0, 128, 128));
  setFont(PGothicFont(12));

  const QColor yellow(255, 255, 0);
  SetLettering(ui->Label1, 21, yellow);
  SetLettering(ui->Label2, 21, yellow);
  ui->Label2->adjustSize();
  SetLettering(ui->Button1, 13, QColor(0, 0, 0));
  SetLettering(ui->Button2, 15, QColor(0, 0, 0));
  // キャンセル holds the focus when the window opens, whatever order the buttons were
  // made in; being focused also makes it the button Enter presses.
  ui->Button1->setFocus();
  connect(ui->Button1, &QPushButton::clicked, this, &ClearRecordsDialog::Button1Click);
  connect(ui->Button2, &QPushButton::clicked, this, &ClearRecordsDialog::Button2Click);
}

ClearRecordsDialog::~ClearRecordsDialog() = default;

void ClearRecordsDialog::SetFirstLine(const QString& text) {
  ui->Label1->setText(text);
  ui->Label1->adjustSize();
}

void ClearRecordsDialog::Button1Click() { reject(); }
void ClearRecordsDialog::Button2Click() { accept(); }

bool ConfirmClear(QWidget* owner, const QString& firstLine) {
  ClearRecordsDialog dialog(owner);
  dialog.SetFirstLine(firstLine);
  return RunModal(dialog) == QDialog::Accepted;
}

}  // namespace vroomtap
