#pragma once
// The program's name and version; closed with its close box.

#include <memory>

#include <QDialog>

namespace Ui {
class TForm11;
}

namespace vroomtap {

class TForm11 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm11(QWidget* owner = nullptr);
  ~TForm11() override;

 private:
  std::unique_ptr<Ui::TForm11> ui;
};

}  // namespace vroomtap
