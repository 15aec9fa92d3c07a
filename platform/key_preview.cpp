#include "platform/key_preview.h"

#include <QApplication>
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
  if (event->type() != QEvent::KeyPress || !taking_()) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (!widget || widget->window() != &window_ || (key.modifiers() & Qt::AltModifier)) return false;
  const std::optional<TypedKey> typed = TypedKeyOf(key);
  if (!typed) return false;
  typed_(*typed);
  return true;
}

}  // namespace vroomtap
