#include "windows/about_dialog.h"

#include <QLabel>

#include "platform/bitmap_resources.h"
#include "platform/fonts.h"
#include "ui_about_dialog.h"

namespace vroomtap {
namespace {

void Letter(QLabel* label, int pixelSize, bool bold) {
  label->setFont(PGothicFont(pixelSize, bold));
  QPalette yellow = label->palette();
  yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
  label->setPalette(yellow);
  label->adjustSize();
}

}  // namespace

AboutDialog::AboutDialog(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::AboutDialog>()) {
  ui->setupUi(this);
  QPalette teal = palette();
  teal.setColor(QPalette::Window, QColor(0, 128, 128));
  setPalette(teal);
  setAutoFillBackground(true);
  setFont(PGothicFont(12));

  ui->programIcon->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("icon/vroomtap32.png"))));
  Letter(ui->nameLabel, 27, true);
  Letter(ui->versionLabel, 16, true);
  Letter(ui->teamLabel, 21, true);
  Letter(ui->descriptionLabel, 16, false);
}

AboutDialog::~AboutDialog() = default;

}  // namespace vroomtap
