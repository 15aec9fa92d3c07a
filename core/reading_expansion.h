#pragma once
// Turns a word's reading codes into the keys to type.

#include <string>

#include "core/n_setting.h"
#include "core/romaji_table.h"
#include "core/word_list.h"

namespace vroomtap {

// The romaji table entry a reading code selects, or -1 for a code without one
// (the small っ '~' included). ﾝ (0xDD) answers 45; ExpandReading applies the ん rule.
int RomajiEntryForCode(unsigned char code);

// The reading code that selects entry (0..122), the inverse of RomajiEntryForCode.
unsigned char ReadingCodeForEntry(int entry);

// Appends the keys of word's first readingLength codes to out, which the caller has set
// to a single space, and returns out's length (leading space included).
// nSpelling: AlwaysTableEntry = ん always as entry 45; TableEntryBeforeVowel or Unset =
// entry 45 only before ｱ..ｵ, otherwise "n".
int ExpandReading(const WordRecord& word, std::string& out, const RomajiTexts& romaji, NSpelling nSpelling);

}  // namespace vroomtap
