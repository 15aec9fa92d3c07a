// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kana_chart.h"

#include <algorithm>

#include "core/ime_spellings.h"
#include "core/kana_units.h"
#include "core/text_lookup.h"

namespace vroomtap {

namespace {

constexpr int kGap = -1;

// The grid of each section by table entry, in the order a Japanese primer teaches.
struct SectionPlan {
  const char* title;
  std::vector<std::vector<int>> rows;
};

const std::vector<SectionPlan>& Plans() {
  // clang-format off
  static const std::vector<SectionPlan> plans = {
      {TR_NOOP("KanaChart", "清音"),
       {{0, 1, 2, 3, 4},
        {5, 6, 7, 8, 9},
        {10, 11, 12, 13, 14},
        {15, 16, 17, 18, 19},
        {20, 21, 22, 23, 24},
        {25, 26, 27, 28, 29},
        {30, 31, 32, 33, 34},
        {35, kGap, 36, kGap, 37},
        {38, 39, 40, 41, 42},
        {43, kGap, kGap, kGap, 44},
        {45}}},
      {TR_NOOP("KanaChart", "濁音・半濁音"),
       {{46, 47, 48, 49, 50}, {51, 52, 53, 54, 55}, {56, 57, 58, 59, 60}, {61, 62, 63, 64, 65}, {66, 67, 68, 69, 70}}},
      {TR_NOOP("KanaChart", "拗音"),
       {{71, 72, 73},
        {77, 78, 79},
        {85, 86, 87},
        {93, 94, 95},
        {96, 97, 98},
        {109, 110, 111},
        {112, 113, 114},
        {74, 75, 76},
        {81, 82, 83},
        {89, 90, 91},
        {99, 100, 101},
        {102, 103, 104}}},
      {TR_NOOP("KanaChart", "外来語の音"), {{105, 106, kGap, 107, 108}, {115, 116, 117, 118, 119}, {80, 84, 88, 92}}},
      {TR_NOOP("KanaChart", "記号"), {{122, 121, 120}}},
  };
  // clang-format on
  return plans;
}

void AddSpelling(std::vector<std::string>& spellings, std::string_view spelling) {
  if (spelling.empty()) return;
  if (std::find(spellings.begin(), spellings.end(), spelling) == spellings.end()) spellings.emplace_back(spelling);
}

KanaChartCell CellOf(int entry, const KanaKeyTable& table, bool flexibleRomaji) {
  KanaChartCell cell;
  if (entry == kGap) return cell;
  cell.hiragana = std::string(KanaOfEntry(entry));
  cell.katakana = HiraganaToKatakana(cell.hiragana);
  AddSpelling(cell.spellings, table[entry]);
  if (flexibleRomaji) {
    for (const std::string_view spelling : ImeSpellings(entry)) AddSpelling(cell.spellings, spelling);
  }
  return cell;
}

// The small kana, each with the spellings of a combined entry it ends (ゃ of きゃ, ぁ of ふぁ).
std::vector<KanaChartCell> SmallKana() {
  const struct {
    const char* kana;
    int endsEntry;
  } smalls[] = {{"ぁ", 105}, {"ぃ", 106}, {"ぇ", 107}, {"ぉ", 108}, {"ゃ", 71}, {"ゅ", 72}, {"ょ", 73}};
  std::vector<KanaChartCell> cells;
  for (const auto& small : smalls) {
    KanaChartCell cell{small.kana, HiraganaToKatakana(small.kana), {}};
    for (const std::string_view spelling : SmallKanaSpellings(small.endsEntry)) AddSpelling(cell.spellings, spelling);
    cells.push_back(std::move(cell));
  }
  KanaChartCell tsu{"っ", "ッ", {}};
  for (const std::string_view spelling : SmallTsuSpellings()) AddSpelling(tsu.spellings, spelling);
  cells.push_back(std::move(tsu));
  return cells;
}

std::string Joined(const std::vector<std::string>& spellings) {
  std::string joined;
  for (const std::string& spelling : spellings) joined += (joined.empty() ? "" : " / ") + spelling;
  return joined;
}

}  // namespace

std::string HiraganaToKatakana(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    size_t length = 1;
    char32_t c = DecodeUtf8Char(text, at, length);
    if (c >= U'ぁ' && c <= U'ゖ') c += U'ァ' - U'ぁ';
    AppendUtf8Char(out, c);
    at += length;
  }
  return out;
}

std::vector<KanaChartSection> KanaChart(const KanaKeyTable& table, bool flexibleRomaji) {
  std::vector<KanaChartSection> sections;
  for (const SectionPlan& plan : Plans()) {
    KanaChartSection section{plan.title, {}};
    for (const std::vector<int>& row : plan.rows) {
      std::vector<KanaChartCell> cells;
      for (const int entry : row) cells.push_back(CellOf(entry, table, flexibleRomaji));
      section.rows.push_back(std::move(cells));
    }
    sections.push_back(std::move(section));
  }
  // The small kana go before the marks: they are kana, typed on their own only now and then.
  sections.insert(sections.end() - 1, KanaChartSection{TR_NOOP("KanaChart", "小さいかな"), {SmallKana()}});
  return sections;
}

std::vector<std::string> KanaChartRules(const KanaKeyTable& table, bool flexibleRomaji, NSpelling nSpelling) {
  std::vector<std::string> rules;
  std::vector<std::string> tsu;
  for (const std::string_view spelling : SmallTsuSpellings()) AddSpelling(tsu, spelling);
  rules.push_back(
      Fill(Tr("KanaChart", "っ：次のかなの子音を二回打ちます（きって → kitte、ざっし → zasshi）。っ だけなら %1。"),
           {Joined(tsu)}));
  const std::string n = table[kEntryN];
  if (nSpelling == NSpelling::AlwaysTableEntry) {
    rules.push_back(Fill(Tr("KanaChart", "ん：いつでも %1 と打ちます（ほん → ho%1、みんな → mi%1na）。"), {n}));
  } else {
    rules.push_back(Fill(Tr("KanaChart",
                            "ん：母音（あいうえお）の前では %1、そのほか（子音の前と言葉の終わり）では n "
                            "一回です（きんえん → ki%1en、さんぽ → sanpo、ほん → hon）。"),
                         {n}));
  }
  if (flexibleRomaji) {
    std::vector<std::string> others;
    for (const std::string_view spelling : ImeSpellings(kEntryN)) {
      if (spelling != n) AddSpelling(others, spelling);
    }
    if (!others.empty()) rules.push_back(Fill(Tr("KanaChart", "ん はほかに %1 でも打てます。"), {Joined(others)}));
  }
  rules.push_back(Fill(Tr("KanaChart", "ー：のばす音は %1 で打ちます（ケーキ → ke%1ki）。"), {table[122]}));
  return rules;
}

}  // namespace vroomtap
