// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Romaji typed where a reading is asked for, for a learner without a Japanese input
// method: turned into kana as the romaji table and an input method spell it.

#include <optional>
#include <string>
#include <string_view>

#include "core/romaji_table.h"

namespace vroomtap {

// The hiragana of romaji (letters, ' and -, case ignored): the longest spelling first,
// the table's own before an input method's; a doubled consonant is っ, and n is ん before
// a consonant, at the end, before n' or before an nn that starts a syllable (konnichi).
// None when some of it spells no kana.
std::optional<std::string> KanaOfRomaji(std::string_view romaji, const KanaKeyTable& table);

// A reading as the user typed it, with every run of letters that is not in text (as
// written there, case and full width aside) turned into kana, and the table's keys of 。
// and 、 (. and ,) into those marks where text has no such sign; a run that spells no kana
// is named in bad and the reading is returned unchanged.
std::string ReadingFromTyped(std::string_view typed, std::string_view text, const KanaKeyTable& table,
                             std::string& bad);

}  // namespace vroomtap
