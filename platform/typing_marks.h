// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marks laid over the text of the labels beneath them, where the typing has come: what is
// typed fades into the paper, what is being typed is lit and underlined. One widget over
// a whole panel, so the labels keep their plain text and their own way of showing it.

#include <vector>

#include <QColor>
#include <QRect>
#include <QWidget>

class QLabel;

namespace vroomtap {

struct TypingMarkRect {
  QRect rect;    // in the panel's coordinates
  bool current;  // being typed; otherwise typed
  bool operator==(const TypingMarkRect&) const = default;
};

class TypingMarks : public QWidget {
 public:
  // Covers parent, over its children made so far; clicks go through to them. paper is
  // the colour the text stands on.
  TypingMarks(QWidget& parent, QColor paper);

  void SetMarks(std::vector<TypingMarkRect> marks);  // repaints only when they changed
  const std::vector<TypingMarkRect>& marks() const { return marks_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor paper_;
  std::vector<TypingMarkRect> marks_;
};

// Where characters [from, from + count) of label's text stand, in the coordinates of the
// label's parent: as the label lays out its text in its font, on one line. Empty for no
// characters.
QRect CharacterRect(const QLabel& label, int from, int count);

}  // namespace vroomtap
