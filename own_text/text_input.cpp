// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/text_input.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/kana_units.h"
#include "core/shift_jis_text.h"
#include "core/text_lookup.h"
#include "own_text/aozora_text.h"

namespace vroomtap {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsJapanese(char32_t c) {
  return (c >= 0x3041 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'々' ||
         (c >= 0xFF66 && c <= 0xFF9D);
}

// Bytes a text never holds: NUL and the control codes other than tab, line ends, form
// feed, and escape, which ISO-2022-JP switches its character sets with.
bool IsBinaryByte(unsigned char b) {
  return b == 0 || (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1B) || b == 0x7F;
}

// The bytes of the well-formed UTF-8 character at i (no overlong form, no surrogate,
// nothing past U+10FFFF), or 0.
size_t Utf8SequenceAt(std::string_view bytes, size_t i) {
  const auto b = static_cast<unsigned char>(bytes[i]);
  size_t n = 0;
  char32_t c = 0;
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 1;
    c = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 2;
    c = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 3;
    c = b & 0x07;
  } else {
    return 0;
  }
  if (i + n >= bytes.size()) return 0;
  for (size_t k = 1; k <= n; ++k) {
    const auto next = static_cast<unsigned char>(bytes[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  if ((n == 2 && c < 0x800) || (n == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n + 1;
}

// The text as one encoding reads it: a byte it cannot read becomes U+FFFD and is counted.
struct Decoding {
  const char* name = "";
  std::string text;
  size_t errors = 0;
  size_t firstError = 0;  // where in text the first unreadable byte stands
  long score = 0;         // how much it reads like Japanese
};

// Characters of Japanese text score, U+FFFD costs; half-width katakana score nothing,
// since EUC-JP read as Shift-JIS turns kana and kanji into them.
long JapaneseScore(std::string_view text) {
  long score = 0;
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    const char32_t c = DecodeUtf8Char(text, at, length);
    at += length;
    if (c == 0xFFFD) {
      score -= 4;
    } else if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF01 && c <= 0xFF5E)) {
      ++score;
    }
  }
  return score;
}

// unit: the bytes skipped past one that cannot be read (2 for UTF-16).
Decoding DecodeAs(const char* name, const char* iconvName, std::string_view bytes, size_t unit = 1) {
  Decoding d;
  d.name = name;
  IconvConverter converter("UTF-8", iconvName);
  d.text.reserve(bytes.size() * 3 / 2);
  while (!bytes.empty()) {
    const size_t done = converter.Convert(bytes, d.text);
    if (done == bytes.size()) break;
    if (d.errors++ == 0) d.firstError = d.text.size();
    d.text += kReplacement;
    bytes.remove_prefix(std::min(bytes.size(), done + unit));
  }
  d.score = JapaneseScore(d.text);
  return d;
}

// UTF-8 read strictly, as IsValidUtf8 reads it, a byte that does not read counted.
Decoding DecodeUtf8(std::string_view bytes) {
  Decoding d;
  d.name = "UTF-8";
  d.text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const size_t n = Utf8SequenceAt(bytes, i);
    if (n > 0) {
      d.text.append(bytes.substr(i, n));
      i += n;
      continue;
    }
    if (d.errors++ == 0) d.firstError = d.text.size();
    d.text += kReplacement;
    ++i;
  }
  d.score = JapaneseScore(d.text);
  return d;
}

bool IsIso2022Jp(std::string_view bytes) {
  if (std::any_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; })) {
    return false;
  }
  for (std::string_view escape : {"\x1B$B", "\x1B$@", "\x1B(J", "\x1B(I", "\x1B$(Q", "\x1B$(O", "\x1B$(D"}) {
    if (bytes.find(escape) != std::string_view::npos) return true;
  }
  return false;
}

