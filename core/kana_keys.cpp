// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kana_keys.h"

#include <array>
#include <utility>

#include "core/kana_units.h"

namespace vroomtap {
namespace {

namespace kp = key_positions;

// Both ranges hold 63 characters in the same order, so one offset turns a character into its byte:
// ｶ is U+FF76, 0x15 past the first, which gives 0xB6.
constexpr char32_t kFirstHalfWidthKey = 0xFF61;  // ｡, the byte 0xA1
constexpr char32_t kLastHalfWidthKey = 0xFF9F;   // ﾟ, the byte 0xDF

// The half-width katakana text as its bytes; '\0' for a character that is none.
std::string HalfWidthBytes(std::string_view utf8) {
  std::string bytes;
  for (size_t at = 0, length = 1; at < utf8.size(); at += length) {
    const char32_t c = DecodeUtf8Char(utf8, at, length);
    // Each character adds exactly one byte, known or not, so the result's size is the character
    // count; MakeKeyboard relies on that to tell "ﾀ" from "ｱ/ｧ".
    bytes +=
        c >= kFirstHalfWidthKey && c <= kLastHalfWidthKey ? static_cast<char>(0xA1 + (c - kFirstHalfWidthKey)) : '\0';
  }
  return bytes;
}

// The keyboard's rows in half-width kana, a key's shifted kana after a '/'.
// clang-format off
constexpr std::string_view kNumberRow[] = {"ﾇ", "ﾌ", "ｱ/ｧ", "ｳ/ｩ", "ｴ/ｪ", "ｵ/ｫ", "ﾔ/ｬ", "ﾕ/ｭ", "ﾖ/ｮ", "ﾜ/ｦ", "ﾎ", "ﾍ", "ｰ"};
constexpr std::string_view kTopRow[] = {"ﾀ", "ﾃ", "ｲ/ｨ", "ｽ", "ｶ", "ﾝ", "ﾅ", "ﾆ", "ﾗ", "ｾ", "ﾞ", "ﾟ/｢"};
constexpr std::string_view kHomeRow[] = {"ﾁ", "ﾄ", "ｼ", "ﾊ", "ｷ", "ｸ", "ﾏ", "ﾉ", "ﾘ", "ﾚ", "ｹ", "ﾑ/｣"};
constexpr std::string_view kBottomRow[] = {"ﾂ/ｯ", "ｻ", "ｿ", "ﾋ", "ｺ", "ﾐ", "ﾓ", "ﾈ/､", "ﾙ/｡", "ﾒ/･", "ﾛ"};
// clang-format on

// A row's keys count on from first; its last key sits apart at last.
struct KanaRow {
  std::span<const std::string_view> keys;
  KeyPosition first;
  KeyPosition last;
};
// The top row has no key set apart: its last position is the one counting on from first would
// reach anyway.
constexpr KanaRow kKanaRows[] = {
    {kNumberRow, kp::kNumberRowOne, kp::kYen},
    {kTopRow, kp::kTopRowFirst, kp::kTopRowFirst + 11},
    {kHomeRow, kp::kHomeRowFirst, kp::kBackslash},
    {kBottomRow, kp::kBottomRowFirst, kp::kRo},
};

// 13 + 12 + 12 + 11 keys. MakeKeyboard fills the array without a bounds check, so a key added to
// or taken from a row has to change this number too.
constexpr int kKanaKeyCount = 48;

std::array<KanaKeyCap, kKanaKeyCount> MakeKeyboard() {
  std::array<KanaKeyCap, kKanaKeyCount> keys{};
  int k = 0;
  for (const KanaRow& row : kKanaRows) {
    for (size_t i = 0; i < row.keys.size(); ++i) {
      const std::string bytes = HalfWidthBytes(row.keys[i]);
      // On the number row ｰ is key 12 counting from 0 and would land on 22; row.last puts it on
      // 132 instead.
      const KeyPosition position = i + 1 == row.keys.size() ? row.last : row.first + static_cast<KeyPosition>(i);
      // "ﾀ" is one byte; "ｱ/ｧ" three, the '/' not being half-width kana.
      keys[k++] = {position, bytes[0], bytes.size() == 3 ? bytes[2] : '\0'};
    }
  }
  return keys;
}

// Built on the first call and kept for the program's life, so the span KanaKeyboard hands out
// stays valid.
const std::array<KanaKeyCap, kKanaKeyCount>& KanaKeys() {
  static const auto keys = MakeKeyboard();
  return keys;
}

// Each hiragana's half-width keys, and the marks'.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> kHalfWidthOf[] = {
    {"ぁ", "ｧ"}, {"あ", "ｱ"}, {"ぃ", "ｨ"}, {"い", "ｲ"}, {"ぅ", "ｩ"}, {"う", "ｳ"}, {"ぇ", "ｪ"}, {"え", "ｴ"},
    {"ぉ", "ｫ"}, {"お", "ｵ"}, {"か", "ｶ"}, {"が", "ｶﾞ"}, {"き", "ｷ"}, {"ぎ", "ｷﾞ"}, {"く", "ｸ"}, {"ぐ", "ｸﾞ"},
    {"け", "ｹ"}, {"げ", "ｹﾞ"}, {"こ", "ｺ"}, {"ご", "ｺﾞ"}, {"さ", "ｻ"}, {"ざ", "ｻﾞ"}, {"し", "ｼ"}, {"じ", "ｼﾞ"},
    {"す", "ｽ"}, {"ず", "ｽﾞ"}, {"せ", "ｾ"}, {"ぜ", "ｾﾞ"}, {"そ", "ｿ"}, {"ぞ", "ｿﾞ"}, {"た", "ﾀ"}, {"だ", "ﾀﾞ"},
    {"ち", "ﾁ"}, {"ぢ", "ﾁﾞ"}, {"っ", "ｯ"}, {"つ", "ﾂ"}, {"づ", "ﾂﾞ"}, {"て", "ﾃ"}, {"で", "ﾃﾞ"}, {"と", "ﾄ"},
    {"ど", "ﾄﾞ"}, {"な", "ﾅ"}, {"に", "ﾆ"}, {"ぬ", "ﾇ"}, {"ね", "ﾈ"}, {"の", "ﾉ"}, {"は", "ﾊ"}, {"ば", "ﾊﾞ"},
    {"ぱ", "ﾊﾟ"}, {"ひ", "ﾋ"}, {"び", "ﾋﾞ"}, {"ぴ", "ﾋﾟ"}, {"ふ", "ﾌ"}, {"ぶ", "ﾌﾞ"}, {"ぷ", "ﾌﾟ"}, {"へ", "ﾍ"},
    {"べ", "ﾍﾞ"}, {"ぺ", "ﾍﾟ"}, {"ほ", "ﾎ"}, {"ぼ", "ﾎﾞ"}, {"ぽ", "ﾎﾟ"}, {"ま", "ﾏ"}, {"み", "ﾐ"}, {"む", "ﾑ"},
    {"め", "ﾒ"}, {"も", "ﾓ"}, {"ゃ", "ｬ"}, {"や", "ﾔ"}, {"ゅ", "ｭ"}, {"ゆ", "ﾕ"}, {"ょ", "ｮ"}, {"よ", "ﾖ"},
    {"ら", "ﾗ"}, {"り", "ﾘ"}, {"る", "ﾙ"}, {"れ", "ﾚ"}, {"ろ", "ﾛ"}, {"わ", "ﾜ"}, {"を", "ｦ"}, {"ん", "ﾝ"},
    {"ゔ", "ｳﾞ"}, {"。", "｡"}, {"、", "､"}, {"ー", "ｰ"}, {"「", "｢"}, {"」", "｣"}, {"・", "･"},
};
// clang-format on

constexpr char kLongVowelKey = '\xB0';  // ｰ
constexpr char kRoKey = '\xDB';         // ﾛ

// Takes exactly one character; an empty result means it has no kana key.
std::string_view HalfWidthOf(std::string_view character) {
  for (const auto& [kana, half] : kHalfWidthOf) {
    if (kana == character) return half;
  }
  return {};
}

}  // namespace

