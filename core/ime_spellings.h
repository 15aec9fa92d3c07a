// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a Japanese input method spells the kana units of the romaji table: the spellings
// accepted beside the table's own text when other spellings are allowed.

#include <array>
#include <span>
#include <string_view>

namespace vroomtap {

// The input method's spellings of entry 0..119 typed as one piece, the usual one first.
// The punctuation entries 120..122 have none: they are typed as the table gives them.
std::span<const std::string_view> ImeSpellings(int entry);

// A combined entry (きゃ, しぇ, ふぁ, ヴぃ...) can also be typed as its first kana followed
// by its small kana on its own (ki + xya). The entry of that first kana, or -1 for an
// entry that is not combined.
int BaseEntryOf(int entry);

// The spellings of the small kana that ends a combined entry; empty for the others.
std::span<const std::string_view> SmallKanaSpellings(int entry);

// The small っ typed on its own.
std::span<const std::string_view> SmallTsuSpellings();

// Kana units the romaji table has no entry for, which own texts still need (でぃ of
// ディレクトリ, うぃ of ウィンドウ, a small kana on its own): each with the input method's
// spellings, the usual one first. A unit of two kana can also be typed as its first kana
// and then its small one (de + xi), as a combined entry can.
struct ExtraUnit {
  std::string_view kana;  // hiragana
  std::array<std::string_view, 3> spellings;
};
inline constexpr int kExtraUnitCount = 34;
std::span<const ExtraUnit> ExtraUnits();

// The letters an input method doubles for a small っ (kka is っか). n is not among them:
// nn is ん.
inline constexpr std::string_view kDoubledLetters = "bcdfghjklmpqrstvwxyz";

}  // namespace vroomtap
