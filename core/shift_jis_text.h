// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 source text to the Shift-JIS (CP932) bytes the word-list files hold, and back.

#include <string>
#include <string_view>

namespace vroomtap {

// One iconv conversion kept open, for converting many texts in a row.
class IconvConverter {
 public:
  IconvConverter(const char* to, const char* from);  // throws std::runtime_error
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;
  // Appends what it can convert to out; returns the offset of the first byte it could
  // not take (text.size() when all went through).
  size_t Convert(std::string_view text, std::string& out);

 private:
  void* cd_;
};

// Utf8ToShiftJis with a converter the caller keeps (CP932 from UTF-8).
bool Utf8ToShiftJis(IconvConverter& converter, std::string_view text, std::string& out, std::string& bad);

// False when text is not UTF-8 or holds a character CP932 lacks; bad then names it.
bool Utf8ToShiftJis(std::string_view text, std::string& out, std::string& bad);

// Bytes that are not Shift-JIS come out as U+FFFD, one per byte.
std::string ShiftJisToUtf8(std::string_view bytes);

}  // namespace vroomtap
