/*
 * Dresses the dialog laid out by the generated form: a teal background, an icon and four yellow
 * labels.
 */
#include "practice/Form11U.h"

#include <QLabel>

#include "platform/bitmap_resources.h"
#include "platform/fonts.h"
#include "ui_Form11U.h"

namespace vroomtap {
namespace {

// Only the text colour of the label's own palette changes. The size is adjusted last because it
// depends on the font.
void Letter(QLabel* label, int pixelSize, bool bold) {
  label->setFont(PGothicFont(pixelSize, bold));
  QPalette yellow = label->palette();
  yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
  label->setPalette(yellow);
  label->adjustSize();
}

}  // namespace

TForm11::TForm11(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::TForm11>()) {
  ui->setupUi(this);
  QPalette teal = palette();
  teal.setColor(QPalette::Window, QColor(0, 128, 128));
  setPalette(teal);
  setAutoFillBackground(true);
  setFont(PGothicFont(12));

  ui->Image1->setPixmap(QPixmap::fromImage(LoadBitmapResource(QStringLiteral("icon/vroomtap32.png"))));
  Letter(ui->Label1, 27, true);
  Letter(ui->Label2, 16, true);
  Letter(ui->Label3, 21, true);
  Letter(ui->Label4, 16, false);
}

// Defined here because unique_ptr needs the complete Ui::TForm11 to delete it, and the header only
// declares that class.
TForm11::~TForm11() = default;

}  // namespace vroomtap
