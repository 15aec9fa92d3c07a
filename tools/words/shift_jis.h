#pragma once
// UTF-8 source text to the Shift-JIS (CP932) bytes the word-list files hold, and back.

#include <string>
#include <string_view>

namespace vroomtap::words {

// False when text is not UTF-8 or holds a character CP932 lacks; bad then names it.
bool Utf8ToShiftJis(std::string_view text, std::string& out, std::string& bad);

// Bytes that are not Shift-JIS come out as U+FFFD, one per byte.
std::string ShiftJisToUtf8(std::string_view bytes);

}  // namespace vroomtap::words
