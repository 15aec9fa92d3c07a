#include "records/Form10U.h"

#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/modal_runner.h"
#include "ui_Form10U.h"

namespace vroomtap {

TForm10::TForm10(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::TForm10>()) {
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
  connect(ui->Button1, &QPushButton::clicked, this, &TForm10::Button1Click);
  connect(ui->Button2, &QPushButton::clicked, this, &TForm10::Button2Click);
}

TForm10::~TForm10() = default;

void TForm10::SetFirstLine(const QString& text) {
  ui->Label1->setText(text);
  ui->Label1->adjustSize();
}

void TForm10::Button1Click() { reject(); }
void TForm10::Button2Click() { accept(); }

bool ConfirmClear(QWidget* owner, const QString& firstLine) {
  TForm10 dialog(owner);
  dialog.SetFirstLine(firstLine);
  return RunModal(dialog) == QDialog::Accepted;
}

}  // namespace vroomtap
