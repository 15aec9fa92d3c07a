// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/mode_choice_dialog.h"

#include "platform/clickable_panel.h"
#include "platform/bitmap_resources.h"
#include "platform/fonts.h"
#include "ui_mode_choice_dialog.h"

namespace vroomtap {

// Lays out the form, adds the title picture and gives each panel the number the dialog returns for
// it. The numbers are the dialog's answer to its caller, so a panel may be moved on the form but
// must keep its number.
ModeChoiceDialog::ModeChoiceDialog(QWidget* owner) : ChoiceDialog(owner), ui(std::make_unique<Ui::ModeChoiceDialog>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(size());
  setFont(PGothicFont(kWindowTextPx));

  ui->titlePicture->setPixmap(QPixmap::fromImage(LoadTitlePicture()));

  SetLettering(ui->headingLabel, 24, QColor(0, 0, 255));
  // The label was sized by the form for another font, so it is fitted again after its lettering is
  // set.
  ui->headingLabel->adjustSize();

  for (ClickablePanel* panel : {ui->lessonPanel, ui->practicePanel, ui->gamePanel}) {
    panel->setFont(PGothicFont(kLargePanelCaptionPx, true));
  }
  AddChoice(ui->lessonPanel, 1);
  AddChoice(ui->practicePanel, 2);
  AddChoice(ui->gamePanel, 3);
}

ModeChoiceDialog::~ModeChoiceDialog() = default;

}  // namespace vroomtap
