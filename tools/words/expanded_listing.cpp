// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/words/expanded_listing.h"

#include <cstring>

#include "core/reading_expansion.h"
#include "core/shift_jis_text.h"

namespace vroomtap::words {

// Lists a word list as text by running each record through the key expansion and joining its
// index, its display in UTF-8 and its keys with tabs.
std::string ExpandedListing(const WordList& list, const KanaKeyTable& romaji, NSpelling nSpelling) {
  std::string listing;
  for (int i = 0; i < kWordCount; ++i) {
    // The string starts with a space, which substr(1) drops again below.
    std::string keys = " ";
    ExpandReading(list[i], keys, romaji, nSpelling);
    const WordEntry& word = list[i];
    // strnlen stops at the field's size, so a display that fills its field without a NUL is not
    // overrun.
    listing += std::to_string(i) + "\t" + ShiftJisToUtf8({word.display, strnlen(word.display, sizeof word.display)}) +
               "\t" + keys.substr(1) + "\n";
  }
  return listing;
}

}  // namespace vroomtap::words
