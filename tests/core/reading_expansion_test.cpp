// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading_expansion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/word_records.h"

namespace vroomtap {
namespace {

using testing::Word;

// Every reading code in the order of the romaji table entries it selects.
// clang-format off
const std::string kCodesInEntryOrder = std::string(
    "\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF"   // ｱ..ｿ   0..14
    "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE"   // ﾀ..ﾎ  15..29
    "\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC"       // ﾏ..ﾜ  30..43
    "\xA6" "\xDD")                                                   // ｦ ﾝ   44, 45
    + "abcdefghijklmnopqrstuvwxyz"                                   // 46..71
    + "ABCDEFGHIJKLMNOPQRSTUVWXYZ"                                   // 72..97
    + "12345678%9=+?/*#$&@_^!"                                       // 98..119
    + "\xA1" "\xA4" "-";                                             // ｡ ､ -  120..122
// clang-format on

WordEntry Word(const std::string& codes, int length) {
  WordEntry w{};
  std::memcpy(w.reading, codes.data(), codes.size());
  w.readingLength = length;
  return w;
}

std::string Expand(const WordEntry& w, int nSpelling, const KanaKeyTable& t = DefaultKanaKeyTable()) {
  std::string out = " ";
  const int length = ExpandReading(w, out, t, static_cast<NSpelling>(nSpelling));
  EXPECT_EQ(length, static_cast<int>(out.size()));
  return out;
}

struct Case {
  std::string codes;
  int nSpelling;
  std::string expanded;
};

TEST(ReadingExpansion, WorkedExamples) {
  // clang-format off
  const Case cases[] = {
      {"a~\xBA\xB3", 2, " gakkou"},  // がっこう
      {"a~\xBA\xB3", 1, " gakkou"},
      {"a~\xBA\xB3", 0, " gakkou"},
      {"\xCE\xDD\xD4", 2, " honya"},  // ほんや
      {"\xCE\xDD\xD4", 0, " honya"},
      {"\xCE\xDD\xD4", 1, " honnya"},
      {"\xB7\xDD\xB4\xDD", 2, " kinnen"},  // きんえん
      {"\xB7\xDD\xB4\xDD", 1, " kinnenn"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(Expand(Word(c.codes), c.nSpelling), c.expanded) << c.codes << " nSpelling " << c.nSpelling;
  }
}

TEST(ReadingExpansion, CodesSelectTheirEntries) {
  ASSERT_EQ(kCodesInEntryOrder.size(), 123u);
  for (int entry = 0; entry < kRomajiEntryCount; ++entry) {
    const auto code = static_cast<unsigned char>(kCodesInEntryOrder[entry]);
    EXPECT_EQ(RomajiEntryForCode(code), entry) << "code " << int(code);
    EXPECT_EQ(ReadingCodeForEntry(entry), code) << "entry " << entry;
  }
  for (int code = 0; code < 256; ++code) {
    if (kCodesInEntryOrder.find(static_cast<char>(code)) == std::string::npos) {
      EXPECT_EQ(RomajiEntryForCode(static_cast<unsigned char>(code)), -1) << "code " << code;
    }
  }
}

TEST(ReadingExpansion, EachCodeAppendsTheTextOfItsEntry) {
  KanaKeyTable marked;
  for (int i = 0; i < kRomajiEntryCount; ++i) marked[i] = "<" + std::to_string(i) + ">";
  for (int entry = 0; entry < kRomajiEntryCount; ++entry) {
    EXPECT_EQ(Expand(Word(std::string(1, kCodesInEntryOrder[entry])), 1, marked), " <" + std::to_string(entry) + ">");
  }
}

TEST(ReadingExpansion, CodesWithoutAnEntryAddNothing) {
  for (int code = 0; code < 256; ++code) {
    if (code == '~' || kCodesInEntryOrder.find(static_cast<char>(code)) != std::string::npos) {
      continue;
    }
    const std::string codes = std::string("\xB1") + static_cast<char>(code) + "\xB2";  // ｱ ? ｲ
    EXPECT_EQ(Expand(Word(codes), 2), " ai") << "code " << code;
  }
}

TEST(ReadingExpansion, NRuleFollowsTheNextCodeAndTheMode) {
  KanaKeyTable t = DefaultKanaKeyTable();
  t[kEntryN] = "NN";  // tells entry 45 apart from the single n the rule writes
  // clang-format off
  const Case cases[] = {
      {"\xDD", 0, " n"},  // ん at the end
      {"\xDD", 2, " n"},
      {"\xDD", 1, " NN"},
      {"\xDD\xB1", 2, " NNa"},  // before each vowel ｱ..ｵ
      {"\xDD\xB2", 2, " NNi"},
      {"\xDD\xB3", 0, " NNu"},
      {"\xDD\xB4", 2, " NNe"},
      {"\xDD\xB5", 2, " NNo"},
      {"\xDD\xD4", 2, " nya"},  // ﾔ
      {"\xDD\xD5", 2, " nyu"},  // ﾕ
      {"\xDD\xC5", 0, " nna"},  // ﾅ
      {"\xDD\xDD", 2, " nn"},   // ﾝ
      {"\xDD\xDD", 1, " NNNN"},
      {"\xDD" "a", 2, " nga"},  // が: a voiced code is no vowel
      {"\xDD" "&", 2, " nva"},  // ゔぁ
      {"\xDD\xA6", 2, " nwo"},  // ｦ
      {"\xDD\xB0\xB1", 2, " na"},  // ｰ has no entry, so the vowel after it does not count
      {"\xDD\xA7\xB1", 2, " na"},  // small ｧ
      {"\xDD" "0\xB1", 2, " na"},
      {"\xDD\xD4", 1, " NNya"},
      {"\xDD\xC5", 1, " NNna"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(Expand(Word(c.codes), c.nSpelling, t), c.expanded) << "nSpelling " << c.nSpelling;
  }
}

TEST(ReadingExpansion, SmallTsuDoublesTheNextLetter) {
  // clang-format off
  const Case cases[] = {
      {"~\xB6", 2, " kka"},                 // っか
      {"~\xBC", 2, " sshi"},                // っし
      {"~z", 2, " kkya"},                   // っきゃ
      {"\xB1~\xB0\xB6", 2, " akka"},        // a code without entry between っ and か
      {"~~\xB6", 2, " kkka"},               // っっか: the run doubles through to the letter
      {"\xB6~", 2, " ka"},                  // っ at the end has nothing to double
      {"\xB6~0", 2, " ka"},                 // nor when only codes without entry follow
      {"~", 2, " "},
      {"~~", 2, " "},
      {"\xB6~\xB6~\xB6", 2, " kakkakka"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string keys = Expand(Word(c.codes), c.nSpelling);
    EXPECT_EQ(keys, c.expanded);
    EXPECT_EQ(keys.find('@'), std::string::npos) << keys;
  }
}

TEST(ReadingExpansion, ReadingLengthBoundsTheWalk) {
  // clang-format off
  const Case cases[] = {
      // Only the counted codes type, but ん still looks at the code after them.
      {"\xB6\xDD\xB1", 2, " kann"},  // length 2 of かんあ
      {"\xB6\xDD\xD4", 2, " kan"},   // length 2 of かんや
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Expand(Word(c.codes, 2), c.nSpelling), c.expanded);

  EXPECT_EQ(Expand(Word("\xB6\xB7", 0), 2), " ");
  EXPECT_EQ(Expand(Word("\xB6\xB7", -5), 2), " ");
  EXPECT_EQ(Expand(Word("\xB6\xB7", 1000), 2), " kaki");

  // A reading that fills its whole field with no terminator: the walk stays inside it.
  WordEntry full{};
  std::memset(full.reading, 0xDD, sizeof full.reading);
  full.readingLength = 1000;
  EXPECT_EQ(Expand(full, 2), " " + std::string(kReadingFieldSize - 1, 'n'));
}

}  // namespace
}  // namespace vroomtap
