// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/word_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/kana_units.h"
#include "core/shift_jis_text.h"
#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

using testing::TempDir;

struct Record {
  std::string number;
  std::string display;
  std::string reading;
};

// Record i: display "w<i>", reading of i % 30 + 1 codes ｱ..., so each differs.
Record Numbered(int i) {
  const int length = i % 30 + 1;
  return {std::to_string(length), "w" + std::to_string(i), std::string(length, '\xB1' + i % 5)};
}

std::vector<Record> NumberedRecords(int count) {
  std::vector<Record> records;
  for (int i = 0; i < count; ++i) records.push_back(Numbered(i));
  return records;
}

std::string Layout(const std::vector<Record>& records, const std::string& gap, const std::string& end) {
  std::string s;
  for (const Record& r : records) s += r.number + gap + r.display + gap + r.reading + end;
  return s;
}

void ExpectRecord(const WordEntry& w, const Record& r) {
  EXPECT_STREQ(w.display, r.display.c_str());
  EXPECT_STREQ(w.reading, r.reading.c_str());
  EXPECT_EQ(w.readingLength, std::stoi(r.number));
}

WordList Untouched() {
  WordList list{};
  for (WordEntry& w : list) w = FallbackWord();
  return list;
}

bool Same(const WordList& a, const WordList& b) { return std::memcmp(a.data(), b.data(), sizeof(WordList)) == 0; }

TEST(WordList, LayoutOfTheFileDoesNotMatter) {
  TempDir dir;
  const std::vector<Record> records = NumberedRecords(100);
  // clang-format off
  const std::string layouts[] = {
      Layout(records, " ", "\n"),
      Layout(records, "  \t ", "\r\n"),                       // blanks, tabs, CR LF
      Layout(records, "\n", "\n\n"),                          // each field on a line of its own
      Layout(records, " ", " "),                              // everything on one line
      Layout(NumberedRecords(130), " ", "\n") + "9 extra",    // more than 100: the first 100
  };
  // clang-format on
  for (const std::string& content : layouts) {
    WordList list{};
    EXPECT_EQ(ReadWordFile(dir.Write("w.dat", content), list), 100);
    for (int i = 0; i < kWordCount; ++i) ExpectRecord(list[i], records[i]);
    WordList again{};
    ReadWordFile(dir.File("w.dat"), again);
    EXPECT_TRUE(Same(list, again));
    WordList fromMemory{};
    EXPECT_EQ(ReadWordEntries(content, fromMemory), 100);
    EXPECT_TRUE(Same(list, fromMemory));
  }
}

TEST(WordList, ShiftJisBytesAreKeptAsTheyAre) {
  TempDir dir;
  // がっこう with a full-width space inside, which is no white space to the reader.
  const Record r{"4", "\x82\xAA\x82\xC1\x81\x40\x82\xB1\x82\xA4", "a~\xBA\xB3"};
  std::vector<Record> records(100, r);
  WordList list{};
  ReadWordFile(dir.Write("w.dat", Layout(records, " ", "\n")), list);
  ExpectRecord(list[99], r);
}

TEST(WordList, HolesAreFilledWithTheGoodRecordsInTurn) {
  TempDir dir;
  std::vector<Record> records = NumberedRecords(6);
  records[1].number = "x4";                      // number that does not parse
  records[2].display = std::string(60, 'D');     // one byte over the display field
  records[3].reading = std::string(40, '\xB1');  // one byte over the reading field
  records[4].display = std::string(59, 'D');     // both exactly at their limit: good
  records[4].reading = std::string(39, '\xB1');
  records[4].number = "39";
  WordList list = Untouched();
  EXPECT_EQ(ReadWordFile(dir.Write("w.dat", Layout(records, " ", "\n")), list), 3);

  // Good records 0, 4, 5; every other index takes them in turn.
  const int expectedSource[] = {0, 0, 4, 5, 4, 5, 0, 4, 5, 0};
  for (int i = 0; i < 10; ++i) ExpectRecord(list[i], records[expectedSource[i]]);
  ExpectRecord(list[99], records[0]);  // the 97th hole: 96 % 3 picks the first good one
  for (const WordEntry& w : list) {
    EXPECT_EQ(w.display[kDisplayFieldSize - 1], '\0');
    EXPECT_EQ(w.reading[kReadingFieldSize - 1], '\0');
  }
}

