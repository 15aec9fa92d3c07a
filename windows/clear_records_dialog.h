// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question asked before part of the records is cleared. "キャンセル" comes first and
// holds the focus, so Enter or Space pressed at once keeps the records.

#include <memory>

#include <QDialog>
#include <QString>

namespace Ui {
class ClearRecordsDialog;
}

namespace vroomtap {

class ClearRecordsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ClearRecordsDialog(QWidget* owner = nullptr);
  ~ClearRecordsDialog() override;

  // The first line, e.g. "ランキングをクリアします"; the second always asks
  // "よろしいですか？".
  void SetFirstLine(const QString& text);

  void keepRecords();    // キャンセル: result QDialog::Rejected
  void allowClearing();  // OK: result QDialog::Accepted

 private:
  std::unique_ptr<Ui::ClearRecordsDialog> ui;
};

// Asks with firstLine and returns true only when the user pressed OK; キャンセル, the
// close box and Escape all answer false.
bool ConfirmClear(QWidget* owner, const QString& firstLine);

}  // namespace vroomtap
