#include "windows/result_notice.h"

#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "ui_result_notice.h"

namespace vroomtap {

namespace {

constexpr int kMessageTopRanked = 24;
constexpr int kMessageTopAlone = 56;

// The message lines keep the width of the form; only their height follows the font.
void FitHeight(QLabel* label) { label->resize(label->width(), label->fontMetrics().height()); }

}  // namespace

ResultNotice::ResultNotice(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::ResultNotice>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(size());
  SetBackground(this, QColor(0, 128, 0));
  setFont(PGothicFont(12));

  SetLettering(ui->Label1, 29, QColor(0, 0, 255));
  SetLettering(ui->Label2, 21, QColor(255, 0, 0));
  SetLettering(ui->Label3, 21, QColor(255, 0, 0));
  SetLettering(ui->Button1, 24, QColor(0, 0, 0));
  FitHeight(ui->Label1);
  FitHeight(ui->Label2);
  ui->Label3->adjustSize();
  connect(ui->Button1, &QPushButton::clicked, this, &ResultNotice::Button1Click);
}

ResultNotice::~ResultNotice() = default;

void ResultNotice::SetRunEnd(const QString& endMessage, bool ranked, const QString& rankInLine) {
  ui->Label2->setText(ranked ? rankInLine : QString());
  ui->Label2->setVisible(ranked);
  ui->Label3->setVisible(ranked);
  // Alone, the message moves down into the middle of the panel.
  ui->Label1->move(ui->Label1->x(), ranked ? kMessageTopRanked : kMessageTopAlone);
  ui->Label1->setText(endMessage);
}

void ResultNotice::Button1Click() { accept(); }

}  // namespace vroomtap
