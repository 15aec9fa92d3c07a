#include "windows/mode_choice_dialog.h"

#include "platform/clickable_panel.h"
#include "platform/bitmap_resources.h"
#include "platform/fonts.h"
#include "ui_mode_choice_dialog.h"

namespace vroomtap {

ModeChoiceDialog::ModeChoiceDialog(QWidget* owner) : ChoiceDialog(owner), ui(std::make_unique<Ui::ModeChoiceDialog>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(size());
  setFont(PGothicFont(12));

  ui->Image1->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("title.png"))));

  ui->Label1->setFont(PGothicFont(24, true));
  QPalette blue = ui->Label1->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  ui->Label1->setPalette(blue);
  ui->Label1->adjustSize();

  for (ClickablePanel* panel : {ui->Panel3, ui->Panel4, ui->Panel5}) {
    panel->setFont(PGothicFont(24, true));
  }
  connect(ui->Panel3, &ClickablePanel::clicked, this, &ModeChoiceDialog::Panel3Click);
  connect(ui->Panel4, &ClickablePanel::clicked, this, &ModeChoiceDialog::Panel4Click);
  connect(ui->Panel5, &ClickablePanel::clicked, this, &ModeChoiceDialog::Panel5Click);
}

ModeChoiceDialog::~ModeChoiceDialog() = default;

void ModeChoiceDialog::Panel3Click() { Choose(ui->Panel3, 1); }
void ModeChoiceDialog::Panel4Click() { Choose(ui->Panel4, 2); }
void ModeChoiceDialog::Panel5Click() { Choose(ui->Panel5, 3); }

}  // namespace vroomtap
