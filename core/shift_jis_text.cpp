// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shift_jis_text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace vroomtap {

namespace {

// Converts text between UTF-8 and CP932 through iconv. Convert appends what it can and returns the
// offset where it stopped. Utf8ToShiftJis fails at that offset and hands back the character there,
// while ShiftJisToUtf8 puts in U+FFFD and goes on one byte further.
size_t Utf8CharLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

IconvConverter::IconvConverter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {
  if (cd_ == reinterpret_cast<iconv_t>(-1)) {
    // Throwing here keeps the destructor from running, so iconv_close never gets the failed
    // handle.
    throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
  }
}

IconvConverter::~IconvConverter() { ::iconv_close(static_cast<iconv_t>(cd_)); }

size_t IconvConverter::Convert(std::string_view text, std::string& out) {
  const auto cd = static_cast<iconv_t>(cd_);
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t r = ::iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    // E2BIG only means the 256-byte buffer is full: iconv has moved in and inLeft on, so the next
    // pass continues from there.
    if (r == static_cast<size_t>(-1) && errno != E2BIG) break;
  }
  // Flush any shift state; CP932 and UTF-8 keep none, but it costs nothing.
  char* outPtr = buffer;
  size_t outLeft = sizeof buffer;
  ::iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  out.append(buffer, static_cast<size_t>(outPtr - buffer));
  return text.size() - inLeft;
}

bool Utf8ToShiftJis(std::string_view text, std::string& out, std::string& bad) {
  IconvConverter converter("CP932", "UTF-8");
  return Utf8ToShiftJis(converter, text, out, bad);
}

bool Utf8ToShiftJis(IconvConverter& converter, std::string_view text, std::string& out, std::string& bad) {
  out.clear();
  const size_t done = converter.Convert(text, out);
  if (done == text.size()) return true;
  // With done at 1 and a lead byte of 0xF0, bad gets bytes 1 to 4, or fewer where the text ends
  // sooner.
  bad = std::string(text.substr(done, Utf8CharLength(static_cast<unsigned char>(text[done]))));
  return false;
}

std::string ShiftJisToUtf8(std::string_view bytes) {
  std::string out;
  IconvConverter converter("UTF-8", "CP932");
  while (!bytes.empty()) {
    const size_t done = converter.Convert(bytes, out);
    if (done == bytes.size()) break;
    out += "\xEF\xBF\xBD";
    // done is below the size here, so each pass drops at least one byte and the loop ends.
    bytes.remove_prefix(done + 1);
  }
  return out;
}

}  // namespace vroomtap
