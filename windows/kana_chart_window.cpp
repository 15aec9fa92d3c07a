// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/kana_chart_window.h"

#include <cmath>

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/kana_chart.h"
#include "platform/fonts.h"
#include "session/session.h"

namespace vroomtap {

namespace {

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The kana large, the table's own spelling under it in bold, the other spellings smaller
// beside each other below that.
QString CellHtml(const KanaChartCell& cell) {
  if (cell.hiragana.empty()) return QStringLiteral("<td></td>");
  QString others;
  for (size_t i = 1; i < cell.spellings.size(); ++i)
    others += (i > 1 ? QStringLiteral(" ") : QString()) + Escaped(cell.spellings[i]);
  // A cell's text stays on one line (white-space: nowrap): Shift+［ア］ is one key.
  const QString first = cell.spellings.empty() ? QString() : Escaped(cell.spellings.front());
  return QStringLiteral(
             "<td align=\"center\" style=\"padding: 3px 6px; white-space: nowrap;\"><span style=\"font-size: 22px;\">%1</span>"
             " <span style=\"font-size: 16px; color: #555;\">%2</span><br>"
             "<span style=\"font-size: 16px; color: #0030a0;\"><b>%3</b></span><br>"
             "<span style=\"font-size: 12px; color: #506070;\">%4</span></td>")
      .arg(Escaped(cell.hiragana), cell.katakana == cell.hiragana ? QString() : Escaped(cell.katakana), first, others);
}

}  // namespace

KanaChartWindow::KanaChartWindow(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("kanaChartWindow"));
  browser_->setObjectName(QStringLiteral("kanaChartBrowser"));
  browser_->setFont(PGothicFont(14));
  browser_->setReadOnly(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(600, 720);
  Fill();
  // Another input method, romaji table or keyboard chosen while the chart is open.
  connect(&session_, &Session::settingChanged, this, &KanaChartWindow::Fill);
}

void KanaChartWindow::showChart() {
  Fill();
  show();
  raise();
  activateWindow();
}

QString KanaChartWindow::chartHtml() const { return browser_->toHtml(); }

void KanaChartWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Fill();
  QDialog::changeEvent(event);
}

void KanaChartWindow::Fill() {
  setWindowTitle(QCoreApplication::translate("KanaChart", "かな表"));
  const KanaKeyTable& table = session_.romajiTexts();
  const bool flexible = session_.settings().flexibleRomaji;
  const InputMethod method = session_.inputMethod();
  const bool jisKeys = session_.keyboardLayout() == KeyboardKind::Jis;
  std::vector<KanaChartSection> chart;
  std::vector<std::string> typingRules;
  switch (method) {
    case InputMethod::Kana:
      chart = KanaInputChart(jisKeys);
      typingRules = KanaInputChartRules(jisKeys);
      break;
    case InputMethod::ImportedTable: {
      const KeyRules rules = session_.KeyRulesFor(method, session_.nSpelling(), flexible);
      chart = ImportedTableChart(rules);
      typingRules = ImportedTableChartRules(rules);
      break;
    }
    case InputMethod::Romaji:
      chart = KanaChart(table, flexible);
      typingRules = KanaChartRules(table, flexible, session_.nSpelling());
      break;
  }
  QString html;
  for (const KanaChartSection& section : chart) {
    html += QStringLiteral("<h3>%1</h3><table cellspacing=\"2\">")
                .arg(QCoreApplication::translate("KanaChart", section.title).toHtmlEscaped());
    for (const auto& row : section.rows) {
      html += QStringLiteral("<tr>");
      for (const KanaChartCell& cell : row) html += CellHtml(cell);
      html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
  }
  html +=
      QStringLiteral("<h3>%1</h3><ul>").arg(QCoreApplication::translate("KanaChart", "打ち方のきまり").toHtmlEscaped());
  for (const std::string& rule : typingRules) {
    html += QStringLiteral("<li style=\"font-size: 15px;\">%1</li>").arg(Escaped(rule));
  }
  html += QStringLiteral("</ul>");
  const int scroll = browser_->verticalScrollBar() ? browser_->verticalScrollBar()->value() : 0;
  browser_->setHtml(html);
  WidenToTheChart(html);
  if (browser_->verticalScrollBar()) browser_->verticalScrollBar()->setValue(scroll);
}

// A cell's keys stay on one line, so a row of kana-input keys may be wider than the
// window: it grows to show the widest row whole, as far as the screen lets it. The chart
// is laid out apart at the window's width, since the browser lays out only once shown.
void KanaChartWindow::WidenToTheChart(const QString& html) {
  const int chrome = 2 * browser_->frameWidth() + browser_->verticalScrollBar()->sizeHint().width();
  QTextDocument probe;
  probe.setDefaultFont(browser_->font());
  probe.setDocumentMargin(browser_->document()->documentMargin());
  probe.setHtml(html);
  probe.setTextWidth(width() - chrome);
  const int wanted = static_cast<int>(std::ceil(probe.size().width())) + chrome;
  const QScreen* screen = this->screen();
  const int room = screen ? screen->availableGeometry().width() : wanted;
  if (wanted > width()) resize(std::min(wanted, room), height());
}

}  // namespace vroomtap
