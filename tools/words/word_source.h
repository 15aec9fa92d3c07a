// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building a word-list file from its UTF-8 source: one "display<TAB>reading" per line,
// the reading in hiragana; '#' lines and blank lines are ignored.

#include <string>
#include <string_view>
#include <vector>

#include "core/romaji_table.h"

namespace vroomtap::words {

inline constexpr int kMaxKeys = 51;  // what the practice run's key buffer holds

struct BuildResult {
  std::string content;              // the word-list file, when errors is empty
  std::vector<std::string> errors;  // "name:line: what is wrong", one per fault
};

// Converts every record, refusing one that the program could not load or type as
// written: a display that is not Shift-JIS, holds white space or passes 59 bytes; a
// reading with a character that has no code, more than 39 codes, or a small っ with no
// consonant after it to double; more than 51 keys with romaji at either ん setting;
// a display seen before; and a source that does not hold exactly 100 records.
BuildResult BuildWordFile(std::string_view source, const std::string& name, const KanaKeyTable& romaji);

}  // namespace vroomtap::words
