#include "windows/ranking_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "core/number_format.h"
#include "platform/fonts.h"
#include "ui_ranking_dialog.h"

namespace vroomtap {
namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

void Letter(QWidget* widget, int pixelSize, QColor colour) {
  SetLettering(widget, pixelSize, colour);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, kWhite);  // only the headings fill their background
  widget->setPalette(palette);
}

}  // namespace

RankingDialog::RankingDialog(QWidget* owner, const std::string& path)
    : QDialog(owner), ui(std::make_unique<Ui::RankingDialog>()) {
  ui->setupUi(this);
  setFixedSize(size());
  SetBackground(this, QColor(0, 128, 0));
  setFont(PGothicFont(12));

  for (QLabel* heading : {ui->Label1, ui->Label2, ui->Label3, ui->Label22, ui->Label23, ui->Label24}) {
    Letter(heading, 19, kRed);
    heading->adjustSize();
  }
  for (QLabel* place : {ui->Label4, ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label9,
                        ui->Label10, ui->Label11, ui->Label12}) {
    Letter(place, 16, kBlue);
    place->adjustSize();
  }
  // The value labels keep the size the form gives them: a long number is cut off.
  for (QLabel* value : {ui->Label13, ui->Label14, ui->Label15, ui->Label16, ui->Label17,
                        ui->Label18, ui->Label19, ui->Label20, ui->Label21}) {
    Letter(value, 19, kYellow);
  }
  Letter(ui->Button1, 24, QColor(0, 0, 0));
  connect(ui->Button1, &QPushButton::clicked, this, &RankingDialog::Button1Click);

  LoadRecordFile(ranking_, kRowsRead, path);
  ShowRankings();
}

RankingDialog::~RankingDialog() = default;

void RankingDialog::ShowRankings() {
  QLabel* const values[kColumnCount][3] = {
      {ui->Label13, ui->Label14, ui->Label15},
      {ui->Label16, ui->Label17, ui->Label18},
      {ui->Label19, ui->Label20, ui->Label21},
  };
  for (int column = 0; column < kColumnCount; ++column) {
    for (int place = 0; place < 3; ++place) {
      const float value = ranking_.At(column, kFirstRankRow + place);
      values[column][place]->setText(QString::fromStdString(FormatNumber(value)));
    }
  }
}

void RankingDialog::Button1Click() { accept(); }

}  // namespace vroomtap
