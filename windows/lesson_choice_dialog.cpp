// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/lesson_choice_dialog.h"

#include "platform/clickable_panel.h"
#include "platform/fonts.h"
#include "ui_lesson_choice_dialog.h"

namespace vroomtap {

// Sets up the form, then the lettering, then ties each panel to the number the dialog answers
// with. The flags are set while the dialog is still hidden, because changing them on a visible
// window hides it.
LessonChoiceDialog::LessonChoiceDialog(QWidget* owner)
    : ChoiceDialog(owner), ui(std::make_unique<Ui::LessonChoiceDialog>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // Fixes the size the form was laid out with, so the user can't resize the dialog.
  setFixedSize(size());
  setFont(PGothicFont(kWindowTextPx));
  SetBackground(this, QColor(0, 128, 128));

  SetLettering(ui->headingLabel, 21, QColor(0, 0, 255));
  // The italic font starts from the heading's font after SetLettering, so it keeps that size;
  // adjustSize comes last because the slant can change the width the text needs.
  QFont italic = ui->headingLabel->font();
  italic.setItalic(true);
  ui->headingLabel->setFont(italic);
  ui->headingLabel->adjustSize();

  for (ClickablePanel* panel : {ui->vowelLessonPanel, ui->indexFingerLessonPanel, ui->middleAndRingFingerLessonPanel,
                                ui->littleFingerLessonPanel}) {
    panel->setFont(PGothicFont(kPanelCaptionPx, true));
  }
  AddChoice(ui->vowelLessonPanel, 1);
  AddChoice(ui->indexFingerLessonPanel, 2);
  AddChoice(ui->middleAndRingFingerLessonPanel, 3);
  AddChoice(ui->littleFingerLessonPanel, 4);
}

LessonChoiceDialog::~LessonChoiceDialog() = default;

}  // namespace vroomtap
