// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ヘルプ → かな表: the kana with what is typed for each, read-only, beside the practice:
// the romaji the table and settings accept, the keys of kana input, or an imported
// table's shortest spellings, as the input method in use has it. It follows every change
// of the settings while it is open.

#include <QDialog>

class QTextBrowser;

namespace vroomtap {

class Session;

class KanaChartWindow : public QDialog {
  Q_OBJECT

 public:
  KanaChartWindow(Session& session, QWidget* parent);

  // The chart from the session's settings now, brought to the front.
  void showChart();
  // The chart as the window shows it, for the tests.
  QString chartHtml() const;

 protected:
  void changeEvent(QEvent* event) override;  // a new language: the chart again

 private:
  void Fill();
  void WidenToTheChart(const QString& html);

  Session& session_;
  QTextBrowser* browser_;
};

}  // namespace vroomtap
