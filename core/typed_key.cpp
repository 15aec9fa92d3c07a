// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typed_key.h"

#include <utility>

namespace vroomtap {

std::string KeyText(char byte) {
  const auto code8 = static_cast<unsigned char>(byte);
  if (code8 < 0x80) return std::string(1, byte);
  char32_t code = U'\uFFFD';
  // The range maps in order: 0xB1 becomes U+FF71, written below as EF BD B1. Both this range and
  // U+FFFD need exactly three UTF-8 bytes.
  if (code8 >= 0xA1 && code8 <= 0xDF) code = U'\uFF61' + (code8 - 0xA1);
  std::string text;
  text += static_cast<char>(0xE0 | (code >> 12));
  text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  text += static_cast<char>(0x80 | (code & 0x3F));
  return text;
}

TypedKey TypedKey::Foreign(std::string typedText) {
  // NUL is only a filler; ShownKeyName tests foreign before it looks at the byte.
  TypedKey key('\0');
  key.foreign = true;
  key.text = std::move(typedText);
  return key;
}

TypedKey TypedKey::Composed(std::string committedText) {
  TypedKey key = Foreign(std::move(committedText));
  key.composed = true;
  return key;
}

TypedKey TypedKey::Silent(KeyPosition where) {
  TypedKey key = Foreign({});
  key.silent = true;
  key.position = where;
  return key;
}

std::string ShownKeyName(const TypedKey& key) {
  if (key.foreign) return key.text;
  switch (key.byte) {
    case '\x1B': return "Esc";
    case '\b': return "BS";
    case '\r':
    case '\n': return "Enter";
    case '\t': return "Tab";
    case '\x7F': return "Del";
    case ' ': return "Space";  // a blank on the MISS line reads as no key at all
    default: break;
  }
  // Ctrl and a letter types its control character; NUL never reaches the rules.
  if (key.byte > '\0' && key.byte < ' ') return std::string{'^', static_cast<char>('@' + key.byte)};
  return key.text;
}

}  // namespace vroomtap
