#include "windows/n_input_dialog.h"

#include <QPushButton>

#include "core/n_setting.h"
#include "platform/fonts.h"
#include "ui_n_input_dialog.h"

namespace vroomtap {

NInputDialog::NInputDialog(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::NInputDialog>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(size());
  SetBackground(this, QColor(0, 128, 128));
  setFont(PGothicFont(12));

  QPalette green = ui->GroupBox1->palette();
  green.setColor(QPalette::Window, QColor(0, 128, 0));
  ui->GroupBox1->setPalette(green);

  const QColor yellow(255, 255, 0);
  SetLettering(ui->Label1, 24, QColor(0, 0, 255));
  SetLettering(ui->RadioButton1, 21, yellow);
  SetLettering(ui->RadioButton2, 19, yellow);
  SetLettering(ui->Label2, 19, yellow);
  SetLettering(ui->Button1, 24, QColor(0, 0, 0));
  ui->Label1->adjustSize();
  ui->Label2->adjustSize();
  connect(ui->Button1, &QPushButton::clicked, this, &NInputDialog::Button1Click);
}

NInputDialog::~NInputDialog() = default;

void NInputDialog::PreselectNMode(int nMode) {
  // The two options are exclusive: checking one clears the other.
  (NDialogChoice(nMode) == 2 ? ui->RadioButton2 : ui->RadioButton1)->setChecked(true);
}

void NInputDialog::Button1Click() { done(ui->RadioButton1->isChecked() ? 1 : 2); }

}  // namespace vroomtap
