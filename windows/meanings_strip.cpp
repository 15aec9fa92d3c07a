#include "windows/meanings_strip.h"

#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

#include "platform/fonts.h"
#include "windows/content_strip.h"

namespace vroomtap {

namespace {
// Two lines of glosses at 1×: a long sentence's words wrap rather than run off.
constexpr int kLines = 2;
constexpr int kPixelSize = 14;
}  // namespace

void MeaningsStrip::Show(bool on, const QString& text) {
  if (!label_) {
    if (!on) return;
    QVBoxLayout& strip = ContentStrip(window_);
    label_ = new QLabel(strip.parentWidget());
    label_->setObjectName(QStringLiteral("meaningsLabel"));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setFont(PGothicFont(kPixelSize));
    label_->setContentsMargins(16, 2, 16, 2);
    label_->setStyleSheet(QStringLiteral("background: #fffff0; color: #202060;"));
    label_->setFixedSize(strip.itemAt(0)->widget()->width(), QFontMetrics(label_->font()).lineSpacing() * kLines + 8);
    strip.insertWidget(1, label_);  // right under the item, above the keyboard guide
  }
  if (label_->text() != text) label_->setText(text);
  if (label_->isVisibleTo(&window_) != on) {
    label_->setVisible(on);
    FitContentStrip(window_);
  }
}

}  // namespace vroomtap
