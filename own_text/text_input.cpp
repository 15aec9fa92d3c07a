/*
 * Decides whether raw bytes can serve as practice text, and gives them back as UTF-8. The checks
 * run from cheap to costly: size, control bytes, encoding, then one pass over the decoded
 * characters for line length and content. A failed check fills in problem and leaves ok false;
 * since ok is set last, text and encoding may already be filled in on a refusal.
 */
#include "own_text/text_input.h"

#include "core/kana_units.h"
#include "core/shift_jis_text.h"
#include "core/text_lookup.h"

namespace vroomtap {

namespace {

bool IsJapanese(char32_t c) {
  // 々 (U+3005) lies outside the kana and kanji ranges, so it is named by itself; the last range is
  // half-width katakana. Punctuation such as 。 does not count as Japanese.
  return (c >= 0x3041 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
         c == U'々' || (c >= 0xFF66 && c <= 0xFF9D);
}

// Bytes a text never holds: NUL and the control codes other than tab, line ends, form feed.
bool IsBinaryByte(unsigned char b) { return b == 0 || (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') || b == 0x7F; }

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    size_t n = 0;
    char32_t c = 0;
    if (b < 0x80) { ++i; continue; }
    if (b >= 0xC2 && b <= 0xDF) { n = 1; c = b & 0x1F; }
    else if (b >= 0xE0 && b <= 0xEF) { n = 2; c = b & 0x0F; }
    else if (b >= 0xF0 && b <= 0xF4) { n = 3; c = b & 0x07; }
    else return false;
    // i + n is the last byte of the character, so a sequence cut off by the end fails before the
    // loop reads past it.
    if (i + n >= bytes.size()) return false;
    for (size_t k = 1; k <= n; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 decodes to 0 (overlong) and ED A0 80
    // to the surrogate D800.
    if ((n == 2 && c < 0x800) || (n == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += n + 1;
  }
  return true;
}

DecodedText DecodeTextInput(std::string_view bytes) {
  DecodedText result;
  if (bytes.size() > kMaxTextBytes) {
    result.problem = Fill(Tr("OwnText", "文章が大きすぎます（%1 MB）。%2 MB までの文章を読み込めます。"),
                          {std::to_string(bytes.size() / (1024 * 1024)), std::to_string(kMaxTextBytes / (1024 * 1024))});
    return result;
  }
  size_t binary = 0;
  // This works before the encoding is known: UTF-8 multi-byte sequences use only bytes from 0x80
  // up, and Shift-JIS trail bytes start at 0x40 and skip 0x7F.
  for (char b : bytes) binary += IsBinaryByte(static_cast<unsigned char>(b));
  if (binary > 0) {
    result.problem = Tr("OwnText", "文字だけのファイルではありません（バイナリファイルのようです）。文章のファイルを選んでください。");
    return result;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  // UTF-8 goes first because its strict form rarely fits Shift-JIS text by chance. Plain ASCII
  // counts as UTF-8.
  if (IsValidUtf8(bytes)) {
    result.text = std::string(bytes);
    result.encoding = "UTF-8";
  } else {
    IconvConverter converter("UTF-8", "CP932");
    std::string text;
    if (converter.Convert(bytes, text) != bytes.size()) {
      result.problem = Tr("OwnText", "文字コードが UTF-8 でも Shift-JIS でもありません。");
      return result;
    }
    result.text = std::move(text);
    result.encoding = "Shift-JIS";
  }
  bool japanese = false, anything = false;
  size_t line = 1, lineChars = 0;
  for (size_t at = 0; at < result.text.size();) {
    size_t length = 0;
    const char32_t c = DecodeUtf8Char(result.text, at, length);
    at += length;
    if (c == '\n') {
      ++line;
      lineChars = 0;
      continue;
    }
    // A '\r' before the '\n' counts towards the limit too.
    if (++lineChars > kMaxLineChars) {
      result.problem = Fill(Tr("OwnText", "%1 行目が長すぎます（%2 文字を超えています）。長い行は改行で分けてください。"),
                            {std::to_string(line), std::to_string(kMaxLineChars)});
      return result;
    }
    anything = anything || !(c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == U'　');
    japanese = japanese || IsJapanese(c);
  }
  // Tested before japanese, since a blank text lacks Japanese as well and deserves the more exact
  // message.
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
