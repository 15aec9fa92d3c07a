#include "windows/lesson_choice_dialog.h"

#include "platform/clickable_panel.h"
#include "platform/fonts.h"
#include "ui_lesson_choice_dialog.h"

namespace vroomtap {

LessonChoiceDialog::LessonChoiceDialog(QWidget* owner) : ChoiceDialog(owner), ui(std::make_unique<Ui::LessonChoiceDialog>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(size());
  setFont(PGothicFont(kWindowTextPx));
  SetBackground(this, QColor(0, 128, 128));

  SetLettering(ui->headingLabel, 21, QColor(0, 0, 255));
  QFont italic = ui->headingLabel->font();
  italic.setItalic(true);
  ui->headingLabel->setFont(italic);
  ui->headingLabel->adjustSize();

  for (ClickablePanel* panel : {ui->vowelLessonPanel, ui->indexFingerLessonPanel,
                                ui->middleAndRingFingerLessonPanel, ui->littleFingerLessonPanel}) {
    panel->setFont(PGothicFont(kPanelCaptionPx, true));
  }
  connect(ui->vowelLessonPanel, &ClickablePanel::clicked, this, &LessonChoiceDialog::chooseVowelLesson);
  connect(ui->indexFingerLessonPanel, &ClickablePanel::clicked, this,
          &LessonChoiceDialog::chooseIndexFingerLesson);
  connect(ui->middleAndRingFingerLessonPanel, &ClickablePanel::clicked, this,
          &LessonChoiceDialog::chooseMiddleAndRingFingerLesson);
  connect(ui->littleFingerLessonPanel, &ClickablePanel::clicked, this,
          &LessonChoiceDialog::chooseLittleFingerLesson);
}

LessonChoiceDialog::~LessonChoiceDialog() = default;

void LessonChoiceDialog::chooseVowelLesson() { Choose(ui->vowelLessonPanel, 1); }
void LessonChoiceDialog::chooseIndexFingerLesson() { Choose(ui->indexFingerLessonPanel, 2); }
void LessonChoiceDialog::chooseMiddleAndRingFingerLesson() {
  Choose(ui->middleAndRingFingerLessonPanel, 3);
}
void LessonChoiceDialog::chooseLittleFingerLesson() { Choose(ui->littleFingerLessonPanel, 4); }

}  // namespace vroomtap