TEST(WordList, NothingGoodLeavesTheListAsItWas) {
  TempDir dir;
  std::string garbage;
  for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 256);
  const std::string files[] = {
      dir.File("missing.dat"),
      dir.Write("empty.dat", ""),
      dir.Write("garbage.dat", garbage),
      dir.Write("words.dat", "one two three\nfour five six\n"),
      dir.Write("cut.dat", "4 \x82\xAA"),  // a record without its reading
  };
  for (const std::string& path : files) {
    WordList list = Untouched();
    EXPECT_EQ(ReadWordFile(path, list), 0) << path;
    EXPECT_TRUE(Same(list, Untouched())) << path;
  }
}

TEST(WordList, ReadingLengthIsClampedToTheReading) {
  TempDir dir;
  struct Case {
    std::string number;
    std::string reading;
    int expected;
  };
  // clang-format off
  const Case cases[] = {
      {"3", "\xB1\xB2\xB3\xB4", 3},  // shorter than the reading: kept
      {"0", "\xB1\xB2", 0},
      {"+2", "\xB1\xB2\xB3", 2},     // "%d" takes a sign
      {"-3", "\xB1\xB2", 0},
      {"99", "\xB1\xB2", 2},
      {"9", std::string("\xB1\0\xB2", 3), 1},  // a NUL in the file ends the reading
  };
  // clang-format on
  std::vector<Record> records;
  for (const Case& c : cases) records.push_back({c.number, "d", c.reading});
  WordList list{};
  ReadWordFile(dir.Write("w.dat", Layout(records, " ", "\n")), list);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(list[i].readingLength, cases[i].expected) << "number " << cases[i].number;
  }
}

// The reading shown above the item: the typed codes as hiragana, nothing where the written
// form already reads the same (hiragana, or katakana of the same sounds).
TEST(WordList, TheReadingToShowIsTheTypedCodesInHiraganaWhereTheTextIsNotKana) {
  // clang-format off
  const struct {
    const char* display;
    const char* reading;  // hiragana, turned into codes
    int readingLength;
    const char* shown;
  } cases[] = {
      {"交差点", "こうさてん", 5, "こうさてん"},
      {"切符を買う", "きっぷをかう", 6, "きっぷをかう"},  // っ is a code of its own
      {"東京", "とうきょう", 4, "とうきょう"},             // きょ is one code
      {"東京", "とうきょう", 2, "とう"},                   // only the codes typed
      {"あいうえお", "あいうえお", 5, ""},
      {"テスト", "てすと", 3, ""},
      {"テスト", "てすと", 2, "てす"},  // not the same: shown as typed
      {"ＡＢＣ", "えーびーしー", 6, "えーびーしー"},
  };
  // clang-format on
  for (const auto& c : cases) {
    WordEntry word{};
    std::string display, bad, codes, error;
    ASSERT_TRUE(Utf8ToShiftJis(c.display, display, bad)) << c.display;
    ASSERT_TRUE(EncodeReading(c.reading, codes, error)) << error;
    std::memcpy(word.display, display.data(), display.size());
    std::memcpy(word.reading, codes.data(), codes.size());
    word.readingLength = c.readingLength;
    EXPECT_EQ(ReadingToShow(word), c.shown) << c.display << " " << c.readingLength;
  }
  EXPECT_EQ(ReadingToShow(FallbackWord()), "");
}

}  // namespace
}  // namespace vroomtap
