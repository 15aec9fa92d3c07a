// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's name and version; closed with its close box.

#include <memory>

#include <QDialog>

namespace Ui {
class AboutDialog;
}

namespace vroomtap {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* owner = nullptr);
  ~AboutDialog() override;

 private:
  std::unique_ptr<Ui::AboutDialog> ui;
};

}  // namespace vroomtap
