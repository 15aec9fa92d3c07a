// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a word's reading codes into the keys to type.

#include <string>

#include "core/key_rules.h"
#include "core/key_set.h"
#include "core/n_setting.h"
#include "core/romaji_table.h"
#include "core/word_list.h"

namespace vroomtap {

// The romaji table entry a reading code selects, or -1 for a code without one
// (the small っ '~' included). ﾝ (0xDD) answers 45; ExpandReading applies the ん rule.
int RomajiEntryForCode(unsigned char code);

// The reading code that selects entry (0..122), the inverse of RomajiEntryForCode.
unsigned char ReadingCodeForEntry(int entry);

// Own texts' readings also hold what the word lists cannot: literal keys (a letter as
// written, a digit, an ASCII sign, a space) and the extra kana units of ExtraUnits(). Each
// has a code of its own among the bytes the word lists' codes leave free (a sign the word
// lists do not use is its own code); no word list is ever written with them.
unsigned char CodeForLiteralKey(char key);  // key: ' '..'~'; 0 for any other
char LiteralKeyOfCode(unsigned char code);  // '\0' for a code that is not a literal key
unsigned char CodeForExtraUnit(int unit);   // unit: an index of ExtraUnits(); 0 otherwise
int ExtraUnitOfCode(unsigned char code);    // -1 for a code that is not an extra unit

// Appends the keys of word's first readingLength codes to out, which the caller has set
// to a single space, and returns out's length (leading space included).
// nSpelling: AlwaysTableEntry = ん always as entry 45; TableEntryBeforeVowel or Unset =
// entry 45 only before ｱ..ｵ, otherwise "n". Before a literal key ん is always its entry,
// and so before an extra unit an input method would not take a lone n before. A literal
// key is typed as itself, an extra unit as its usual spelling.
// otherUnits, when given, spells the small っ and the extra units instead.
int ExpandReading(const WordEntry& word, std::string& out, const KanaKeyTable& romaji, NSpelling nSpelling,
                  const OtherUnitKeys* otherUnits = nullptr);
// Every key the rules spell some unit with (the table's texts, the small っ and the extra
// units, with flexible romaji the input method's spellings, and an imported table's
// keys): the keys a run typed with them can ask for.
KeySet KeysOfRules(const KeyRules& rules);

// As the rules spell the units, whatever their table.
inline int ExpandReading(const WordEntry& word, std::string& out, const KeyRules& rules) {
  return ExpandReading(word, out, rules.romaji, rules.nSpelling, rules.otherUnits);
}

}  // namespace vroomtap
