// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a word list makes the user type, one line per record, for reading by eye.

#include <string>

#include "core/n_setting.h"
#include "core/romaji_table.h"
#include "core/word_list.h"

namespace vroomtap::words {

// "index<TAB>display in UTF-8<TAB>keys\n" for records 0..99, keys as the program expands
// them with romaji at the ん setting nSpelling.
std::string ExpandedListing(const WordList& list, const KanaKeyTable& romaji, NSpelling nSpelling);

}  // namespace vroomtap::words
