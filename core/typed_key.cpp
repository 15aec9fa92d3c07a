#include "core/typed_key.h"

#include <utility>

namespace vroomtap {

std::string KeyText(char byte) {
  const auto code8 = static_cast<unsigned char>(byte);
  if (code8 < 0x80) return std::string(1, byte);
  char32_t code = U'\uFFFD';
  if (code8 >= 0xA1 && code8 <= 0xDF) code = U'\uFF61' + (code8 - 0xA1);
  std::string text;
  text += static_cast<char>(0xE0 | (code >> 12));
  text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  text += static_cast<char>(0x80 | (code & 0x3F));
  return text;
}

TypedKey TypedKey::Foreign(std::string typedText) {
  TypedKey key('\0');
  key.foreign = true;
  key.text = std::move(typedText);
  return key;
}

}  // namespace vroomtap
