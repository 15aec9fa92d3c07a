// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/romaji_table_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;

// Reads in binary so the comparison is byte for byte; a file that can't be opened gives an empty
// string.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RomajiTableFolder, AnImportThatReadsIsKeptByItsNameAndSaysWhatItCannotType) {
  testing::TempDir dir;
  // Nothing here creates "profile", so the import has to make both directory levels itself.
  const fs::path folder = fs::path(dir.File("profile")) / kRomajiTableFolder;
  // One key sequence may give two kana, as kz does. No row gives a vowel alone, so あ heads the
  // list of what can't be typed.
  const std::string table = "ka\tか\nkz\tかん\nnn\tん\n";
  const RomajiTableImport import = ImportRomajiTable(dir.Write("my table.tsv", table), folder, DefaultKanaKeyTable());
  ASSERT_TRUE(import.Ok()) << RomajiTableImportProblem(import, "my table.tsv");
  // The space becomes an underscore because a name with a space is refused as a table name.
  EXPECT_EQ(import.name, "my_table");
  EXPECT_EQ(Contents(KeptRomajiTablePath(folder, "my_table")), table);
  EXPECT_EQ(KeptRomajiTableNames(folder), std::vector<std::string>{"my_table"});
  ASSERT_FALSE(import.cannotType.empty());
  EXPECT_EQ(import.cannotType.front(), "あ");
  EXPECT_NE(CannotTypeNotice(import.cannotType).find("あ、い、う"), std::string::npos);

  // Imported again from a changed file, it replaces the table kept.
  const std::string changed = table + "a\tあ\n";
  // The same file name gives the same table name, and the kept copy is overwritten, not stored
  // beside the old one under a numbered name.
  ASSERT_TRUE(ImportRomajiTable(dir.Write("my table.tsv", changed), folder, DefaultKanaKeyTable()).Ok());
  EXPECT_EQ(Contents(KeptRomajiTablePath(folder, "my_table")), changed);
}

TEST(RomajiTableFolder, ATableThatDoesNotReadIsNotKeptAndItsLineIsNamed) {
  testing::TempDir dir;
  const fs::path folder = dir.File(kRomajiTableFolder);
  const RomajiTableImport bad =
      ImportRomajiTable(dir.Write("bad.tsv", "ka\tか\n\nki\n"), folder, DefaultKanaKeyTable());
  EXPECT_FALSE(bad.Ok());
  EXPECT_EQ(bad.file.read.line, 3);
  const std::string problem = RomajiTableImportProblem(bad, "bad.tsv");
  EXPECT_NE(problem.find("bad.tsv の 3 行目"), std::string::npos) << problem;
  EXPECT_FALSE(fs::exists(KeptRomajiTablePath(folder, "bad")));

  const RomajiTableImport missing = ImportRomajiTable(dir.File("none.tsv"), folder, DefaultKanaKeyTable());
  EXPECT_FALSE(missing.Ok());
  EXPECT_NE(RomajiTableImportProblem(missing, "none.tsv").find("none.tsv が読めません"), std::string::npos);
  // Two failed imports leave nothing listed, whether or not the folder was ever made.
  EXPECT_TRUE(KeptRomajiTableNames(folder).empty());
}

TEST(RomajiTableFolder, ATableNameStaysInItsFolderAndIsNoOtherInputMethods) {
  // clang-format off
  const struct {
    const char* name;
    bool valid;
  } cases[] = {
      {"mine", true}, {"ACT", true}, {"ローマ字", true},
      {"", false}, {"../mine", false}, {"a/b", false}, {".hidden", false}, {"my table", false},
      {"AZIK", false}, {"azik", false}, {"romaji", false}, {"Kana", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Fresh for each case: the text must be filled exactly when the name is refused.
    std::string problem;
    EXPECT_EQ(IsValidRomajiTableName(c.name, problem), c.valid) << c.name;
    EXPECT_EQ(problem.empty(), c.valid) << c.name;
  }
  EXPECT_EQ(RomajiTableNameFor("/home/u/My Table.tsv"), "My_Table");
  // A name that is reserved in any letter case gets a suffix, where the validity check alone would
  // refuse it.
  EXPECT_EQ(RomajiTableNameFor("azik.txt"), "azik_2");

  testing::TempDir dir;
  // Written with b first to show that the list is sorted. The others drop out: a hidden file, a
  // wrong extension and a reserved name.
  for (const char* file : {"b.tsv", "a.tsv", ".hidden.tsv", "notes.txt", "AZIK.tsv"}) dir.Write(file, "a\tあ\n");
  // The extension matches, but a directory is no table.
  fs::create_directory(dir.File("dir.tsv"));
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(KeptRomajiTableNames(dir.File("")), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace vroomtap
