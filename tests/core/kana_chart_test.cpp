// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kana_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/ime_romaji_table.h"
#include "core/imported_key_table.h"
#include "core/kana_units.h"
#include "tests/support/romaji_tables.h"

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

bool Holds(const std::vector<std::string>& lines, std::string_view text) {
  return std::any_of(lines.begin(), lines.end(),
                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

// In kana input each kana shows the keys that type it, by their legends: the sound marks
// as a key of their own, Shift for the small kana and を; without JIS's own keys ろ is
// Shift on the key of ー.
TEST(KanaChart, KanaInputShowsTheKeysOfEachKana) {
  // clang-format off
  const struct {
    const char* kana;
    const char* jis;
    const char* us;
  } cases[] = {
      {"か", "［カ］", "［カ］"},
      {"が", "［カ］ ［゛］", "［カ］ ［゛］"},
      {"ぱ", "［ハ］ ［゜］", "［ハ］ ［゜］"},
      {"きゃ", "［キ］ Shift+［ヤ］", "［キ］ Shift+［ヤ］"},
      {"っ", "Shift+［ツ］", "Shift+［ツ］"},
      {"を", "Shift+［ワ］", "Shift+［ワ］"},
      {"ん", "［ン］", "［ン］"},
      {"ー", "［ー］", "［ー］"},
      {"ろ", "［ロ］", "Shift+［ー］"},
      {"。", "Shift+［ル］", "Shift+［ル］"},
  };
  // clang-format on
  const auto jisChart = KanaInputChart(true);
  const auto usChart = KanaInputChart(false);
  const auto jis = CellsByKana(jisChart);
  const auto us = CellsByKana(usChart);
  for (const auto& c : cases) {
    ASSERT_TRUE(jis.contains(c.kana) && us.contains(c.kana)) << c.kana;
    EXPECT_EQ(jis.at(c.kana)->spellings, Spellings{c.jis}) << c.kana;
    EXPECT_EQ(us.at(c.kana)->spellings, Spellings{c.us}) << c.kana;
  }
  for (const bool jisKeys : {true, false}) {
    const auto rules = KanaInputChartRules(jisKeys);
    EXPECT_TRUE(Holds(rules, "が → ［カ］ ［゛］")) << jisKeys;
    EXPECT_TRUE(Holds(rules, "ぁ → Shift+［ア］")) << jisKeys;
    EXPECT_FALSE(Holds(rules, "nn")) << "no romaji in kana input";
    EXPECT_EQ(Holds(rules, "1 の左"), !jisKeys) << "ー and ろ beside 1 only without JIS's keys";
  }
}

// With an imported table each kana shows the table's shortest spelling, as the key line
// would: AZIK's q for ん and ; for っ, and si, not shi, where the lengths tie.
TEST(KanaChart, AnImportedTableShowsItsShortestSpellings) {
  const ImportedKeyTable azik = testing::ShippedAzik();
  const KeyRules rules{.romaji = DefaultKanaKeyTable(), .nSpelling = NSpelling::Unset, .imported = &azik};

  const auto chart = ImportedTableChart(rules);
  const auto cells = CellsByKana(chart);
  // clang-format off
  const struct {
    const char* kana;
    const char* spelling;
  } cases[] = {{"か", "ka"}, {"し", "si"}, {"ん", "q"}, {"っ", ";"}, {"しゃ", "xa"}, {"ぁ", "la"}};
  // clang-format on
  for (const auto& c : cases) {
    ASSERT_TRUE(cells.contains(c.kana)) << c.kana;
    EXPECT_EQ(cells.at(c.kana)->spellings, Spellings{c.spelling}) << c.kana;
  }
  EXPECT_TRUE(Holds(ImportedTableChartRules(rules), "かん → kz"));
}

}  // namespace
}  // namespace vroomtap
