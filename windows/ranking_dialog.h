#pragma once
// The three best points, typing speeds and accuracies, as rank.dat holds them when the
// window is made.

#include <memory>
#include <string>

#include <QDialog>

#include "records/record_table.h"

namespace Ui {
class RankingDialog;
}

namespace vroomtap {

class RankingDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads rows 0 to 13 of the record file at path into the window's own copy and shows
  // its ranking rows; a missing or short file shows 0 where nothing was read.
  explicit RankingDialog(QWidget* owner = nullptr, const std::string& path = kRecordFile);
  ~RankingDialog() override;

  void acknowledge();  // OK

 private:
  static constexpr int kRowsRead = 14;

  void ShowRankings();

  std::unique_ptr<Ui::RankingDialog> ui;
  RecordTable ranking_;
};

}  // namespace vroomtap