std::span<const KanaKeyCap> KanaKeyboard() { return KanaKeys(); }

std::optional<char> KanaByteAt(KeyPosition position, bool shift, bool jisKeys) {
  if (position == kUnknownKeyPosition) return std::nullopt;
  // Has to come before the search, since no row holds this position and the loop would find
  // nothing.
  if (!jisKeys && position == kStandInKanaKey) return shift ? kRoKey : kLongVowelKey;
  for (const KanaKeyCap& key : KanaKeys()) {
    if (key.position != position) continue;
    return shift && key.shifted != '\0' ? key.shifted : key.kana;
  }
  return std::nullopt;
}

std::optional<KanaKeyPress> KanaKeyFor(char kana, bool jisKeys) {
  // '\0' marks a key without a shifted kana, so without this check the loop would match it on ﾇ,
  // the first such key, and report a press with Shift.
  if (kana == '\0') return std::nullopt;
  // On these keyboards ー and ろ must not be answered from the rows, which would name the ¥ and ろ
  // keys the keyboard lacks.
  if (!jisKeys && (kana == kLongVowelKey || kana == kRoKey)) return KanaKeyPress{kStandInKanaKey, kana == kRoKey};
  for (const KanaKeyCap& key : KanaKeys()) {
    if (key.kana == kana) return KanaKeyPress{key.position, false};
    if (key.shifted == kana) return KanaKeyPress{key.position, true};
  }
  return std::nullopt;
}

