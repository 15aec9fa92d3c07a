// SPDX-License-Identifier: GPL-3.0-or-later
// How often the importer's readings agree with the hand-checked readings of our nine
// shipped lists, over their items with kanji. Prints the figure and every disagreement
// by kind; the README quotes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "core/kana_units.h"
#include "own_text/text_import.h"
#include "tests/own_text/own_text_support.h"

namespace vroomtap {
namespace {

struct ListedItem {
  std::string list, text, reading;
};

std::vector<std::vector<std::string>> TabLines(const std::filesystem::path& path) {
  std::vector<std::vector<std::string>> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
      const size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    lines.push_back(std::move(fields));
  }
  return lines;
}

bool HasKanji(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    const char32_t c = DecodeUtf8Char(text, at, length);
    if ((c >= 0x4E00 && c <= 0x9FFF) || c == U'々') return true;
    at += length;
  }
  return false;
}

// Items of readings-on-purpose.tsv whose MeCab reading is a true reading of the text as
// well (良い: よい); ours is chosen for a lesson's keys or as the everyday one. The others
// there (角 かく for a street corner, 百合 ひゃくごう, 三百 さんひゃく, ...) are wrong readings.
const std::set<std::string> kMecabReadingTrueToo = {
    "良い",
    "好い",
    "良い家",
    "良い王",
    "良い甥",
    "良い絵",
    "良い魚",
    "青い魚",
    "魚",
    "日本",
    "紅葉",
    "兄は大学で、日本の歴史を勉強しています。",
    "留学生の友達に、日本の料理を教えた。",
};

TEST(ReadingAgreement, ShippedListsAgreeAtLeastNinetySevenPercent) {
  const std::filesystem::path src = std::filesystem::path(VROOMTAP_DATA_DIR) / "src";
  std::map<std::string, std::string> mecabOnPurpose;  // text -> MeCab's reading, as listed
  for (const auto& fields : TabLines(src / "readings-on-purpose.tsv")) {
    if (fields.size() >= 3) mecabOnPurpose[fields[0]] = fields[2];
  }
  std::vector<ListedItem> items;
  for (const char* list : {"word0", "word1", "word2", "lesson0", "lesson1", "lesson2", "lesson3", "easy", "normal"}) {
    for (const auto& fields : TabLines(src / (std::string(list) + ".txt"))) {
      ASSERT_EQ(fields.size(), 2u) << list;
      if (HasKanji(fields[0])) items.push_back({list, fields[0], fields[1]});
    }
  }
  ASSERT_GT(items.size(), 600u);

  TextImporter importer(&testing::SharedAnalyzer(), DefaultKanaKeyTable(), NSpelling::TableEntryBeforeVowel);
  int agree = 0, trueToo = 0;
  std::map<std::string, std::vector<std::string>> disagreements;  // kind -> lines
  for (const ListedItem& item : items) {
    std::string reading;
    bool unknown = false;
    for (const OwnTextItem& part : importer.ImportSentence(item.text)) {
      reading += part.reading;
      unknown = unknown || part.mark == ItemMark::UnknownWord;
    }
    if (reading == item.reading) {
      ++agree;
      continue;
    }
    const auto listed = mecabOnPurpose.find(item.text);
    if (listed != mecabOnPurpose.end() && listed->second == reading && kMecabReadingTrueToo.count(item.text)) {
      ++trueToo;
      continue;
    }
    const std::string kind = unknown                          ? "not in the dictionary"
                             : listed != mecabOnPurpose.end() ? "ours on purpose, the dictionary's is wrong here"
                                                              : "another reading of the word";
    disagreements[kind].push_back(item.list + ": " + item.text + "  ours " + item.reading + "  importer " +
                                  (reading.empty() ? "(none)" : reading));
  }
  const double percent = 100.0 * (agree + trueToo) / static_cast<double>(items.size());
  std::cout << "reading agreement: " << agree + trueToo << " of " << items.size() << " items with kanji (" << agree
            << " alike, " << trueToo << " the listed other true reading) = " << percent << " %\n";
  for (const auto& [kind, lines] : disagreements) {
    std::cout << kind << " (" << lines.size() << "):\n";
    for (const std::string& line : lines) std::cout << "  " << line << "\n";
  }
  EXPECT_GE(percent, 97.0);
}

}  // namespace
}  // namespace vroomtap
