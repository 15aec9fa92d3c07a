// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a figure shows whole: its text, in the label's own font, fits the label, and the
// label does not run under the next control on its line (or past its panel's edge); and
// whether any text of a window shows whole.

#include <algorithm>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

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

inline QString TextOf(const QWidget* w) {
  if (auto* panel = qobject_cast<const ClickablePanel*>(w)) return panel->caption();
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  return {};
}

// No text of the dialog runs past the control or the panel that holds it.
inline void ExpectNothingCut(const QWidget& dialog, const QStringList& exempt = {}) {
  for (const QWidget* w : dialog.findChildren<QWidget*>()) {
    if (exempt.contains(w->objectName())) continue;
    const QString text = TextOf(w);
    if (text.isEmpty()) continue;
    const int advance = w->fontMetrics().horizontalAdvance(text);
    if (auto* panel = qobject_cast<const ClickablePanel*>(w)) {
      // A panel may run a pixel past the window, as in the form; its caption may not.
      const QRect seen = panel->geometry() & panel->parentWidget()->rect();
      EXPECT_LE(advance, std::min(panel->interiorRect().width(), seen.width()))
          << qPrintable(w->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\""));
      EXPECT_LE(w->fontMetrics().height(), seen.height())
          << qPrintable(w->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\""));
      continue;
    } else if (qobject_cast<const QPushButton*>(w)) {
      EXPECT_LE(advance, w->width() - 6) << qPrintable(w->objectName() + QStringLiteral(" \"") + text +
                                                       QStringLiteral("\""));
    } else {
      EXPECT_LE(w->sizeHint().width(), w->width())
          << qPrintable(w->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\""));
      EXPECT_LE(w->fontMetrics().height(), w->height() + 2)
          << qPrintable(w->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\""));
    }
    EXPECT_LE(w->geometry().right(), w->parentWidget()->width() - 1)
        << qPrintable(w->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\""));
    EXPECT_LE(w->geometry().bottom(), w->parentWidget()->height() - 1)
        << qPrintable(w->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\""));
  }
}

}  // namespace vroomtap
