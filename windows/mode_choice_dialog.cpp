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
  setFont(PGothicFont(kWindowTextPx));

  ui->titlePicture->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("title.png"))));

  SetLettering(ui->headingLabel, 24, QColor(0, 0, 255));
  ui->headingLabel->adjustSize();

  for (ClickablePanel* panel : {ui->lessonPanel, ui->practicePanel, ui->gamePanel}) {
    panel->setFont(PGothicFont(kLargePanelCaptionPx, true));
  }
  connect(ui->lessonPanel, &ClickablePanel::clicked, this, &ModeChoiceDialog::chooseLessonMode);
  connect(ui->practicePanel, &ClickablePanel::clicked, this, &ModeChoiceDialog::choosePracticeMode);
  connect(ui->gamePanel, &ClickablePanel::clicked, this, &ModeChoiceDialog::chooseGameMode);
}

ModeChoiceDialog::~ModeChoiceDialog() = default;

void ModeChoiceDialog::chooseLessonMode() { Choose(ui->lessonPanel, 1); }
void ModeChoiceDialog::choosePracticeMode() { Choose(ui->practicePanel, 2); }
void ModeChoiceDialog::chooseGameMode() { Choose(ui->gamePanel, 3); }

}  // namespace vroomtap
