// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three best points, typing speeds and accuracies of the record table, as they are
// when the window is made.

#include <memory>

#include <QDialog>

#include "records/record_table.h"

namespace Ui {
class RankingDialog;
}

namespace vroomtap {

class RankingDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows the ranking rows of records.
  explicit RankingDialog(const RecordTable& records, QWidget* owner = nullptr);
  ~RankingDialog() override;

  void acknowledge();  // OK

 private:
  void ShowRankings();

  std::unique_ptr<Ui::RankingDialog> ui;
  RecordTable ranking_;
};

}  // namespace vroomtap
