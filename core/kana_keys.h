// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kana input: every kana typed with its key of the JIS kana keyboard, found by where the
// key sits, whatever the keyboard types there itself (so a US keyboard types kana at the
// JIS positions it has). The keys are the half-width katakana bytes the data files spell
// with: が is ｶ then ﾞ, ぱ ﾊ then ﾟ, きゃ ｷ then ｬ. A key with a shifted kana (ぁ ぃ ぅ ぇ
// ぉ ゃ ゅ ょ っ を 、 。 ・ 「 」) gives it only with Shift and its other kana only without;
// every other key gives its kana with or without Shift.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/key_position.h"
#include "core/key_rules.h"
#include "core/romaji_table.h"
#include "core/typed_key.h"

namespace vroomtap {

struct KanaKeyCap {
  KeyPosition position;
  char kana;     // its half-width byte without Shift
  char shifted;  // with Shift; '\0' when the key has no shifted kana
};

// The 48 kana keys, row by row from the number row down, left to right: the number row
// with ー at its end (the ¥ key), ﾞ and ﾟ right of ｾ, ﾑ on the key beside Enter and ﾛ
// right of ﾒ.
std::span<const KanaKeyCap> KanaKeyboard();

// A keyboard without JIS's ¥ and ろ keys (US, UK, German, French, Dvorak: jisKeys false)
// types their kana on the key left of 1, which has no kana of its own: ー without Shift,
// ろ with it.
inline constexpr KeyPosition kStandInKanaKey = key_positions::kTilde;

// The kana byte of the key at position, with or without Shift as that key needs; none
// for a key that types no kana.
std::optional<char> KanaByteAt(KeyPosition position, bool shift, bool jisKeys = true);

// Whether byte is a half-width kana (0xA1-0xDF), which only kana keys type.
constexpr bool IsKanaByte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= 0xA1 && code <= 0xDF;
}

// The key that types kana, and whether with Shift; none for a byte no kana key types.
struct KanaKeyPress {
  KeyPosition position;
  bool shift;
};
std::optional<KanaKeyPress> KanaKeyFor(char kana, bool jisKeys = true);

// The key as kana input takes it: a key that sits on a kana key is that kana, whatever
// it typed; any other (the space bar, Enter, a key of unknown position) is as it came.
// When the item's next key is an ASCII character (a letter or sign an own text spells as
// itself) a key that types one is taken as it typed, so that text can be typed too.
TypedKey AsKanaKey(const TypedKey& key, char nextKey = '\0', bool jisKeys = true);

// The half-width keys of hiragana text (ー 、 。 「 」 ・ too): が as ｶﾞ; empty when some
// character has no kana key (ゐ, ゑ, ゎ, anything not kana).
std::string KanaKeysOf(std::string_view hiragana);

// The rules of kana input: the 123 units and the small っ and extra units in their kana
// keys, ん always its own key, exactly the keys of each kana and no romaji.
const KanaKeyTable& KanaInputTable();
const OtherUnitKeys& KanaInputOtherUnits();
KeyRules KanaInputRules();

}  // namespace vroomtap
