// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ime_romaji_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vroomtap {
namespace {

std::string FixtureText() {
  std::ifstream in(VROOMTAP_FIXTURE_DIR "/romaji-ime.tsv", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ImeRomajiTable, ReadsRulesWithAndWithoutPendingInput) {
  const ImeTableRead read = ReadImeRomajiTable("# a note\nka\tか\r\n\ntt\tっ\tt\n#\t＃\nkz\tかん\n");
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.rules,
            (std::vector<ImeRule>{{"ka", "か", ""}, {"tt", "っ", "t"}, {"#", "＃", ""}, {"kz", "かん", ""}}));
  const ImeTableRead fixture = ReadImeRomajiTable(FixtureText());
  ASSERT_TRUE(fixture.Ok()) << fixture.line;
  EXPECT_GT(fixture.rules.size(), 300u);
}

TEST(ImeRomajiTable, ATableThatDoesNotReadNamesItsLine) {
  // clang-format off
  const struct {
    const char* text;
    ImeTableProblem problem;
    int line;
  } cases[] = {
      {"ka\tか\nki\n", ImeTableProblem::NoOutput, 2},
      {"ka\tか\n\n\tき\n", ImeTableProblem::EmptyInput, 3},
      {"ka\tか\tk\tx\n", ImeTableProblem::TooManyFields, 1},
      {"ka\t\x82\xA9\n", ImeTableProblem::NotText, 1},  // Shift-JIS, not UTF-8
      {"k\x01\tか\n", ImeTableProblem::NotText, 1},
      {"\n\r\n", ImeTableProblem::Empty, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    const ImeTableRead read = ReadImeRomajiTable(c.text);
    EXPECT_EQ(read.problem, c.problem) << c.text;
    EXPECT_EQ(read.line, c.line) << c.text;
    EXPECT_TRUE(read.rules.empty()) << c.text;
  }
}

TEST(ImeRomajiTable, TheShortestSpellingOfEachKana) {
  const ImeTableRead read = ReadImeRomajiTable(FixtureText() + "kz\tかん\n");
  ASSERT_TRUE(read.Ok());
  // clang-format off
  const struct {
    const char* kana;
    const char* keys;
  } cases[] = {
      {"か", "ka"},    {"し", "si"}, {"っか", "kka"},  // kk leaves k pending
      {"かん", "kz"},                                  // an added rule shorter than the standard spelling
      {"きゃ", "kya"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(ShortestImeSpelling(read.rules, c.kana), c.keys) << c.kana;
  // n alone begins na: it waits for the key after it, so ん takes two keys (nn, n').
  EXPECT_EQ(ShortestImeSpelling(read.rules, "ん").size(), 2u);
}

TEST(ImeRomajiTable, SaysWhichKanaItCannotType) {
  const ImeTableRead read = ReadImeRomajiTable("ka\tか\ntt\tっ\tt\nta\tた\n");
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(ShortestImeSpelling(read.rules, "った"), "tta");
  const std::string_view kana[] = {"か", "き", "った", "っか"};
  EXPECT_EQ(KanaTheTableCannotType(read.rules, kana), (std::vector<std::string_view>{"き", "っか"}));
}

}  // namespace
}  // namespace vroomtap
