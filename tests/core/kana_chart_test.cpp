// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kana_chart.h"

#include <gtest/gtest.h>

#include <map>

#include "core/kana_units.h"

namespace vroomtap {
namespace {

using Spellings = std::vector<std::string>;

std::map<std::string, const KanaChartCell*> CellsByKana(const std::vector<KanaChartSection>& chart) {
  std::map<std::string, const KanaChartCell*> cells;
  for (const KanaChartSection& section : chart) {
    for (const auto& row : section.rows) {
      for (const KanaChartCell& cell : row) {
        if (cell.hiragana.empty()) continue;
        EXPECT_TRUE(cells.emplace(cell.hiragana, &cell).second) << cell.hiragana << " is in the chart twice";
      }
    }
  }
  return cells;
}

TEST(KanaChart, HoldsEveryUnitOnceWithTheTablesTextFirst) {
  KanaKeyTable table = DefaultKanaKeyTable();
  table[11] = "si";  // し as a user's roma.dat may have it
  const auto chart = KanaChart(table, true);
  const auto cells = CellsByKana(chart);
  for (int entry = 0; entry < kRomajiEntryCount; ++entry) {
    EXPECT_TRUE(cells.contains(std::string(KanaOfEntry(entry)))) << "entry " << entry << " is not in the chart";
  }
  // clang-format off
  const struct {
    const char* kana;
    const char* katakana;
    Spellings spellings;
  } cases[] = {
      {"し", "シ", {"si", "shi", "ci"}},  // the table's own first, no spelling twice
      {"ふ", "フ", {"fu", "hu"}},
      {"ん", "ン", {"nn", "n'", "xn"}},
      {"ゔ", "ヴ", {"vu"}},
      {"じゃ", "ジャ", {"ja", "zya", "jya"}},
      {"ゃ", "ャ", {"xya", "lya"}},
      {"っ", "ッ", {"xtu", "ltu", "xtsu", "ltsu"}},
      {"ー", "ー", {"-"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    ASSERT_TRUE(cells.contains(c.kana)) << c.kana;
    EXPECT_EQ(cells.at(c.kana)->katakana, c.katakana);
    EXPECT_EQ(cells.at(c.kana)->spellings, c.spellings) << c.kana;
  }
  // The row of や keeps its gaps where yi and ye would stand.
  const auto& yaRow = chart.front().rows[7];
  ASSERT_EQ(yaRow.size(), 5u);
  EXPECT_EQ(yaRow[0].hiragana, "や");
  EXPECT_TRUE(yaRow[1].hiragana.empty());
  EXPECT_EQ(yaRow[2].hiragana, "ゆ");
}

TEST(KanaChart, OnlyTheTablesTextWhenOtherSpellingsAreOff) {
  const auto chart = KanaChart(DefaultKanaKeyTable(), false);
  const auto cells = CellsByKana(chart);
  EXPECT_EQ(cells.at("し")->spellings, Spellings{"shi"});
  EXPECT_EQ(cells.at("ん")->spellings, Spellings{"nn"});
}

TEST(KanaChartRules, TheNRuleFollowsTheSettingAndTheTable) {
  KanaKeyTable table = DefaultKanaKeyTable();
  table[kEntryN] = "xn";
  const auto always = KanaChartRules(table, false, NSpelling::AlwaysTableEntry);
  const auto beforeVowel = KanaChartRules(table, false, NSpelling::TableEntryBeforeVowel);
  const auto unset = KanaChartRules(table, false, NSpelling::Unset);
  ASSERT_EQ(always.size(), 3u);
  EXPECT_NE(always[1].find("mixnna"), std::string::npos) << always[1];
  EXPECT_NE(beforeVowel[1].find("kixnen"), std::string::npos) << beforeVowel[1];
  EXPECT_NE(beforeVowel[1].find("sanpo"), std::string::npos) << beforeVowel[1];
  EXPECT_EQ(unset, beforeVowel);  // nothing chosen types as the second option
  // The other spellings of ん, when they are accepted, without the table's own.
  const auto flexible = KanaChartRules(table, true, NSpelling::AlwaysTableEntry);
  ASSERT_EQ(flexible.size(), 4u);
  EXPECT_NE(flexible[2].find("nn / n'"), std::string::npos) << flexible[2];
  EXPECT_EQ(flexible[2].find("xn"), std::string::npos) << flexible[2];
  EXPECT_NE(always[0].find("xtu / ltu"), std::string::npos) << always[0];
}

}  // namespace
}  // namespace vroomtap
