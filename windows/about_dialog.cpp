// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/about_dialog.h"

#include <QLabel>

#include "platform/bitmap_resources.h"
#include "platform/fonts.h"
#include "ui_about_dialog.h"

namespace vroomtap {

// Fills the generated form in code: background, font, icon and version text first, then the size,
// weight and yellow lettering of four labels, taken from one small table.
AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::AboutDialog>()) {
  ui->setupUi(this);
  SetBackground(this, QColor(0, 128, 128));
  setFont(PGothicFont(kWindowTextPx));

  ui->programIcon->setPixmap(QPixmap::fromImage(LoadProgramIcon(32)));
  ui->versionLabel->setText(VersionText());
  // clang-format off
  const struct {
    QLabel* label;
    int pixelSize;
    QFont::Weight weight;
  } lines[] = {
      {ui->nameLabel, 27, QFont::Bold},
      {ui->versionLabel, 16, QFont::Bold},
      {ui->teamLabel, 21, QFont::Bold},
      {ui->descriptionLabel, 16, QFont::Normal},
  };
  // clang-format on
  for (const auto& line : lines) {
    SetLettering(line.label, line.pixelSize, QColor(255, 255, 0), line.weight);
    // Fits the label to the text and font it has now, so the version text must be set before this
    // loop.
    line.label->adjustSize();
  }
}

// Defined here, where Ui::AboutDialog is a complete type, as the unique_ptr needs to delete it.
AboutDialog::~AboutDialog() = default;

}  // namespace vroomtap
