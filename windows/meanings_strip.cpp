// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/meanings_strip.h"

#include <string>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

#include "core/shift_jis_text.h"
#include "platform/fonts.h"
#include "practice/practice_view.h"
#include "session/item_meanings.h"
#include "windows/content_strip.h"

namespace vroomtap {

namespace {
// Two lines of glosses at 1×: a long sentence's words wrap rather than run off.
constexpr int kLines = 2;
// In pixels, not points, so the text keeps its size whatever the screen's resolution setting.
constexpr int kPixelSize = 14;
}  // namespace

// Brings the menu item and the strip into line with the setting and the glossary. If the glossary
// can't be used, the item is greyed, unchecked and carries the reason, even when the setting wants
// meanings.
void MeaningsStrip::Follow(QAction& menuItem, ItemMeanings& meanings, bool wanted, const LabelView& item) {
  std::string problem;
  const bool available = meanings.Available(problem);
  const bool on = available && wanted;
  if (!wanted) meanings.Release();
  const QString title = QCoreApplication::translate("PracticeWindow", "意味を表示(&M)");
  menuItem.setText(available ? title : title + QStringLiteral("  (") + QString::fromStdString(problem) + ')');
  menuItem.setEnabled(available);
  menuItem.setChecked(on);
  // The caption is Shift-JIS and is looked up as UTF-8. A hidden item is looked up as empty text,
  // so its words are not given away by their meanings.
  const std::string text = on && item.visible ? ShiftJisToUtf8(item.caption) : std::string();
  Show(on, on ? QString::fromStdString(MeaningsLine(meanings.Of(text))) : QString());
}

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
    // The height is fixed so that a change of text never moves the window's edge: with a line
    // spacing of 17 it is 17 * 2 + 8 = 42 pixels, 4 of them the margins. The font must already be
    // set, as it is measured here.
    label_->setFixedSize(strip.itemAt(0)->widget()->width(), QFontMetrics(label_->font()).lineSpacing() * kLines + 8);
    strip.insertWidget(1, label_);  // right under the item, above the keyboard guide
  }
  if (label_->text() != text) label_->setText(text);
  // The window is fitted only when the strip appears or goes, not at each new text. A label just
  // made still counts as hidden, so the first turning on comes through here too.
  if (label_->isVisibleTo(&window_) != on) {
    label_->setVisible(on);
    FitContentStrip(window_);
  }
}

}  // namespace vroomtap
