// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kana_units.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/ime_spellings.h"
#include "core/reading_expansion.h"
#include "core/romaji_table.h"

namespace vroomtap {

namespace {

// clang-format off
constexpr std::array<std::string_view, kRomajiEntryCount> kEntryKana = {
    "あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ",
    "さ", "し", "す", "せ", "そ", "た", "ち", "つ", "て", "と",
    "な", "に", "ぬ", "ね", "の", "は", "ひ", "ふ", "へ", "ほ",
    "ま", "み", "む", "め", "も", "や", "ゆ", "よ",
    "ら", "り", "る", "れ", "ろ", "わ", "を", "ん",
    "が", "ぎ", "ぐ", "げ", "ご", "ざ", "じ", "ず", "ぜ", "ぞ",
    "だ", "ぢ", "づ", "で", "ど", "ば", "び", "ぶ", "べ", "ぼ",
    "ぱ", "ぴ", "ぷ", "ぺ", "ぽ",
    "きゃ", "きゅ", "きょ", "ぎゃ", "ぎゅ", "ぎょ",
    "しゃ", "しゅ", "しょ", "しぇ", "じゃ", "じゅ", "じょ", "じぇ",
    "ちゃ", "ちゅ", "ちょ", "ちぇ", "ぢゃ", "ぢゅ", "ぢょ", "ぢぇ",
    "にゃ", "にゅ", "にょ", "ひゃ", "ひゅ", "ひょ",
    "びゃ", "びゅ", "びょ", "ぴゃ", "ぴゅ", "ぴょ",
    "ふぁ", "ふぃ", "ふぇ", "ふぉ",
    "みゃ", "みゅ", "みょ", "りゃ", "りゅ", "りょ",
    "ゔぁ", "ゔぃ", "ゔ", "ゔぇ", "ゔぉ",
    "。", "、", "ー",
};
// clang-format on

constexpr std::string_view kSmallTsuKana = "っ";

// Bytes in the UTF-8 character that starts with lead (1 for a stray byte).
size_t CharLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  // Leads from 0xF5 up also arrive here and count as one stray byte.
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  // ASCII, and also 0x80 to 0xC1: continuation bytes and the two leads UTF-8 never uses.
  return 1;
}

}  // namespace

// at must be below text.size(), as the lead byte is read unchecked. Callers step by length, which
// is at least 1, so their loops end even on broken text.
char32_t DecodeUtf8Char(std::string_view text, size_t at, size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  length = CharLength(lead);
  // A character cut off by the end of the text is taken as a single broken byte, which keeps the
  // loop below inside the text.
  if (at + length > text.size()) length = 1;
  if (length == 1) return lead < 0x80 ? lead : 0xFFFD;
  // The mask keeps the lead's payload bits: 0x0F for three bytes. あ is E3 81 82, so c goes 0x3,
  // 0xC1, 0x3042.
  char32_t c = lead & (0xFF >> (length + 1));
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead is consumed, so a valid character right after a broken one is still read.
      length = 1;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  return c;
}

