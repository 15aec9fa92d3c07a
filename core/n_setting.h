// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How ん is typed, as the ん dialog sets it and rank.dat's setting cell keeps it.

namespace vroomtap {

enum class NSpelling {
  Unset = 0,                  // nothing chosen yet; types like TableEntryBeforeVowel
  AlwaysTableEntry = 1,       // always the romaji table's entry ("nn")
  TableEntryBeforeVowel = 2,  // the entry before a vowel, a single n otherwise
};

// The option the dialog opens on: the second for TableEntryBeforeVowel, the first for
// anything else (Unset included, although ん then types as with the second).
int NDialogChoice(NSpelling nSpelling);

// The closed dialog's result: 1 or 2 becomes the setting and the answer is true; any
// other result (the dialog was closed without OK) leaves it as it was and answers false.
bool ApplyNSettingResult(int result, NSpelling& nSpelling);

}  // namespace vroomtap
