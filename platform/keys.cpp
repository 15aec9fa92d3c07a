#include "platform/keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace vroomtap {

int KeyEventToChar(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
      return 9;
    default:
      break;
  }
  const QString text = event.text();
  if (text.size() != 1) return -1;
  const char16_t code = text.at(0).unicode();
  if (code == 0 || code > 0xFF) return -1;
  return code;
}

void DisableInputMethod(QWidget* widget) {
  if (widget) widget->setAttribute(Qt::WA_InputMethodEnabled, false);
}

}  // namespace vroomtap
