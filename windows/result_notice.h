// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notice that closes every recorded practice run: how the run ended and, when it
// took ranking places, which ones.

#include <memory>

#include <QDialog>
#include <QString>
#include <QStringList>

namespace Ui {
class ResultNotice;
}

namespace vroomtap {

class ResultNotice : public QDialog {
  Q_OBJECT

 public:
  explicit ResultNotice(QWidget* owner = nullptr);
  ~ResultNotice() override;

  // endMessage on the first line; when ranked, rankInLine on the second and
  // "にランキング!!" on the third, otherwise the first line alone, lower in the panel.
  void SetRunEnd(const QString& endMessage, bool ranked, const QString& rankInLine);
  // What the run teaches, a line each, under the panel; the notice grows to hold them.
  void SetFeedback(const QStringList& lines);

  void acknowledge();  // OK

 private:
  std::unique_ptr<Ui::ResultNotice> ui;
  class QLabel* feedback_ = nullptr;
};

}  // namespace vroomtap
