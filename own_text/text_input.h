#pragma once
// A text the user brings, as bytes from a file or pasted: told apart as UTF-8 or
// Shift-JIS, and refused with a message the user can act on when it cannot be a text to
// practise.

#include <cstddef>
#include <string>
#include <string_view>

namespace vroomtap {

inline constexpr std::size_t kMaxTextBytes = 10 * 1024 * 1024;
inline constexpr std::size_t kMaxLineChars = 2000;

struct DecodedText {
  bool ok = false;
  std::string text;      // UTF-8, when ok
  std::string encoding;  // "UTF-8" or "Shift-JIS"
  std::string problem;   // when not ok: a sentence for the user
};

DecodedText DecodeTextInput(std::string_view bytes);

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

}  // namespace vroomtap
