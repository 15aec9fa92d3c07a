// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ヘルプ → かな表: the kana with what is typed for each, read-only, beside the practice. It
// shows the romaji table, the other-spellings setting and the ん setting in use when it
// opens, and again whenever it is opened anew.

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

  Session& session_;
  QTextBrowser* browser_;
};

}  // namespace vroomtap
