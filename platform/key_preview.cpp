// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_preview.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/keys.h"

namespace vroomtap {

KeyPreview::KeyPreview(QWidget& window, Taking taking, Typed typed)
    : window_(window), taking_(std::move(taking)), typed_(std::move(typed)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
  if (qApp) qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::KeyPress && type != QEvent::InputMethod) || !taking_()) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != &window_) return false;
  if (type == QEvent::InputMethod) {
    // Some desktops hand typed letters over as committed text even with the input
    // method off. Pre-edit text is still being composed: it types nothing.
    for (const TypedKey& key : TypedKeysOfCommit(static_cast<QInputMethodEvent*>(event)->commitString())) {
      typed_(key);
    }
    return true;
  }
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (key.modifiers() & Qt::AltModifier) return false;
  const std::optional<TypedKey> typed = TypedKeyOf(key);
  if (!typed) return false;
  typed_(*typed);
  return true;
}

}  // namespace vroomtap
