// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paste_guard.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vroomtap {
namespace {

// The text box an event reaches: the box itself, or the viewport that a scrolling text
// box paints and takes its mouse clicks in.
bool IsTextBox(QObject* object) {
  if (qobject_cast<QLineEdit*>(object) || qobject_cast<QPlainTextEdit*>(object) || qobject_cast<QTextEdit*>(object)) {
    return true;
  }
  QObject* parent = object->parent();
  return parent && (qobject_cast<QPlainTextEdit*>(parent) || qobject_cast<QTextEdit*>(parent)) &&
         static_cast<QAbstractScrollArea*>(parent)->viewport() == object;
}

bool IsPasteKey(const QKeyEvent& key) {
  return key.matches(QKeySequence::Paste) ||
         (key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier));
}

// Which clipboard a paste key reads: Ctrl+Shift+Insert pastes the selection.
bool PastesSelection(const QKeyEvent& key) {
  return key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
}

}  // namespace

bool ClipboardHasText(bool selection) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (selection && !clipboard->supportsSelection()) return false;
  const QMimeData* data = clipboard->mimeData(selection ? QClipboard::Selection : QClipboard::Clipboard);
  return data && data->hasText() && !data->text().isEmpty();
}

bool PasteGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (!IsPasteKey(key) || !IsTextBox(watched) || ClipboardHasText(PastesSelection(key))) return false;
      event->accept();  // a key that does nothing, rather than a shortcut elsewhere
      return event->type() == QEvent::KeyPress;
    }
    case QEvent::MouseButtonRelease: {
      const auto& click = static_cast<const QMouseEvent&>(*event);
      return click.button() == Qt::MiddleButton && IsTextBox(watched) && !ClipboardHasText(true);
    }
    default: return false;
  }
}

void GuardPastesFromEmptyClipboard(QApplication& application) {
  application.installEventFilter(new PasteGuard(&application));
}

}  // namespace vroomtap
