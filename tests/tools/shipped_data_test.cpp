// SPDX-License-Identifier: GPL-3.0-or-later
// The files the program ships with: built from their sources, loadable, typable.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/reading_expansion.h"
#include "core/romaji_table.h"
#include "core/word_list.h"
#include "core/kana_units.h"
#include "core/shift_jis_text.h"
#include "tools/words/word_source.h"

namespace vroomtap::words {
namespace {

const std::string kDataDir = VROOMTAP_DATA_DIR;
// Base names: each list is read as name.dat from the data directory, and its source as
// src/name.txt below it.
const char* const kWordFiles[] = {"word0",   "word1",   "word2", "lesson0", "lesson1",
                                  "lesson2", "lesson3", "easy",  "normal"};

// Binary mode keeps the bytes as they are on disk, which the comparison of a list with its build
// depends on. When the file cannot be opened, content is left untouched.
bool ReadFile(const std::string& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The defaults are loaded first and roma.dat is read over them. A failed load is reported but does
// not stop the caller, which then goes on with whatever the table holds.
KanaKeyTable ShippedRomaji() {
  RomajiFileEntries table = DefaultRomajiFileEntries();
  EXPECT_TRUE(LoadRomajiTable(table, kDataDir + "/roma.dat"));
  return KanaKeyTableOf(table);
}

// A list counts as loaded only when the reader reports all kWordCount records. The failure is not
// fatal, so later checks on the same list may fail as well.
WordList LoadShipped(const std::string& name) {
  WordList list{};
  EXPECT_EQ(ReadWordFile(kDataDir + "/" + name + ".dat", list), kWordCount) << name;
  return list;
}

// The keys a player would type for a word. The expansion is added behind the one blank that out
// starts with, and substr(1) takes that blank off again. nSpelling is the ん setting as a number, 1
// or 2.
std::string Keys(const WordEntry& word, const KanaKeyTable& romaji, int nSpelling) {
  std::string out = " ";
  ExpandReading(word, out, romaji, static_cast<NSpelling>(nSpelling));
  return out.substr(1);
}

std::string Display(const WordEntry& word) { return ShiftJisToUtf8(word.display); }

TEST(ShippedData, EveryWordListIsWhatItsSourceBuildsTo) {
  const KanaKeyTable romaji = ShippedRomaji();
  for (const char* name : kWordFiles) {
    std::string source, built;
    ASSERT_TRUE(ReadFile(kDataDir + "/src/" + name + ".txt", source)) << name << ".txt missing";
    ASSERT_TRUE(ReadFile(kDataDir + "/" + name + ".dat", built)) << name << ".dat missing";
    const BuildResult result = BuildWordFile(source, std::string(name) + ".txt", romaji);
    for (const std::string& error : result.errors) ADD_FAILURE() << error;
    // Compared inside EXPECT_TRUE, so a difference reports the file name and not two whole
    // Shift-JIS files.
    EXPECT_TRUE(result.content == built) << name << ".dat differs from its source";
  }
}

TEST(ShippedData, EveryRecordLoadsFitsAndTypes) {
  const KanaKeyTable romaji = ShippedRomaji();
  for (const char* name : kWordFiles) {
    const WordList list = LoadShipped(name);
    // Made anew for each list: a display may occur in several lists, but not twice in one.
    std::set<std::string> displays;
    for (int i = 0; i < kWordCount; ++i) {
      const WordEntry& w = list[i];
      SCOPED_TRACE(std::string(name) + " record " + std::to_string(i) + " " + Display(w));
      EXPECT_TRUE(displays.insert(w.display).second) << "repeated";
      EXPECT_GT(std::strlen(w.display), 0u);
      // The stored length must agree with the bytes of the reading, one byte to a kana unit;
      // GameWordsHaveTheirLength relies on this number.
      EXPECT_EQ(w.readingLength, static_cast<int>(std::strlen(w.reading)));
      EXPECT_GT(w.readingLength, 0);
      // The ん setting changes how many keys a word takes, so the limit has to hold at both.
      for (int nSpelling : {1, 2}) {
        const std::string keys = Keys(w, romaji, nSpelling);
        EXPECT_LE(keys.size(), static_cast<size_t>(kMaxKeys)) << keys;
        EXPECT_EQ(keys.find('@'), std::string::npos) << keys;
      }
    }
  }
}

TEST(ShippedData, KanaDisplaysMatchTheirReading) {
  for (const char* name : kWordFiles) {
    const WordList list = LoadShipped(name);
    for (int i = 0; i < kWordCount; ++i) {
      const std::string display = Display(list[i]);
      // A display with kanji or punctuation cannot be compared with its reading kana by kana, so
      // it is passed over here.
      if (!IsKanaOnly(display)) continue;
      // Readings decode to hiragana, so the display is turned into hiragana first: ゲーム is compared
      // as げーむ.
      EXPECT_EQ(KatakanaToHiragana(display), DecodeReading(list[i].reading)) << name << " record " << i;
    }
  }
}

// Readings once wrong in a list, or that a dictionary tool gives otherwise: wherever the
// text is, it types the usual reading.
TEST(ShippedData, ReadingsThatAreEasyToGetWrong) {
  const KanaKeyTable romaji = ShippedRomaji();
  struct Reading {
    const char* display;
    const char* keys;
    bool shipped;  // must be in some list
  };
  // clang-format off
  const Reading readings[] = {
      {"罪", "tsumi", false},  // つみ leaves the little-finger keys, so no lesson holds it
      {"給油所", "kyuuyusho", true},
      {"六百", "roppyaku", true},
      {"三百", "sanbyaku", true},
  };
  // clang-format on
  for (const Reading& reading : readings) {
    // Counted over all the lists together, so a word may be in any one of them, and each place it
    // occurs is checked.
    int found = 0;
    for (const char* name : kWordFiles) {
      const WordList list = LoadShipped(name);
      for (int i = 0; i < kWordCount; ++i) {
        if (Display(list[i]) != reading.display) continue;
        ++found;
        // The expected keys hold for setting 2, where the ん of 三百 is a single n: sanbyaku.
        EXPECT_EQ(Keys(list[i], romaji, 2), reading.keys) << name << " record " << i;
      }
    }
    // A word not marked as shipped may be absent, but if a list takes it in, its keys are still
    // checked.
    if (reading.shipped) {
      EXPECT_GT(found, 0) << reading.display << " is in no list";
    }
  }
}

// Every key of the records a lesson draws, at either ん setting.
std::set<char> LessonKeys(const WordList& list, int first, int last, const KanaKeyTable& romaji) {
  std::set<char> keys;
  // Both ends are included: 0 to 32 covers 33 records.
  for (int i = first; i <= last; ++i) {
    for (int nSpelling : {1, 2}) {
      for (char key : Keys(list[i], romaji, nSpelling)) keys.insert(key);
    }
  }
  return keys;
}

TEST(ShippedData, LessonsUseOnlyTheirKeys) {
  const KanaKeyTable romaji = ShippedRomaji();
  // The string keys lists the keys a lesson may use, in any order; its adjacent literals join into
  // one, the vowels being allowed in each lesson. Records after lastRecord are not checked against
  // it.
  struct Lesson {
    const char* name;
    int lastRecord;  // the end of the later range the lesson draws from
    std::string keys;
  };
  // clang-format off
  const Lesson lessons[] = {
      {"lesson0", 32, "aiueo"},
      {"lesson1", 99, "rtfgvbyuhjnm" "aiueo"},
      {"lesson2", 72, "edcwsxikol" "aiueo"},
      {"lesson3", 44, "qazp-" "aiueo"},
  };
  // clang-format on
  for (const Lesson& lesson : lessons) {
    // One failure is reported for each stray key, not for each record, since LessonKeys gathers
    // them in a set.
    for (char key : LessonKeys(LoadShipped(lesson.name), 0, lesson.lastRecord, romaji)) {
      EXPECT_NE(lesson.keys.find(key), std::string::npos) << lesson.name << " types '" << key << "'";
    }
  }
  // The first five records of lesson0 have a fixed order, あ to お, so sorting or inserting records
  // there breaks this test.
  const WordList lesson0 = LoadShipped("lesson0");
  const char* vowels[] = {"あ", "い", "う", "え", "お"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Display(lesson0[i]), vowels[i]);
    EXPECT_EQ(DecodeReading(lesson0[i].reading), vowels[i]);
  }
}

TEST(ShippedData, GameWordsHaveTheirLength) {
  // Both bounds are inclusive and count kana units, not keys: しゅ is one unit although it takes
  // three keys.
  struct Range {
    const char* name;
    int fewest;
    int most;
  };
  const Range ranges[] = {{"easy", 2, 4}, {"normal", 4, 8}, {"word0", 2, 6}};
  for (const Range& r : ranges) {
    const WordList list = LoadShipped(r.name);
    for (int i = 0; i < kWordCount; ++i) {
      EXPECT_GE(list[i].readingLength, r.fewest) << r.name << " record " << i;
      EXPECT_LE(list[i].readingLength, r.most) << r.name << " record " << i;
    }
  }
}

// The input method's table: keys -> kana.
std::map<std::string, std::string> ImeTable() {
  // Only the first two tab-separated fields of a line count, and a line without a second one is
  // skipped. If the fixture cannot be opened the map stays empty, which the size check in the test
  // below catches.
  std::map<std::string, std::string> table;
  std::ifstream in(std::string(VROOMTAP_FIXTURE_DIR) + "/romaji-ime.tsv");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string keys, kana;
    if (std::getline(fields, keys, '\t') && std::getline(fields, kana, '\t')) table[keys] = kana;
  }
  return table;
}

TEST(ShippedData, EveryRomajiTextTypesItsKana) {
  const std::map<std::string, std::string> ime = ImeTable();
  ASSERT_GT(ime.size(), 300u);
  std::string file;
  ASSERT_TRUE(ReadFile(kDataDir + "/roma.dat", file));
  std::istringstream lines(file);
  std::string line;
  // The position in roma.dat is the meaning: the first line is entry 0 and must type
  // KanaOfEntry(0), so lines cannot be moved, dropped or inserted.
  int entry = 0;
  for (; std::getline(lines, line); ++entry) {
    ASSERT_LT(entry, kRomajiEntryCount) << "more than 123 lines";
    EXPECT_TRUE(IsStorableRomaji(line)) << "line " << entry + 1;
    const auto typed = ime.find(line);
    // Fatal, because the next line reads through the iterator.
    ASSERT_NE(typed, ime.end()) << "entry " << entry << " '" << line << "' types nothing";
    EXPECT_EQ(typed->second, KanaOfEntry(entry)) << "entry " << entry << " '" << line << "'";
  }
  // After the loop entry equals the number of lines read, so this catches a file that is too
  // short; the check inside the loop catches one that is too long.
  EXPECT_EQ(entry, kRomajiEntryCount);
  EXPECT_EQ(ShippedRomaji(), DefaultKanaKeyTable());  // the built-in table is the shipped one
}

}  // namespace
}  // namespace vroomtap::words
