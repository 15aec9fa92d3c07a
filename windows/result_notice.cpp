// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/result_notice.h"

#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "ui_result_notice.h"

namespace vroomtap {

namespace {

// Builds the notice for the end of a run in stages. The constructor fixes the form's size and
// lettering, SetRunEnd fills the panel, and SetFeedback adds text below it and makes the window
// taller. Both setters should run before the notice is shown.
constexpr int kMessageTopRanked = 24;
constexpr int kMessageTopAlone = 56;

// The message lines keep the width of the form; only their height follows the font.
void FitHeight(QLabel* label) { label->resize(label->width(), label->fontMetrics().height()); }

}  // namespace

ResultNotice::ResultNotice(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::ResultNotice>()) {
  ui->setupUi(this);
  // setWindowFlags replaces the whole set, so Qt::Dialog is repeated; with CustomizeWindowHint the
  // title bar has just the parts listed.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(size());
  SetBackground(this, QColor(0, 128, 0));
  setFont(PGothicFont(kWindowTextPx));

  SetLettering(ui->endMessageLabel, 29, QColor(0, 0, 255));
  SetLettering(ui->rankInLabel, 21, QColor(255, 0, 0));
  SetLettering(ui->rankedLabel, 21, QColor(255, 0, 0));
  SetLettering(ui->okButton, 24, QColor(0, 0, 0));
  // Needs the font set above, since the height comes from its metrics.
  FitHeight(ui->endMessageLabel);
  FitHeight(ui->rankInLabel);
  ui->rankedLabel->adjustSize();
  connect(ui->okButton, &QPushButton::clicked, this, &ResultNotice::acknowledge);
}

ResultNotice::~ResultNotice() = default;

void ResultNotice::SetRunEnd(const QString& endMessage, bool ranked, const QString& rankInLine) {
  ui->rankInLabel->setText(ranked ? rankInLine : QString());
  ui->rankInLabel->setVisible(ranked);
  ui->rankedLabel->setVisible(ranked);
  // Alone, the message moves down into the middle of the panel.
  ui->endMessageLabel->move(ui->endMessageLabel->x(), ranked ? kMessageTopRanked : kMessageTopAlone);
  ui->endMessageLabel->setText(endMessage);
}

void ResultNotice::SetFeedback(const QStringList& lines) {
  // With no lines the layout stays as it is.
  if (lines.isEmpty()) return;
  // Made on first use and owned by the notice as its parent; later calls reuse it. A child created
  // before the notice is shown appears along with it.
  if (!feedback_) {
    feedback_ = new QLabel(this);
    feedback_->setObjectName(QStringLiteral("feedbackLabel"));
    feedback_->setTextFormat(Qt::PlainText);
    feedback_->setWordWrap(true);
    SetLettering(feedback_, 15, QColor(255, 255, 255));
  }
  const QRect panel = ui->messagePanel->geometry();
  feedback_->setText(lines.join(QLatin1Char('\n')));
  feedback_->setFixedWidth(panel.width());
  feedback_->setFixedHeight(feedback_->heightForWidth(panel.width()));
  feedback_->move(panel.x(), panel.bottom() + 8);
  // QRect::bottom() is the last row inside, y + height - 1. With the panel's bottom at 149 the
  // text starts at 157; 40 high, it ends at 196, the button goes to 204, and a button 30 high
  // makes the window 248. Measuring from the panel keeps repeated calls from adding up.
  const int buttonTop = feedback_->geometry().bottom() + 8;
  ui->okButton->move(ui->okButton->x(), buttonTop);
  setFixedSize(width(), buttonTop + ui->okButton->height() + 14);
}

void ResultNotice::acknowledge() { accept(); }

}  // namespace vroomtap
