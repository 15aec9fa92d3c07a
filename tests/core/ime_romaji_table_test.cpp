// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ime_romaji_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vroomtap {
namespace {

// Binary mode keeps the line ends as stored. A file that cannot be opened gives empty text, which
// the checks on the fixture below then catch.
std::string FixtureText() {
  std::ifstream in(VROOMTAP_FIXTURE_DIR "/romaji-ime.tsv", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ImeRomajiTable, ReadsRulesWithAndWithoutPendingInput) {
  // A line starting with # is a note only without a tab: "#\t＃" is a rule for the key #. The \r of
  // a Windows line end must not end up in か, and blank lines are passed over.
  const ImeTableRead read = ReadImeRomajiTable("# a note\nka\tか\r\n\ntt\tっ\tt\n#\t＃\nkz\tかん\n");
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.rules,
            (std::vector<ImeRule>{{"ka", "か", ""}, {"tt", "っ", "t"}, {"#", "＃", ""}, {"kz", "かん", ""}}));
  // Saved by an editor that marks UTF-8 (a byte-order mark): the first rule is still kz.
  const ImeTableRead marked = ReadImeRomajiTable("\xEF\xBB\xBFkz\tかん\n");
  EXPECT_EQ(marked.rules, (std::vector<ImeRule>{{"kz", "かん", ""}}));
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
    // One bad line drops the whole table: the first case has a good ka rule before the bad line,
    // yet no rules come back.
    EXPECT_TRUE(read.rules.empty()) << c.text;
  }
}

}  // namespace
}  // namespace vroomtap
