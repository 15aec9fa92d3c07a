#include "platform/keys.h"

#include <QKeyEvent>
#include <QWidget>

namespace vroomtap {

namespace {

constexpr char16_t kFirstHalfWidthKana = 0xFF61;  // ｡, Shift-JIS 0xA1
constexpr char16_t kLastHalfWidthKana = 0xFF9F;   // ﾟ, Shift-JIS 0xDF

bool Printable(const QString& text) {
  for (const char32_t code : text.toUcs4()) {
    if (!QChar::isPrint(code)) return false;
  }
  return !text.isEmpty();
}

}  // namespace

std::optional<TypedKey> TypedKeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TypedKey('\r');
    case Qt::Key_Backspace:
      return TypedKey('\b');
    case Qt::Key_Escape:
      return TypedKey('\x1B');
    case Qt::Key_Tab:
      return TypedKey('\t');
    default:
      break;
  }
  const QString text = event.text();
  if (text.size() == 1) {
    const char16_t code = text.at(0).unicode();
    // Control characters keep their byte as before (Ctrl+letter types one), NUL aside.
    if (code > 0 && code < 0x80) return TypedKey(static_cast<char>(code));
    if (code >= kFirstHalfWidthKana && code <= kLastHalfWidthKana) {
      return TypedKey(static_cast<char>(0xA1 + (code - kFirstHalfWidthKana)));
    }
  }
  if (!Printable(text)) return std::nullopt;
  return TypedKey::Foreign(text.toStdString());
}

void DisableInputMethod(QWidget* widget) {
  if (widget) widget->setAttribute(Qt::WA_InputMethodEnabled, false);
}

}  // namespace vroomtap
