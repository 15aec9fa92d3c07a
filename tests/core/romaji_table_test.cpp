// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/romaji_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

using testing::ReadAll;
using testing::TempDir;

// Distinct texts for all 123 entries, so a token that lands on the wrong index shows.
KanaKeyTable NumberedTexts(const std::string& prefix) {
  KanaKeyTable t;
  for (int i = 0; i < kRomajiEntryCount; ++i) t[i] = prefix + std::to_string(i);
  return t;
}

std::string Joined(const KanaKeyTable& t, const std::string& before, const std::string& after) {
  std::string s;
  for (const std::string& text : t) s += before + text + after;
  return s;
}

void ExpectFieldsTerminated(const RomajiFileEntries& table) {
  for (const RomajiFileEntry& entry : table) {
    EXPECT_EQ(entry.romaji[kRomajiFieldSize - 1], '\0');
  }
}

TEST(RomajiFileEntries, DefaultsAreStorableAndTypeNWithTwoNs) {
  const KanaKeyTable& defaults = DefaultKanaKeyTable();
  for (int i = 0; i < kRomajiEntryCount; ++i) {
    EXPECT_TRUE(IsStorableRomaji(defaults[i])) << "entry " << i;
  }
  EXPECT_EQ(defaults[kEntryN], "nn");
  EXPECT_EQ(KanaKeyTableOf(DefaultRomajiFileEntries()), defaults);
}

TEST(RomajiFileEntries, LayoutOfTheFileDoesNotMatter) {
  TempDir dir;
  const KanaKeyTable texts = NumberedTexts("r");
  // clang-format off
  const std::string layouts[] = {
      Joined(texts, "", "\n"),
      Joined(texts, "", " "),                    // all on one line
      Joined(texts, "\n\n", "\t"),               // blank lines and tabs
      Joined(texts, "  \t", "\r\n"),             // several blanks, CR LF line ends
      Joined(texts, "", "\n") + "extra tokens after the last entry\n",
  };
  // clang-format on
  for (const std::string& content : layouts) {
    RomajiFileEntries table = DefaultRomajiFileEntries();
    EXPECT_TRUE(LoadRomajiTable(table, dir.Write("roma.dat", content)));
    EXPECT_EQ(KanaKeyTableOf(table), texts);
    // Loading again (a repaint) leaves the table as it is.
    EXPECT_TRUE(LoadRomajiTable(table, dir.File("roma.dat")));
    EXPECT_EQ(KanaKeyTableOf(table), texts);
  }
}

TEST(RomajiFileEntries, EntriesTheFileCannotSupplyKeepTheirText) {
  TempDir dir;
  const KanaKeyTable defaults = DefaultKanaKeyTable();

  RomajiFileEntries table = DefaultRomajiFileEntries();
  EXPECT_FALSE(LoadRomajiTable(table, dir.File("missing.dat")));
  EXPECT_EQ(KanaKeyTableOf(table), defaults);

  table = DefaultRomajiFileEntries();
  EXPECT_TRUE(LoadRomajiTable(table, dir.Write("empty.dat", "")));
  EXPECT_EQ(KanaKeyTableOf(table), defaults);

  table = DefaultRomajiFileEntries();
  EXPECT_TRUE(LoadRomajiTable(table, dir.Write("short.dat", "A\nI\nU\n")));
  KanaKeyTable expected = defaults;
  expected[0] = "A";
  expected[1] = "I";
  expected[2] = "U";
  EXPECT_EQ(KanaKeyTableOf(table), expected);
}

TEST(RomajiFileEntries, OverLongTokensKeepThePreviousTextAndTheirPlace) {
  TempDir dir;
  KanaKeyTable texts = NumberedTexts("x");
  texts[3] = std::string(19, 'm');   // the longest that fits
  texts[4] = std::string(20, 'm');   // one too many
  texts[5] = std::string(300, 'm');  // far beyond the field
  RomajiFileEntries table = DefaultRomajiFileEntries();
  LoadRomajiTable(table, dir.Write("roma.dat", Joined(texts, "", "\n")));
  ExpectFieldsTerminated(table);

  KanaKeyTable expected = texts;
  expected[4] = DefaultKanaKeyTable()[4];
  expected[5] = DefaultKanaKeyTable()[5];
  EXPECT_EQ(KanaKeyTableOf(table), expected);  // entries after 5 still at their own index
}

TEST(RomajiFileEntries, GarbageLeavesStorableTexts) {
  TempDir dir;
  std::string garbage;
  for (int i = 0; i < 4000; ++i) garbage += static_cast<char>((i * 7919) % 256);
  RomajiFileEntries table = DefaultRomajiFileEntries();
  LoadRomajiTable(table, dir.Write("roma.dat", garbage));
  ExpectFieldsTerminated(table);
  for (const std::string& text : KanaKeyTableOf(table)) EXPECT_TRUE(IsStorableRomaji(text)) << text;
}

TEST(RomajiFileEntries, SaveWritesOneTextPerLineThatLoadsBack) {
  TempDir dir;
  KanaKeyTable texts = NumberedTexts("s");
  texts[7] = "\x82\xA0";  // bytes go through unconverted
  texts[8] = std::string(19, 'q');
  const std::string path = dir.File("roma.dat");
  ASSERT_TRUE(SaveRomajiTable(texts, path));
  EXPECT_EQ(ReadAll(path), Joined(texts, "", "\n"));
  EXPECT_EQ(dir.EntryCount(), 1);

  RomajiFileEntries table = DefaultRomajiFileEntries();
  LoadRomajiTable(table, path);
  EXPECT_EQ(KanaKeyTableOf(table), texts);
}