void AppendUtf8Char(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace {

// The entries whose kana starts with each character of U+3000..U+30FF, so a reading is
// encoded without trying all 123 entries at every character.
struct UnitIndex {
  // One slot for each code point of the block, indexed by its distance from U+3000: き (U+304D) is
  // slot 0x4D and holds き, きゃ, きゅ and きょ.
  std::array<std::vector<int>, 256> entriesStartingWith;
  UnitIndex() {
    for (int entry = 0; entry < kRomajiEntryCount; ++entry) {
      size_t length = 0;
      const char32_t first = DecodeUtf8Char(kEntryKana[entry], 0, length);
      if (first >= 0x3000 && first <= 0x30FF) entriesStartingWith[first - 0x3000].push_back(entry);
    }
  }
};

// The entry whose kana starts text at `at` and is longest, or -1; length gets its bytes.
int LongestUnitAt(std::string_view text, size_t at, size_t& length) {
  static const UnitIndex index;
  int best = -1;
  length = 0;
  size_t charLength = 0;
  const char32_t first = DecodeUtf8Char(text, at, charLength);
  // This keeps the subtraction below within the 256 slots; U+FFFD from a broken byte is turned
  // away here too.
  if (first < 0x3000 || first > 0x30FF) return -1;
  for (int entry : index.entriesStartingWith[first - 0x3000]) {
    const std::string_view kana = kEntryKana[entry];
    // The lists are in entry order, not by length, so all candidates are tried and only a longer
    // one replaces the best: for きゃ, き matches with 3 bytes, then きゃ with 6. Near the end of the
    // text substr is shorter and simply does not match.
    if (kana.size() > length && text.substr(at, kana.size()) == kana) {
      best = entry;
      length = kana.size();
    }
  }
  return best;
}

}  // namespace

std::string_view KanaOfEntry(int entry) {
  return entry >= 0 && entry < kRomajiEntryCount ? kEntryKana[entry] : std::string_view();
}

namespace {

// The extra unit whose kana starts text at `at` and is longer than longer, or -1; length
// then gets its bytes.
int LongerExtraUnitAt(std::string_view text, size_t at, size_t longer, size_t& length) {
  // The extra units by the kana they start with, as UnitIndex holds the entries.
  static const std::array<std::vector<int>, 256> kStartingWith = [] {
    std::array<std::vector<int>, 256> index;
    const std::span<const ExtraUnit> units = ExtraUnits();
    for (size_t unit = 0; unit < units.size(); ++unit) {
      size_t charLength = 0;
      const char32_t first = DecodeUtf8Char(units[unit].kana, 0, charLength);
      if (first >= 0x3000 && first <= 0x30FF) index[first - 0x3000].push_back(static_cast<int>(unit));
    }
    return index;
  }();
  size_t charLength = 0;
  const char32_t first = DecodeUtf8Char(text, at, charLength);
  if (first < 0x3000 || first > 0x30FF) return -1;
  int best = -1;
  for (int unit : kStartingWith[first - 0x3000]) {
    const std::string_view kana = ExtraUnits()[static_cast<size_t>(unit)].kana;
    // longer starts as the table match's bytes and rises with each hit, so an extra unit must beat
    // the table: で matches an entry with 3 bytes, でぃ wins with 6. Without a hit length is left as
    // it was.
    if (kana.size() > longer && text.substr(at, kana.size()) == kana) {
      best = unit;
      longer = length = kana.size();
    }
  }
  return best;
}

// Shared by both encoders; own admits literal keys and extra units. On failure codes keeps what
// was encoded before the bad character, and error is written only then.
bool Encode(std::string_view reading, bool own, std::string& codes, std::string& error) {
  codes.clear();
  for (size_t at = 0; at < reading.size();) {
    const char byte = reading[at];
    // Bytes of multi-byte characters fail this test whether char is signed or not, so kana go on
    // to the steps below.
    if (own && byte >= ' ' && byte <= '~') {
      codes += static_cast<char>(CodeForLiteralKey(byte));
      ++at;
      continue;
    }
    // Tested before the units, so っ always gets its own code and is never the start of a longer
    // unit.
    if (reading.substr(at, kSmallTsuKana.size()) == kSmallTsuKana) {
      codes += kSmallTsuCode;
      at += kSmallTsuKana.size();
      continue;
    }
    size_t length = 0;
    const int entry = LongestUnitAt(reading, at, length);
    size_t extraLength = 0;
    // When no entry matched, length is 0 and an extra unit of any size can win, such as a small ぁ
    // alone.
    const int extra = own ? LongerExtraUnitAt(reading, at, length, extraLength) : -1;
    if (extra >= 0) {
      codes += static_cast<char>(CodeForExtraUnit(extra));
      at += extraLength;
      continue;
    }
    // Checked only after the extra units, because a character without an entry may still be one of
    // them.
    if (entry < 0) {
      size_t charLength = 0;
      // Finds the whole character, so the message does not cut it in the middle of its bytes.
      DecodeUtf8Char(reading, at, charLength);
      error = "no reading code for '" + std::string(reading.substr(at, charLength)) + "'";
      return false;
    }
    codes += static_cast<char>(ReadingCodeForEntry(entry));
    at += length;
  }
  return true;
}

}  // namespace

bool EncodeReading(std::string_view hiragana, std::string& codes, std::string& error) {
  return Encode(hiragana, false, codes, error);
}

bool EncodeOwnReading(std::string_view reading, std::string& codes, std::string& error) {
  return Encode(reading, true, codes, error);
}

std::string DecodeReading(std::string_view codes, bool ownCodes) {
  std::string kana;
  for (char code : codes) {
    // Comes first, so '~' reads as っ even with own codes.
    if (code == kSmallTsuCode) {
      kana += kSmallTsuKana;
      continue;
    }
    // Codes above 0x7F would be negative where char is signed.
    const auto c = static_cast<unsigned char>(code);
    const int entry = RomajiEntryForCode(c);
    if (entry >= 0) {
      // A table entry wins over a literal key, and that over an extra unit; without ownCodes the
      // last two are passed by and the code gives "?".
      kana += kEntryKana[entry];
    } else if (const char key = LiteralKeyOfCode(c); ownCodes && key != '\0') {
      kana += key;
    } else if (const int unit = ExtraUnitOfCode(c); ownCodes && unit >= 0) {
      kana += ExtraUnits()[static_cast<size_t>(unit)].kana;
    } else {
      kana += "?";
    }
  }
  return kana;
}

std::string KatakanaToHiragana(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    char32_t c = DecodeUtf8Char(text, at, length);
    // Katakana sit 0x60 above their hiragana: カ U+30AB becomes か U+304B, ヴ becomes ゔ. ー lies past
    // ヶ and is kept.
    if (c >= U'ァ' && c <= U'ヶ') c -= U'ァ' - U'ぁ';
    // A broken byte was decoded to U+FFFD, so it comes out as that character's three bytes.
    AppendUtf8Char(out, c);
    at += length;
  }
  return out;
}

bool IsKanaOnly(std::string_view text) {
  // Without this an empty text would pass, as the loop would find nothing to reject.
  if (text.empty()) return false;
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    const char32_t c = DecodeUtf8Char(text, at, length);
    // Katakana run to ヺ here, further than KatakanaToHiragana converts. The dot ・ lies between ヺ
    // and ー and is refused, as are 。, 、 and half-width kana.
    const bool kana = (c >= U'ぁ' && c <= U'ゖ') || (c >= U'ァ' && c <= U'ヺ') || c == U'ー';
    if (!kana) return false;
    at += length;
  }
  return true;
}

}  // namespace vroomtap
