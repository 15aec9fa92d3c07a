// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/words/word_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/word_list.h"
#include "tools/words/expanded_listing.h"
#include "core/kana_units.h"
#include "core/shift_jis_text.h"

namespace vroomtap::words {
namespace {

// Encodes a reading that is expected to be valid; a refusal fails the test with the encoder's
// message.
std::string Codes(std::string_view hiragana) {
  std::string codes, error;
  EXPECT_TRUE(EncodeReading(hiragana, codes, error)) << error;
  return codes;
}

// A source of `count` good records w0, w1, ... typed あ, with `line` put first.
std::string SourceWith(const std::string& line, int count = 99) {
  std::string source = line + "\n";
  for (int i = 0; i < count; ++i) source += "w" + std::to_string(i) + "\tあ\n";
  return source;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(Reading, KanaUnitsBecomeOneCodeEach) {
  struct Case {
    const char* kana;
    std::string codes;
  };
  // A kana and the small kana after it are taken together when the pair has a code. ゔぁゔぃゔゔぇゔぉ thus
  // gives five codes: the third ゔ is followed by another ゔ and stands alone.
  const Case cases[] = {
      {"がっこう", "a~\xBA\xB3"},
      {"きゃく", "z\xB8"},  // きゃ is one unit, not き + ゃ
      {"しぇふ", "I\xCC"},
      {"ふぁいる", "8\xB2\xD9"},
      {"ふぃ", "%"},
      {"ゔぁゔぃゔゔぇゔぉ", "&@_^!"},
      {"ぢぇ", "U"},
      {"ぴょん", "7\xDD"},
      {"をー。、", "\xA6-\xA1\xA4"},
      {"ちょっと", "P~\xC4"},
  };
  for (const Case& c : cases) EXPECT_EQ(Codes(c.kana), c.codes) << c.kana;

  // Each table entry must encode to a single byte and decode back to the same kana, so no two
  // entries with different kana can share a code.
  for (int entry = 0; entry < kRomajiEntryCount; ++entry) {
    const std::string codes = Codes(KanaOfEntry(entry));
    ASSERT_EQ(codes.size(), 1u) << KanaOfEntry(entry);
    EXPECT_EQ(DecodeReading(codes), KanaOfEntry(entry));
  }
  EXPECT_EQ(DecodeReading("a~\xBA\xB3"), "がっこう");
}

TEST(Reading, CharactersWithoutACodeAreNamed) {
  // The two arrays go together by index. For てぃ the error names only ぃ: て has a code of its own,
  // but the pair has none.
  const char* readings[] = {"ゐ", "てぃ", "カ", "ぁ", "a", "〜"};
  const char* named[] = {"'ゐ'", "'ぃ'", "'カ'", "'ぁ'", "'a'", "'〜'"};
  for (size_t i = 0; i < std::size(readings); ++i) {
    std::string codes, error;
    EXPECT_FALSE(EncodeReading(readings[i], codes, error)) << readings[i];
    EXPECT_NE(error.find(named[i]), std::string::npos) << error;
  }
}

TEST(Reading, KanaOnlyDisplays) {
  // The long mark ー counts as kana, the full stop 。 does not.
  EXPECT_TRUE(IsKanaOnly("ゲームをする"));
  EXPECT_FALSE(IsKanaOnly("ゲーム。"));
  EXPECT_FALSE(IsKanaOnly("車"));
  EXPECT_EQ(KatakanaToHiragana("ヴァイオリンと車"), "ゔぁいおりんと車");
}

TEST(ShiftJis, ConvertsBothWays) {
  std::string sjis, bad;
  ASSERT_TRUE(Utf8ToShiftJis("がっこう　ｱ", sjis, bad));
  // The full-width space takes two bytes, the half-width ｱ only one.
  EXPECT_EQ(sjis, "\x82\xAA\x82\xC1\x82\xB1\x82\xA4\x81\x40\xB1");
  EXPECT_EQ(ShiftJisToUtf8(sjis), "がっこう　ｱ");
  EXPECT_FALSE(Utf8ToShiftJis("あé", sjis, bad));
  EXPECT_EQ(bad, "é");
  // A byte that cannot be decoded becomes U+FFFD, and decoding goes on with the character after
  // it.
  EXPECT_EQ(ShiftJisToUtf8("\x82\xA0\xFF\x82\xA2"), "あ\xEF\xBF\xBDい");
}

TEST(BuildWordFile, WritesOneRecordPerLineInShiftJis) {
  // The comment, the empty line and the line of white space are no records, though the last one
  // holds a tab. That leaves がっこう, 東京 and 98 more: 100.
  const std::string source = "# comment\r\n\r\nがっこう\tがっこう\r\n  \t\n" + SourceWith("東京\tとうきょう", 98);
  const BuildResult result = BuildWordFile(source, "s.txt", DefaultKanaKeyTable());
  ASSERT_TRUE(result.errors.empty()) << result.errors[0];
  // A record is the number of reading codes, the display and the codes. とうきょう has four codes, as
  // きょ is one. The literal is split before B because B is a hex digit and would otherwise be read
  // as part of the escape \xB3.
  const std::string first =
      "4 \x82\xAA\x82\xC1\x82\xB1\x82\xA4 a~\xBA\xB3\n"  // がっこう
      "4 \x93\x8C\x8B\x9E \xC4\xB3"
      "B"
      "\xB3\n";  // 東京 とうきょう
  EXPECT_EQ(result.content.substr(0, first.size()), first);
  EXPECT_EQ(std::count(result.content.begin(), result.content.end(), '\n'), 100);
}

TEST(BuildWordFile, RefusesRecordsThatDoNotFit) {
  // The limits count different things: display bytes in Shift-JIS (30 kanji of 2 bytes are 60),
  // codes (40 times あ), and keys (18 times shu are 54).
  struct Case {
    std::string line;
    std::string message;
  };
  // clang-format off
  const Case cases[] = {
      {"あっ\tあっ", "at the end has nothing to double"},
      {"あっー\tあっー", "before 'ー'"},
      {"あっ。\tあっ。", "before '。'"},
      {"あっ、\tあっ、", "before '、'"},
      {"っっか\tっっか", "before 'っ'"},
      {"あっあ\tあっあ", "before 'あ'"},   // a vowel is no consonant to double
      {"あっん\tあっん", "before 'ん'"},
      {"あっな\tあっな", "before 'な'"},   // nor is n: nn types ん
      {"ゐる\tゐる", "no reading code for 'ゐ'"},
      {"a b\tあ", "display holds white space"},
      {"ab\tあ\tい", "one tab"},
      {"ab あ", "one tab"},
      {"\tあ", "must not be empty"},
      {"ab\t", "must not be empty"},
      {"café\tかふぇ", "Shift-JIS lacks: 'é'"},
      {Repeat("語", 30) + "\tあ", "60 bytes"},
      {"長い\t" + Repeat("あ", 40), "40 codes"},
      {"長い\t" + Repeat("しゅ", 18), "54 keys"},
      {"長い\t" + Repeat("かん", 13), "52 keys"},  // 39 keys with a single n, 52 with nn
      {"w5\tい", "duplicate record 'w5'"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const BuildResult result = BuildWordFile(SourceWith(c.line), "s.txt", DefaultKanaKeyTable());
    // Exactly one error: a refused record does not also bring a complaint that only 99 are left.
    ASSERT_EQ(result.errors.size(), 1u) << c.line;
    const std::string& error = result.errors[0];
    const std::string where = c.line.rfind("w5", 0) == 0 ? "s.txt:7: " : "s.txt:1: ";
    EXPECT_EQ(error.rfind(where, 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // One bad record is enough to leave the content empty; no partial list comes out.
    EXPECT_TRUE(result.content.empty());
  }
}

TEST(BuildWordFile, TakesRecordsRightAtTheLimits) {
  // clang-format off
  const std::string lines[] = {
      Repeat("語", 29) + "a\tあ",                      // 59 bytes of display
      "長い\t" + Repeat("あ", 39),                    // 39 codes
      "長い\t" + Repeat("しゅ", 17),                  // 51 keys
      "全角　空白\tあ",                               // a full-width space is no white space
  };
  // clang-format on
  for (const std::string& line : lines) {
    const BuildResult result = BuildWordFile(SourceWith(line), "s.txt", DefaultKanaKeyTable());
    // The message reads errors[0] only when the expectation fails, and then there is at least one
    // error.
    EXPECT_TRUE(result.errors.empty()) << line << ": " << result.errors[0];
  }
}

TEST(BuildWordFile, RefusesAnythingButOneHundredRecords) {
  for (int count : {0, 98, 100}) {  // with the first line: 1, 99, 101 records
    const BuildResult result = BuildWordFile(SourceWith("a\tあ", count), "s.txt", DefaultKanaKeyTable());
    ASSERT_EQ(result.errors.size(), 1u);
    // The count concerns the file as a whole, so the message has a file name but no line number.
    EXPECT_EQ(result.errors[0], "s.txt: " + std::to_string(count + 1) + " records, a word list holds 100");
  }
}

TEST(BuildWordFile, KeyLimitUsesTheGivenTable) {
  KanaKeyTable romaji = DefaultKanaKeyTable();
  // Entry 0 is あ, so three of them need 3 × 18 = 54 keys. With the default table the same word
  // takes 3 and passes.
  romaji[0] = "aaaaaaaaaaaaaaaaaa";  // あ typed with 18 keys
  const BuildResult result = BuildWordFile(SourceWith("あいう\tあああ"), "s.txt", romaji);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_NE(result.errors[0].find("54 keys"), std::string::npos) << result.errors[0];
}

TEST(ExpandedListing, ShowsIndexDisplayAndKeys) {
  WordList list{};
  for (WordEntry& w : list) w = FallbackWord();
  // The code z is きゃ and replaces the one byte of あ, so the stored length stays right. The display
  // is left alone, which shows that the listing takes the keys from the reading.
  list[1].reading[0] = 'z';  // きゃいうえお
  const std::string listing = ExpandedListing(list, DefaultKanaKeyTable(), NSpelling::AlwaysTableEntry);
  // The inner find gives the first line break and the outer one the second; the text up to and
  // including it is the first two lines.
  EXPECT_EQ(listing.substr(0, listing.find('\n', listing.find('\n') + 1) + 1),
            "0\tあいうえお\taiueo\n1\tあいうえお\tkyaiueo\n");
  EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), 100);
}

}  // namespace
}  // namespace vroomtap::words
