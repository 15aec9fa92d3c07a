// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ranking_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "core/number_format.h"
#include "platform/figure_label.h"
#include "platform/fonts.h"
#include "ui_ranking_dialog.h"

namespace vroomtap {
namespace {

// Shows the ranking rows of a record table in a fixed-size window. The constructor copies the
// table, styles the form's labels and calls ShowRankings once, so later changes to the caller's
// table don't appear. ShowRankings then fills a grid of three columns by three places, fitting
// each figure to the room its column leaves.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

}  // namespace

RankingDialog::RankingDialog(const RecordTable& records, QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::RankingDialog>()), ranking_(records) {
  ui->setupUi(this);
  // Taken after setupUi, so the size that gets locked is the form's own.
  setFixedSize(size());
  SetBackground(this, QColor(0, 128, 0));
  setFont(PGothicFont(kWindowTextPx));

  for (QLabel* heading :
       {ui->pointsHeading, ui->speedHeading, ui->accuracyHeading, ui->pointsUnit, ui->speedUnit, ui->accuracyUnit}) {
    SetLettering(heading, 19, kRed);
    SetBackground(heading, kWhite);
    // The size hint depends on the font, so this must follow SetLettering.
    heading->adjustSize();
  }
  for (QLabel* place : {ui->pointsRank1Caption, ui->speedRank1Caption, ui->accuracyRank1Caption, ui->pointsRank2Caption,
                        ui->speedRank2Caption, ui->accuracyRank2Caption, ui->pointsRank3Caption, ui->speedRank3Caption,
                        ui->accuracyRank3Caption}) {
    SetLettering(place, 16, kBlue);
    SetBackground(place, kWhite);
    place->adjustSize();
  }
  for (QLabel* value :
       {ui->pointsRank1Label, ui->pointsRank2Label, ui->pointsRank3Label, ui->speedRank1Label, ui->speedRank2Label,
        ui->speedRank3Label, ui->accuracyRank1Label, ui->accuracyRank2Label, ui->accuracyRank3Label}) {
    // No adjustSize here: these labels get their text and fit in ShowRankings.
    SetLettering(value, 19, kYellow);
  }
  SetLettering(ui->okButton, 24, QColor(0, 0, 0));
  connect(ui->okButton, &QPushButton::clicked, this, &RankingDialog::acknowledge);

  ShowRankings();
}

// Defined here, where Ui::RankingDialog is complete; the header only declares it, and unique_ptr
// can't delete an incomplete type.
RankingDialog::~RankingDialog() = default;

void RankingDialog::ShowRankings() {
  // clang-format off
  QLabel* const values[kColumnCount][3] = {
      {ui->pointsRank1Label, ui->pointsRank2Label, ui->pointsRank3Label},
      {ui->speedRank1Label, ui->speedRank2Label, ui->speedRank3Label},
      {ui->accuracyRank1Label, ui->accuracyRank2Label, ui->accuracyRank3Label},
  };
  // clang-format on
  // A value may use the room up to the next column's place captions; the last column
  // keeps the first column's margin from the window's edge.
  const int rightEdges[kColumnCount] = {ui->speedRank1Caption->x(), ui->accuracyRank1Caption->x(),
                                        width() - ui->pointsRank1Caption->x()};
  for (int column = 0; column < kColumnCount; ++column) {
    for (int place = 0; place < 3; ++place) {
      // The table keeps the whole value; the list shows it rounded, as the results panel does.
      const float value = ranking_.At(column, kFirstRankRow + place);
      QLabel& label = *values[column][place];
      label.setText(QString::fromStdString(column == kAccuracyColumn ? FormatPercentage(value) : FormatFigure(value)));
      // The room is the column's right edge less the label's left: an edge at 150 and a label at
      // 60 leave 90 pixels. x() counts from the parent widget, so captions and values must share
      // one parent.
      FitFigure(label, rightEdges[column] - label.x());
    }
  }
}

void RankingDialog::acknowledge() { accept(); }

}  // namespace vroomtap
