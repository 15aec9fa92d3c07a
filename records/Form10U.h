#pragma once
// The question asked before part of the records is cleared. "キャンセル" comes first and
// holds the focus, so Enter or Space pressed at once keeps the records.

#include <memory>

#include <QDialog>
#include <QString>

namespace Ui {
class TForm10;
}

namespace vroomtap {

class TForm10 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm10(QWidget* owner = nullptr);
  ~TForm10() override;

  // The first line, e.g. "ランキングをクリアします"; the second always asks
  // "よろしいですか？".
  void SetFirstLine(const QString& text);

  void Button1Click();  // キャンセル: result QDialog::Rejected
  void Button2Click();  // OK: result QDialog::Accepted

 private:
  std::unique_ptr<Ui::TForm10> ui;
};

// Asks with firstLine and returns true only when the user pressed OK; キャンセル, the
// close box and Escape all answer false.
bool ConfirmClear(QWidget* owner, const QString& firstLine);

}  // namespace vroomtap
