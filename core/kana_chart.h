// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kana chart a learner reads the romaji from: every kana unit of the romaji table in
// hiragana and katakana with what may be typed for it, the small kana, the marks, and the
// rules for っ and ん. The window only lays it out.

#include <string>
#include <vector>

#include "core/n_setting.h"
#include "core/romaji_table.h"

namespace vroomtap {

struct KanaChartCell {
  std::string hiragana;  // empty for a gap in the grid (the row of や has no yi)
  std::string katakana;
  // The romaji table's own text first, then the input method's other spellings when
  // they are accepted; no spelling twice.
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

// Hiragana turned into katakana (ゔ into ヴ); everything else is kept.
std::string HiraganaToKatakana(std::string_view text);

}  // namespace vroomtap