// The likeliest reading of bytes among the encodings Japanese text files come in.
Decoding Decode(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return DecodeAs("UTF-16", "UTF-16LE", bytes.substr(2), 2);
  if (bytes.starts_with("\xFE\xFF")) return DecodeAs("UTF-16", "UTF-16BE", bytes.substr(2), 2);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  // ISO-2022-JP is seven-bit, and so valid UTF-8 too: its escapes tell it.
  if (IsIso2022Jp(bytes)) {
    Decoding jp3 = DecodeAs("ISO-2022-JP", "ISO-2022-JP-3", bytes);
    if (jp3.errors == 0) return jp3;
    Decoding jp2 = DecodeAs("ISO-2022-JP", "ISO-2022-JP-2", bytes);
    return jp2.errors < jp3.errors ? jp2 : jp3;
  }
  if (IsValidUtf8(bytes)) {
    Decoding d;
    d.name = "UTF-8";
    d.text = std::string(bytes);
    return d;
  }
  std::array<Decoding, 3> candidates = {DecodeAs("Shift-JIS", "CP932", bytes), DecodeAs("EUC-JP", "EUC-JP-MS", bytes),
                                        DecodeUtf8(bytes)};
  return *std::max_element(candidates.begin(), candidates.end(), [](const Decoding& a, const Decoding& b) {
    return a.score != b.score ? a.score < b.score : a.errors > b.errors;
  });
}

// The line and the character in it (both from 1) at a byte offset of UTF-8 text.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t at = 0; at < offset && at < text.size();) {
    size_t length = 0;
    const char32_t c = DecodeUtf8Char(text, at, length);
    at += length;
    if (c == '\n') {
      ++line;
      column = 1;
    } else if (c != '\r') {
      ++column;
    }
  }
  return {line, column};
}

// A size in MB with one decimal, rounded up, so that a file just over the limit does not
// read as the limit itself.
std::string Megabytes(std::uintmax_t bytes) {
  constexpr std::uintmax_t kTenth = 1024 * 1024 / 10;
  const std::uintmax_t tenths = (bytes + kTenth - 1) / kTenth;
  char text[32];
  std::snprintf(text, sizeof text, "%ju.%ju", tenths / 10, tenths % 10);
  return text;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const size_t n = Utf8SequenceAt(bytes, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

DecodedText DecodeTextInput(std::string_view bytes, std::uintmax_t fileBytes) {
  DecodedText result;
  const std::uintmax_t size = std::max<std::uintmax_t>(bytes.size(), fileBytes);
  if (size > kMaxTextBytes) {
    result.problem = Fill(Tr("OwnText", "文章が大きすぎます（%1 MB）。%2 MB までの文章を読み込めます。"),
                          {Megabytes(size), std::to_string(kMaxTextBytes / (1024 * 1024))});
    return result;
  }
  const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  const auto binary = [](std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char b) { return IsBinaryByte(static_cast<unsigned char>(b)) || b == 0x1B; });
  };
  if (!utf16 &&
      std::any_of(bytes.begin(), bytes.end(), [](char b) { return IsBinaryByte(static_cast<unsigned char>(b)); })) {
    result.problem = Tr(
        "OwnText", "文字だけのファイルではありません（バイナリファイルのようです）。文章のファイルを選んでください。");
    return result;
  }
  Decoding decoding = Decode(bytes);
  if (decoding.errors > 0) {
    const auto [line, column] = LineAndColumn(decoding.text, decoding.firstError);
    result.problem = Fill(
        Tr("OwnText", "%1 行目の %2 文字目に %3 として読めないバイトがあります（読めないところは全部で %4 か所）。"),
        {std::to_string(line), std::to_string(column), decoding.name, std::to_string(decoding.errors)});
    return result;
  }
  if (decoding.text.starts_with("\xEF\xBB\xBF")) decoding.text.erase(0, 3);
  if (binary(decoding.text)) {
    result.problem = Tr(
        "OwnText", "文字だけのファイルではありません（バイナリファイルのようです）。文章のファイルを選んでください。");
    return result;
  }
  result.text = LooksLikeAozora(decoding.text) ? AozoraStory(decoding.text) : std::move(decoding.text);
  result.encoding = decoding.name;
  bool japanese = false, anything = false;
  for (size_t at = 0; at < result.text.size();) {
    size_t length = 0;
    const char32_t c = DecodeUtf8Char(result.text, at, length);
    at += length;
    anything = anything || !(c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == U'　');
    japanese = japanese || IsJapanese(c);
    if (japanese) break;
  }
  if (!anything) {
    result.problem = Tr("OwnText", "文章が空です。");
  } else if (!japanese) {
    result.problem = Tr("OwnText", "日本語の文字（かな・漢字）がありません。日本語の文章を入れてください。");
  } else {
    result.ok = true;
  }
  return result;
}

}  // namespace vroomtap
