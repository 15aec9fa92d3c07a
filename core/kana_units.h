// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kana unit of every romaji table entry, and the reading codes of hiragana text.

#include <string>
#include <string_view>

namespace vroomtap {

// A small っ's reading code: it has no table entry of its own but doubles the letter of
// the unit after it.
inline constexpr char kSmallTsuCode = '~';

// The hiragana of entry 0..122 (ゔ for ヴ; 。 、 ー for the three marks).
std::string_view KanaOfEntry(int entry);

// Turns hiragana (with ー 。 、) into reading codes, one per kana unit, the longest unit
// first (きゃ is one code, not き + ゃ); a small っ becomes '~'. On a character that has
// no code, returns false and names it in error.
bool EncodeReading(std::string_view hiragana, std::string& codes, std::string& error);

// EncodeReading for an own text's reading, which may also hold the extra units of
// ExtraUnits() (でぃ, a small ぁ alone) and literal keys: printable ASCII, each character
// typed as that key.
bool EncodeOwnReading(std::string_view reading, std::string& codes, std::string& error);

// The hiragana the codes stand for (with own codes, an own text's: a literal key as itself); '~' gives っ and a code
// without an entry gives "?".
std::string DecodeReading(std::string_view codes, bool ownCodes = false);

// Katakana (ァ..ヶ) turned into hiragana; everything else is kept.
std::string KatakanaToHiragana(std::string_view text);

// The UTF-8 character at `at` (U+FFFD for a broken one); length gets its bytes, at least 1.
char32_t DecodeUtf8Char(std::string_view text, size_t at, size_t& length);
void AppendUtf8Char(std::string& out, char32_t c);

// True when text holds only hiragana, katakana and the long mark ー.
bool IsKanaOnly(std::string_view text);

}  // namespace vroomtap
