// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keys.h"

#include <cctype>

#include <QKeyEvent>
#include <QList>
#include <QString>
#include <QWidget>

#include "core/kana_keys.h"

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

// The key one character of text stands for, as the key events' text is judged.
std::optional<TypedKey> TypedKeyOfText(const QString& text) {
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

// What only an input method's composing gives: kana, kanji, Japanese punctuation and the
// full-width forms of letters and digits. Half-width katakana are keys of their own.
bool Composed(char32_t code) {
  return (code >= 0x3000 && code <= 0x30FF) ||  // punctuation, hiragana, katakana
         (code >= 0x31F0 && code <= 0x31FF) ||  // small katakana
         (code >= 0x3400 && code <= 0x4DBF) ||  // kanji, extension A
         (code >= 0x4E00 && code <= 0x9FFF) ||  // kanji
         (code >= 0xF900 && code <= 0xFAFF) ||  // compatibility kanji
         (code >= 0xFF01 && code <= 0xFF60) ||  // full-width forms
         (code >= 0xFFE0 && code <= 0xFFE6) ||  // full-width signs
         (code >= 0x20000 && code <= 0x3FFFF);  // kanji of the supplementary planes
}

}  // namespace

std::optional<int> ChoiceDigitOf(const QKeyEvent& event) {
  if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return std::nullopt;
  if (event.text().size() == 1 && event.text().at(0).isDigit()) {
    const int digit = event.text().at(0).digitValue();
    if (digit >= 0 && digit <= 9) return digit;
  }
  return NumberRowDigitAt(PositionOf(event));
}

KeyPosition PositionOf(const QKeyEvent& event) { return event.nativeScanCode(); }

std::optional<TypedKey> TypedKeyOf(const QKeyEvent& event) {
  const KeyPosition position = PositionOf(event);
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return TypedKey('\r').At(position);
    case Qt::Key_Backspace: return TypedKey('\b').At(position);
    case Qt::Key_Escape: return TypedKey('\x1B').At(position);
    case Qt::Key_Tab: return TypedKey('\t').At(position);
    default: break;
  }
  std::optional<TypedKey> typed = TypedKeyOfText(event.text());
  // The key left of 1 is ー on keyboards without JIS's own keys, where it may be a dead key.
  if (!typed && KanaByteAt(position, false, /*jisKeys=*/false)) typed = TypedKey::Silent(position);
  if (typed) {
    typed->position = position;
    typed->shift = event.modifiers().testFlag(Qt::ShiftModifier);
  }
  if (typed && !typed->foreign && std::isalpha(static_cast<unsigned char>(typed->byte))) {
    const bool upper = std::isupper(static_cast<unsigned char>(typed->byte)) != 0;
    typed->capsLock = upper != event.modifiers().testFlag(Qt::ShiftModifier);
  }
  return typed;
}

std::vector<TypedKey> TypedKeysOfCommit(const QString& committed) {
  const QList<uint> codes = committed.toUcs4();
  for (const char32_t code : codes) {
    if (Composed(code)) return {TypedKey::Composed(committed.toStdString())};
  }
  std::vector<TypedKey> keys;
  for (const char32_t code : codes) {
    if (std::optional<TypedKey> key = TypedKeyOfText(QString::fromUcs4(&code, 1))) keys.push_back(std::move(*key));
  }
  return keys;
}

void DisableInputMethod(QWidget* widget) {
  if (widget) widget->setAttribute(Qt::WA_InputMethodEnabled, false);
}

}  // namespace vroomtap
