#pragma once
// Whether a figure shows whole: its text, in the label's own font, fits the label, and the
// label does not run under the next control on its line (or past its panel's edge).

#include <algorithm>

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "platform/clickable_panel.h"

namespace vroomtap {

// From the label's left edge to the next control on its right that shares its line, or
// to the inside of the panel that holds it.
inline int RoomOf(const QLabel& label) {
  const QWidget& parent = *label.parentWidget();
  int right = parent.width();
  if (auto* panel = qobject_cast<const ClickablePanel*>(&parent)) right = panel->interiorRect().right() + 1;
  for (const QWidget* sibling : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QRect g = sibling->geometry();
    const bool sameLine = g.top() <= label.geometry().bottom() && g.bottom() >= label.y();
    if (sibling != &label && !sibling->isHidden() && sameLine && g.left() > label.x()) {
      right = std::min(right, g.left());
    }
  }
  return right - label.x();
}

inline void ExpectFigureFits(const QLabel& label) {
  const int advance = QFontMetrics(label.font()).horizontalAdvance(label.text());
  const QString what = label.objectName() + QStringLiteral(" \"") + label.text() + QStringLiteral("\"");
  EXPECT_LE(advance, label.width()) << what.toStdString();
  EXPECT_LE(label.width(), RoomOf(label)) << what.toStdString();
}

}  // namespace vroomtap
