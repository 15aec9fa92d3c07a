// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_run.h"

#include <array>

namespace vroomtap {

namespace {

// Converts run modes, input methods and key bytes to the text the history stores, and back. The
// readers accept only what the writers produce: modes and methods are compared with the written
// names, and KeyFromName encodes its result again, so no key has two spellings. A position in this
// array is the RunMode value, so the two orders must match, and a changed name would no longer
// match rows already stored.
constexpr std::array<const char*, 5> kModeNames = {"lesson", "practice", "game", "weak-keys", "own-text"};

// Half-width katakana: Shift-JIS 0xA1..0xDF is U+FF61..U+FF9F, three bytes EF BD/BE xx.
constexpr unsigned kFirstKana = 0xA1;
constexpr unsigned kLastKana = 0xDF;
constexpr unsigned kFirstKanaCodePoint = 0xFF61;

// Holds only for code points that take three UTF-8 bytes, 0x800 to 0xFFFF: 0xFF61 becomes EF BD
// A1.
std::string Utf8Of(unsigned codePoint) {
  return {static_cast<char>(0xE0 | (codePoint >> 12)), static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)),
          static_cast<char>(0x80 | (codePoint & 0x3F))};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // Lower case only, as KeyName writes it, so "\x0A" is refused where "\x0a" is read.
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

const char* RunModeName(RunMode mode) { return kModeNames[static_cast<size_t>(mode)]; }

const char* InputMethodHistoryName(InputMethod method) {
  switch (method) {
    case InputMethod::Romaji: break;
    case InputMethod::Kana: return "kana";
    case InputMethod::ImportedTable: return "table";
  }
  return "romaji";
}

std::optional<InputMethod> InputMethodFromHistoryName(std::string_view name) {
  for (const InputMethod method : {InputMethod::Romaji, InputMethod::Kana, InputMethod::ImportedTable}) {
    if (name == InputMethodHistoryName(method)) return method;
  }
  return std::nullopt;
}

std::optional<RunMode> RunModeFromName(std::string_view name) {
  for (size_t n = 0; n < kModeNames.size(); ++n) {
    if (name == kModeNames[n]) return static_cast<RunMode>(n);
  }
  return std::nullopt;
}

std::string KeyName(char key) {
  const auto byte = static_cast<unsigned char>(key);
  if (byte >= 0x20 && byte <= 0x7E) return std::string(1, key);
  if (byte >= kFirstKana && byte <= kLastKana) return Utf8Of(kFirstKanaCodePoint + (byte - kFirstKana));
  constexpr char kHex[] = "0123456789abcdef";
  return {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
}

std::optional<char> KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    const auto byte = static_cast<unsigned char>(name[0]);
    if (byte >= 0x20 && byte <= 0x7E) return name[0];
    return std::nullopt;
  }
  if (name.size() == 4 && name[0] == '\\' && name[1] == 'x') {
    const int high = HexDigit(name[2]);
    const int low = HexDigit(name[3]);
    if (high < 0 || low < 0) return std::nullopt;
    // "\x41" decodes to 'A', whose name is "A", so it is refused; "\x0a" comes back unchanged and
    // is accepted.
    const std::string canonical = KeyName(static_cast<char>(high * 16 + low));
    if (canonical != name) return std::nullopt;  // a byte with a name of its own
    return static_cast<char>(high * 16 + low);
  }
  if (name.size() == 3 && static_cast<unsigned char>(name[0]) == 0xE0 + (kFirstKanaCodePoint >> 12)) {
    const unsigned codePoint =
        0xF000 | ((static_cast<unsigned char>(name[1]) & 0x3F) << 6) | (static_cast<unsigned char>(name[2]) & 0x3F);
    // EF BD B1 gives 0xFF71 and so byte 0xB1. The lower limit is tested on the code point, as
    // 0xFF60 would give 0xA0 and pass the upper one.
    const unsigned byte = codePoint - kFirstKanaCodePoint + kFirstKana;
    // The masks dropped the top two bits of the last two bytes; encoding again catches a name
    // where those bits were wrong.
    if (codePoint >= kFirstKanaCodePoint && byte <= kLastKana && Utf8Of(codePoint) == name) {
      return static_cast<char>(byte);
    }
  }
  return std::nullopt;
}

}  // namespace vroomtap
