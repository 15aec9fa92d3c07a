#pragma once
// One typed key as the typing rules judge it. The data files spell items in Shift-JIS
// bytes, so a key is the byte it would be there (ASCII, or a half-width katakana
// 0xA1-0xDF); a character no such byte stands for (ß, Ä, full-width kana...) is a
// foreign key, which fits no spelling. Either way the key keeps its text as typed, for
// the MISS line.

#include <string>

namespace vroomtap {

// The byte as UTF-8 text: ASCII as it is, half-width katakana as themselves, any other
// byte as U+FFFD.
std::string KeyText(char byte);

struct TypedKey {
  // A key typed as a byte; implicit, so a byte can be handed to the rules as it is.
  TypedKey(char typedByte) : byte(typedByte), text(KeyText(typedByte)) {}  // NOLINT
  static TypedKey Foreign(std::string typedText);

  char byte = '\0';      // meaningless for a foreign key
  bool foreign = false;  // no byte stands for it: always a miss
  std::string text;      // UTF-8, as the user typed it
};

}  // namespace vroomtap