TypedKey AsKanaKey(const TypedKey& key, char nextKey, bool jisKeys) {
  // The space is left out of the range, so a space as the next key does not switch kana keys to
  // their ASCII characters.
  const bool literalWanted = nextKey > ' ' && nextKey <= '~';
  if (literalWanted && !key.foreign && key.byte > ' ' && key.byte <= '~') return key;
  const std::optional<char> kana = KanaByteAt(key.position, key.shift, jisKeys);
  if (!kana) return key;
  // The kana replaces the typed byte; of the original key only the position and Shift are carried
  // over.
  TypedKey typed(*kana);
  typed.position = key.position;
  typed.shift = key.shift;
  return typed;
}

// All or nothing: one character without a key empties the whole result, so a caller never gets
// part of a spelling. が gives the two bytes 0xB6 0xDE.
std::string KanaKeysOf(std::string_view hiragana) {
  std::string keys;
  for (size_t at = 0, length = 1; at < hiragana.size(); at += length) {
    // Called only for length, which both the lookup and the loop's step need.
    DecodeUtf8Char(hiragana, at, length);
    const std::string_view half = HalfWidthOf(hiragana.substr(at, length));
    if (half.empty()) return {};
    keys += HalfWidthBytes(half);
  }
  return keys;
}

const KanaKeyTable& KanaInputTable() {
  static const KanaKeyTable table = [] {
    KanaKeyTable t;
    // The index is the romaji entry number, so this table lines up with KanaOfEntry and the
    // reading codes.
    for (int entry = 0; entry < kRomajiEntryCount; ++entry) t[entry] = KanaKeysOf(KanaOfEntry(entry));
    return t;
  }();
  return table;
}

const OtherUnitKeys& KanaInputOtherUnits() {
  static const OtherUnitKeys units = [] {
    OtherUnitKeys u;
    u.smallTsu = KanaKeysOf("っ");
    // Kept in the order of ExtraUnits(); a unit with a character that has no kana key gets an
    // empty string.
    for (int i = 0; i < kExtraUnitCount; ++i) u.extraUnits[i] = KanaKeysOf(ExtraUnits()[static_cast<size_t>(i)].kana);
    return u;
  }();
  return units;
}

KeyRules KanaInputRules() {
  // The pointer stays good because KanaInputOtherUnits returns a static that is never destroyed
  // before the program ends.
  return KeyRules{KanaInputTable(), NSpelling::AlwaysTableEntry, false, &KanaInputOtherUnits()};
}

}  // namespace vroomtap
