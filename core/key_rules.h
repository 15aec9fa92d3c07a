// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys that spell the kana of an item: a key table the matcher reads, whatever way
// of typing it stands for (roma.dat's romaji with or without the input method's other
// spellings; an input method's own table). The practice and game rules hand it on as it is and
// never look inside.

#include <array>
#include <string>

#include "core/ime_spellings.h"
#include "core/n_setting.h"
#include "core/romaji_table.h"

namespace vroomtap {

class ImportedKeyTable;

// The keys of what the 123 units leave out, for a table that does not spell in romaji
// (kana typed by key position): the small っ, and the extra units of own texts.
struct OtherUnitKeys {
  std::string smallTsu;                                 // empty: っ doubles the next unit's first letter
  std::array<std::string, kExtraUnitCount> extraUnits;  // empty: the input method's usual romaji
};

struct KeyRules {
  const KanaKeyTable& romaji;                 // the keys of each of the 123 units
  NSpelling nSpelling;                        // how ん is shown before a vowel
  bool flexibleRomaji = false;                // also every spelling an input method takes, not only the table's
  const OtherUnitKeys* otherUnits = nullptr;  // none: as romaji spells them
  // An input method's table to type with instead, made ready once (the romaji table then
  // spells only the kana it cannot type, and nSpelling and flexibleRomaji go unused).
  const ImportedKeyTable* imported = nullptr;

  // The same rules over another table (the shipped one, when the user's cannot type an item).
  KeyRules WithTable(const KanaKeyTable& table) const {
    KeyRules rules{table, nSpelling, flexibleRomaji, otherUnits, imported};
    return rules;
  }
};

}  // namespace vroomtap
