// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kana chart a learner reads the keys from: every kana unit of the romaji table in
// hiragana and katakana with what is typed for it in the input method in use (the romaji
// the settings accept, the keys of kana input, or an imported table's shortest spelling),
// the small kana, the marks, and the rules for っ and ん. The window only lays it out.

#include <string>
#include <vector>

#include "core/key_rules.h"
#include "core/n_setting.h"
#include "core/romaji_table.h"

namespace vroomtap {

struct KanaChartCell {
  std::string hiragana;  // empty for a gap in the grid (the row of や has no yi)
  std::string katakana;
  // The romaji table's own text first, then the input method's other spellings when
  // they are accepted; no spelling twice. In kana input the one way of typing it, its
  // keys by their legends; with an imported table the table's shortest spelling.
  std::vector<std::string> spellings;
};

struct KanaChartSection {
  const char* title;  // a source text (context "KanaChart")
  std::vector<std::vector<KanaChartCell>> rows;
};

// The chart for the table and settings in use: flexibleRomaji adds the other spellings.
std::vector<KanaChartSection> KanaChart(const KanaKeyTable& table, bool flexibleRomaji);

// The rules under the chart, each a sentence in the program's language, with the
// spellings of the table in use: っ, ん as nSpelling has it, and ー.
std::vector<std::string> KanaChartRules(const KanaKeyTable& table, bool flexibleRomaji, NSpelling nSpelling);

// Kana input: the keys of each kana by the legends the keyboard guide gives them, in
// full width, one after another (が: カ ゛; ぁ: Shift+ア). jisKeys false: a keyboard
// without JIS's ¥ and ろ keys, which types ー and ろ on the key left of 1.
std::vector<KanaChartSection> KanaInputChart(bool jisKeys);
// The rules of kana input: the sound marks as a second key, small kana with Shift, ん,
// ー, and where ー and ろ are on a keyboard that is not JIS.
std::vector<std::string> KanaInputChartRules(bool jisKeys);

// An imported table (rules.imported): each kana with the table's shortest spelling, the
// one the key line shows.
std::vector<KanaChartSection> ImportedTableChart(const KeyRules& rules);
// っ, ん and ー as the table types them, with a word of each.
std::vector<std::string> ImportedTableChartRules(const KeyRules& rules);

// Hiragana turned into katakana (ゔ into ヴ); everything else is kept.
std::string HiraganaToKatakana(std::string_view text);

}  // namespace vroomtap
