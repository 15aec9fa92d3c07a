/*
 * Converts text between UTF-8 and CP932 through iconv, with one helper that reports how far it got
 * before input it could not take. Encoding gives up there and hands back the offending character;
 * decoding puts in a replacement mark, skips one byte and carries on.
 */
#include "tools/words/shift_jis.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace vroomtap::words {

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  // Not run when the constructor throws, so iconv_close never gets the failed descriptor.
  ~Converter() { ::iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as it can; returns the offset of the first byte it could not take
  // (text.size() when all went through).
  size_t Convert(std::string_view text, std::string& out) {
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char buffer[256];
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      const size_t r = ::iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
      out.append(buffer, static_cast<size_t>(outPtr - buffer));
      // E2BIG only means the buffer filled up; its bytes are already in out, so the loop goes on.
      // Invalid or cut-off input ends it, with inLeft still counting the refused bytes.
      if (r == static_cast<size_t>(-1) && errno != E2BIG) break;
    }
    // Flush any shift state; CP932 and UTF-8 keep none, but it costs nothing.
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    ::iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    return text.size() - inLeft;
  }

 private:
  iconv_t cd_;
};

size_t Utf8CharLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

bool Utf8ToShiftJis(std::string_view text, std::string& out, std::string& bad) {
  out.clear();
  Converter converter("CP932", "UTF-8");
  const size_t done = converter.Convert(text, out);
  if (done == text.size()) return true;
  // substr clamps the length, so a character cut off at the end yields just the bytes there are.
  bad = std::string(text.substr(done, Utf8CharLength(static_cast<unsigned char>(text[done]))));
  return false;
}

std::string ShiftJisToUtf8(std::string_view bytes) {
  std::string out;
  Converter converter("UTF-8", "CP932");
  while (!bytes.empty()) {
    const size_t done = converter.Convert(bytes, out);
    if (done == bytes.size()) break;
    out += "\xEF\xBF\xBD";
    // With 2 of 5 bytes converted, 3 are dropped and the last 2 are tried next.
    bytes.remove_prefix(done + 1);
  }
  return out;
}

}  // namespace vroomtap::words