TEST(RomajiFileEntries, SaveRefusesTextsTheFileCannotCarry) {
  TempDir dir;
  const std::string path = dir.Write("roma.dat", "old\n");
  const std::string bad[] = {"", "a b", "a\tb", "ka\n", "\r", std::string(20, 'k'), std::string("k\0a", 3)};
  for (const std::string& text : bad) {
    KanaKeyTable texts = DefaultKanaKeyTable();
    texts[60] = text;
    EXPECT_FALSE(SaveRomajiTable(texts, path)) << "text of " << text.size() << " bytes";
    EXPECT_EQ(ReadAll(path), "old\n");
    EXPECT_EQ(dir.EntryCount(), 1);
  }
}

// The save runs in a child that cannot write to the directory: as an unprivileged user
// when the tests run as root, who could write anywhere.
bool SaveWithoutWriteAccess(const KanaKeyTable& texts, const std::string& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    ::_exit(SaveRomajiTable(texts, path) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 3) << "could not drop privileges";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(RomajiFileEntries, SaveIntoAnUnwritableDirectoryKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.Write("roma.dat", "old\n");
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  ::chmod(path.c_str(), 0666);  // the file itself may be writable: the save still goes via a temp
  EXPECT_FALSE(SaveWithoutWriteAccess(DefaultKanaKeyTable(), path));
  EXPECT_EQ(ReadAll(path), "old\n");
  EXPECT_EQ(dir.EntryCount(), 1);
}

// A file that is not 123 storable tokens is read as ever, and says where it went wrong.
TEST(RomajiFileEntries, AFileThatIsNotWholeSaysWhereItWentWrong) {
  const KanaKeyTable numbered = NumberedTexts("k");
  const std::string whole = Joined(numbered, "", "\n");
  const std::string tooLong(20, 'x');
  // clang-format off
  const struct {
    const char* what;
    std::string content;
    bool whole;
    int tokens;
    const char* fault;
  } cases[] = {
      {"whole", whole, true, 123, ""},
      {"whole, several a line", Joined(numbered, " ", "\t"), true, 123, ""},
      {"a stray line at the end", whole + "oops\n", false, 124,
       "roma.dat に 123 個あるはずの項目が 124 個あり、124 行目の「oops」が余分です。"},
      {"a token too long on line 3", "a\ni\n" + tooLong + "\n" + whole, false, 126,
       "roma.dat に 123 個あるはずの項目が 126 個あり、3 行目の「xxxxxxxxxxxxxxxxxxxx」は長すぎて使えません。"},
      {"too few", "a\n\ni\n", false, 2, "roma.dat に 123 個あるはずの項目が 2 個あります。"},
      {"empty", "", false, 0, "roma.dat に 123 個あるはずの項目が 0 個あります。"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.Write("roma.dat", c.content);
    RomajiFileEntries table = DefaultRomajiFileEntries();
    const RomajiFileRead read = LoadRomajiTable(table, path);
    EXPECT_TRUE(read.opened);
    EXPECT_EQ(read.whole(), c.whole);
    EXPECT_EQ(read.tokens, c.tokens);
    EXPECT_EQ(RomajiFileFault(read, read.firstBadToken), c.fault);
  }
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "roma.dat");
  RomajiFileEntries table = DefaultRomajiFileEntries();
  EXPECT_FALSE(LoadRomajiTable(table, dir.File("roma.dat")).opened) << "a directory is no damaged table";
  EXPECT_EQ(KanaKeyTableOf(table), DefaultKanaKeyTable());
}

// An entry no key can type is kept where it stands (the table is not shifted) and told,
// by its line and its bytes; half-width katakana are keys of a kana keyboard.
TEST(RomajiFileEntries, AnEntryNoKeyCanTypeIsToldWithItsLine) {
  const std::string whole = Joined(NumberedTexts("k"), "", "\n");
  // clang-format off
  const struct {
    const char* what;
    std::string firstLines;  // in place of the first entries
    int line;
    const char* fault;
  } cases[] = {
      {"ASCII", "a\ni\n", 0, ""},
      {"half-width katakana", "\xB1\n\xB2\xB3\n", 0, ""},
      {"a full-width kana (Shift-JIS) after a letter", "a\x82\xA0\ni\n", 1,
       "roma.dat の 1 行目の「shown」（61 82 A0）には、キーで打てない文字があります。この項目は打てません。"},
      {"a byte of no character on line 2, another on 3", "a\n\x80x\n\xFF\n", 2,
       "roma.dat の 2 行目の「shown」（80 78）には、キーで打てない文字があります。この項目は打てません。"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const size_t entries = static_cast<size_t>(std::count(c.firstLines.begin(), c.firstLines.end(), '\n'));
    // The numbered texts after the first lines, so the file still has 123 tokens.
    std::string rest = whole;
    for (size_t i = 0; i < entries; ++i) rest.erase(0, rest.find('\n') + 1);
    RomajiFileEntries table = DefaultRomajiFileEntries();
    const RomajiFileRead read = LoadRomajiTable(table, dir.Write("roma.dat", c.firstLines + rest));
    EXPECT_TRUE(read.whole());
    EXPECT_EQ(read.firstUntypableLine, c.line);
    EXPECT_EQ(RomajiUntypableFault(read, "shown"), c.fault);
    EXPECT_EQ(KanaKeyTableOf(table)[entries], NumberedTexts("k")[entries]) << "the entries after it shifted";
  }
}

}  // namespace
}  // namespace vroomtap
