// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/typing_marks.h"

#include <algorithm>
#include <utility>

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace vroomtap {

namespace {

// The kana being typed: a warm light behind them and a line under them, plain at 1x and 2x.
constexpr QColor kCurrentLight(255, 196, 0, 80);
constexpr QColor kCurrentLine(214, 72, 0);
constexpr int kTypedFade = 150;  // of 255: how far typed text fades into the paper

}  // namespace

TypingMarks::TypingMarks(QWidget& parent, QColor paper) : QWidget(&parent), paper_(paper) {
  setObjectName(QStringLiteral("typingMarks"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Without a background of its own the widget lets the labels beneath show through.
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(parent.rect());
  raise();
  // A child added to a parent already on screen stays hidden until it is shown.
  show();
}

void TypingMarks::SetMarks(std::vector<TypingMarkRect> marks) {
  if (marks == marks_) return;
  marks_ = std::move(marks);
  update();
}

void TypingMarks::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QColor fade = paper_;
  fade.setAlpha(kTypedFade);
  for (const TypingMarkRect& mark : marks_) {
    if (!mark.current) {
      painter.fillRect(mark.rect, fade);
      continue;
    }
    painter.fillRect(mark.rect, kCurrentLight);
    // A mark 48 pixels high gets a 4-pixel line; one of 20 would get 1, so the minimum of 2
    // applies.
    const int thickness = std::max(2, mark.rect.height() / 12);
    // QRect's bottom() is the last row inside, hence the + 1: with top 0, height 48 and thickness
    // 4 the line fills rows 44 to 47.
    painter.fillRect(QRect(mark.rect.left(), mark.rect.bottom() - thickness + 1, mark.rect.width(), thickness),
                     kCurrentLine);
  }
}

QRect CharacterRect(const QLabel& label, int from, int count) {
  const QString text = label.text();
  if (count <= 0 || from < 0 || from >= text.size()) return {};
  const QFontMetrics metrics(label.font());
  const QRect contents = label.contentsRect();
  int left = contents.left();
  // Room left beside the text: centring moves it by half of this, right alignment by all of it,
  // and otherwise it starts at the left edge.
  const int slack = contents.width() - metrics.horizontalAdvance(text);
  if (label.alignment() & Qt::AlignHCenter) left += slack / 2;
  if (label.alignment() & Qt::AlignRight) left += slack;
  left += metrics.horizontalAdvance(text.left(from));
  // mid stops at the end of the text, so a count that runs past it is cut short.
  const int width = metrics.horizontalAdvance(text.mid(from, count));
  const int top = contents.top() + (contents.height() - metrics.height()) / 2;
  return {label.x() + left, label.y() + top, width, metrics.height()};
}

}  // namespace vroomtap
