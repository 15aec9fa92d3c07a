#include "windows/lesson_choice_dialog.h"

#include "platform/clickable_panel.h"
#include "platform/fonts.h"
#include "ui_lesson_choice_dialog.h"

namespace vroomtap {

LessonChoiceDialog::LessonChoiceDialog(QWidget* owner) : ChoiceDialog(owner), ui(std::make_unique<Ui::LessonChoiceDialog>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(size());
  setFont(PGothicFont(12));
  QPalette teal = palette();
  teal.setColor(QPalette::Window, QColor(0, 128, 128));
  setPalette(teal);
  setAutoFillBackground(true);

  QFont heading = PGothicFont(21, true);
  heading.setItalic(true);
  ui->Label1->setFont(heading);
  QPalette blue = ui->Label1->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  ui->Label1->setPalette(blue);
  ui->Label1->adjustSize();

  for (ClickablePanel* panel : {ui->Panel2, ui->Panel3, ui->Panel4, ui->Panel5}) {
    panel->setFont(PGothicFont(16, true));
  }
  connect(ui->Panel2, &ClickablePanel::clicked, this, &LessonChoiceDialog::Panel2Click);
  connect(ui->Panel3, &ClickablePanel::clicked, this, &LessonChoiceDialog::Panel3Click);
  connect(ui->Panel4, &ClickablePanel::clicked, this, &LessonChoiceDialog::Panel4Click);
  connect(ui->Panel5, &ClickablePanel::clicked, this, &LessonChoiceDialog::Panel5Click);
}

LessonChoiceDialog::~LessonChoiceDialog() = default;

void LessonChoiceDialog::Panel2Click() { Choose(ui->Panel2, 1); }
void LessonChoiceDialog::Panel3Click() { Choose(ui->Panel3, 2); }
void LessonChoiceDialog::Panel4Click() { Choose(ui->Panel4, 3); }
void LessonChoiceDialog::Panel5Click() { Choose(ui->Panel5, 4); }

}  // namespace vroomtap
