// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text the user brings, as bytes from a file or pasted: its encoding told (UTF-8 with
// or without a BOM, UTF-16 with a BOM, Shift-JIS, EUC-JP, ISO-2022-JP), and refused with
// a message the user can act on when it cannot be a text to practise.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vroomtap {

inline constexpr std::size_t kMaxTextBytes = 10 * 1024 * 1024;

struct DecodedText {
  bool ok = false;
  std::string text;      // UTF-8, when ok; of an Aozora Bunko file, the story alone
  std::string encoding;  // "UTF-8", "UTF-16", "Shift-JIS", "EUC-JP" or "ISO-2022-JP"
  std::string problem;   // when not ok: a sentence for the user
};

// fileBytes is the size of the file the bytes were read from, when the caller read only
// the first kMaxTextBytes + 1 of it (0: bytes is all there is); a file too large is told
// its own size.
DecodedText DecodeTextInput(std::string_view bytes, std::uintmax_t fileBytes = 0);

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

}  // namespace vroomtap
