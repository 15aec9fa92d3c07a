// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_text/text_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/reading_expansion.h"
#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

using testing::TempDir;

// Checks text sets from the name, which becomes a file name under texts/, through saving and
// loading to the parsing of tab-separated lines of text and reading. KeysOf spells out what a
// player would type for a loaded item, so the tests compare romaji instead of stored readings. It
// starts the output with a space for ExpandReading to append to and cuts that space off again,
// which leaves an empty string if nothing was appended.
std::string KeysOf(const WordEntry& word) {
  std::string out = " ";
  ExpandReading(word, out, DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  return out.substr(1);
}

TEST(TextSetName, StaysAFileInsideTexts) {
  std::string problem;
  for (const char* good : {"ニュース", "novel 1", "日記-2024"}) EXPECT_TRUE(IsValidSetName(good, problem)) << good;
  // The name with a NUL needs its length of 3, or it would arrive as the valid name "a".
  for (const std::string& bad :
       {std::string(), std::string("a/b"), std::string(".."), std::string(".hidden"), std::string("a\\b"),
        std::string("a\0b", 3), std::string("x\ny"), std::string(61, 'a'), std::string("\xFF"), std::string(" lead")}) {
    EXPECT_FALSE(IsValidSetName(bad, problem)) << bad;
    EXPECT_FALSE(problem.empty());
  }
  EXPECT_EQ(TextSetPath("日記", "/play"), "/play/texts/日記.tsv");
}

TEST(TextSet, SavesKeptItemsAndLoadsThemBack) {
  TempDir dir;
  // clang-format off
  const std::vector<OwnTextItem> items = {
      {"今日は晴れ。", "きょうははれ。", "", ItemMark::None, ""},
      {"哀", "", "", ItemMark::UnknownWord, "?"},
      {"「はい」", "はい", "", ItemMark::MarksNotTyped, ""},
  };
  // clang-format on
  std::string problem;
  ASSERT_TRUE(SaveTextSet("日記", items, problem, dir.File(""))) << problem;
  EXPECT_EQ(ListTextSets(dir.File("")), std::vector<std::string>{"日記"});
  const LoadedTextSet set = LoadTextSet("日記", DefaultKanaKeyTable(), dir.File(""));
  ASSERT_TRUE(set.opened);
  EXPECT_EQ(set.skipped, 0);
  // Two of the three come back: the unknown word has no reading to type and is left out on saving,
  // so it does not show up as a skipped line either.
  ASSERT_EQ(set.items.size(), 2u);
  EXPECT_EQ(KeysOf(set.items[0]), "kyouhahare.");
  EXPECT_EQ(KeysOf(set.items[1]), "hai");

  EXPECT_FALSE(SaveTextSet("../outside", items, problem, dir.File("")));
  // From inside texts/, "../outside" would land here, one directory up.
  EXPECT_FALSE(std::filesystem::exists(dir.File("outside.tsv")));
  // The only item given is the one that is not kept, and a set with nothing in it is refused.
  EXPECT_FALSE(SaveTextSet("空", {items[1]}, problem, dir.File("")));
  EXPECT_FALSE(LoadTextSet("../日記", DefaultKanaKeyTable(), dir.File("texts/x")).opened);
}

TEST(TextSet, SkipsAndCountsLinesThatDoNotRead) {
  const std::string file =
      "\xEF\xBB\xBF# a comment\r\n"
      "猫\tねこ\r\n"
      "\n"
      "no tab here\n"
      "two\ttabs\there\n"
      "漢字\tかん字\n"        // not hiragana
      "版\tv2.0 RC\n"         // literal keys
      "\tから\n"              // no text
      "記号\t！\n"            // nothing to type
      "カタカナ\tカタカナ\n"  // katakana read as hiragana
      "\xFF\xFE\tあ\n"        // not UTF-8
      "長い\t" +
      std::string(40 * 3, '\0') + "\n" + std::string("\0\x04猫\tねこ\n", 13) +  // a NUL would show as nothing
      "犬\tいぬ";
  std::string withLong = file;
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "あ";
  // The 120 NULs only hold the place of the long reading. Forty kana of three bytes each fill the
  // same length, and the single NUL in the later line is too short a run to be found instead.
  withLong.replace(withLong.find(std::string(40 * 3, '\0')), 40 * 3, forty);
  const LoadedTextSet set = ParseTextSet(withLong, DefaultKanaKeyTable());
  ASSERT_EQ(set.items.size(), 4u);
  EXPECT_STREQ(set.items[0].display, "\x94\x4C");  // 猫 in Shift-JIS
  EXPECT_EQ(KeysOf(set.items[1]), "v2.0 RC");
  EXPECT_EQ(ReadingToShow(set.items[1]), "v2.0 RC");
  EXPECT_EQ(KeysOf(set.items[2]), "katakana");
  EXPECT_EQ(KeysOf(set.items[3]), "inu");
  // The comment and the blank line are not counted. The comment follows a byte order mark, which
  // must be removed first or that line would be a ninth one skipped.
  EXPECT_EQ(set.skipped, 8);
}

// Good items past the limit are counted apart from lines that do not read as items.
TEST(TextSet, TakesAtMostTenThousandItems) {
  std::string file = "no tab\n";
  for (int i = 0; i < kMaxSetItems + 5; ++i) file += "あ\tあ\n";
  // Standing after the limit has been reached, this line shows that later lines are still read: it
  // adds to skipped, not to beyondLimit.
  file += "漢字\tかん字\n";  // not a reading: a kanji in it
  const LoadedTextSet set = ParseTextSet(file, DefaultKanaKeyTable());
  EXPECT_EQ(set.items.size(), static_cast<size_t>(kMaxSetItems));
  EXPECT_EQ(set.beyondLimit, 5);
  EXPECT_EQ(set.skipped, 2);
}

}  // namespace
}  // namespace vroomtap
