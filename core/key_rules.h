// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys that spell the kana of an item: a key table the matcher reads, whatever way
// of typing it stands for (roma.dat's romaji with or without the input method's other
// spellings; other tables in time). The practice and game rules hand it on as it is and
// never look inside.

#include "core/n_setting.h"
#include "core/romaji_table.h"

namespace vroomtap {

struct KeyRules {
  const KanaKeyTable& romaji;   // the keys of each of the 123 units
  NSpelling nSpelling;          // how ん is shown before a vowel
  bool flexibleRomaji = false;  // also every spelling an input method takes, not only the table's

  // The same rules over another table (the shipped one, when the user's cannot type an item).
  KeyRules WithTable(const KanaKeyTable& table) const {
    KeyRules rules{table, nSpelling, flexibleRomaji};
    return rules;
  }
};

}  // namespace vroomtap
