// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/romaji_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;

TEST(RomajiTables, AzikIsAlwaysThereAndAnImportJoinsIt) {
  testing::TempDir dir;
  ASSERT_FALSE(ShippedAzikTable().empty());
  RomajiTables tables(fs::path(dir.File("")) / kRomajiTableFolder, ShippedAzikTable());
  EXPECT_EQ(tables.Names(), std::vector<std::string>{"AZIK"});
  const ImportedKeyTable* azik = tables.Table("AZIK", DefaultKanaKeyTable());
  ASSERT_NE(azik, nullptr) << tables.problem();
  // Compares addresses, not contents: a second request for the same name must return the very
  // object the first one did.
  EXPECT_EQ(tables.Table("AZIK", DefaultKanaKeyTable()), azik);  // made ready once
  ASSERT_NE(azik->Find("kz").exact, nullptr);
  EXPECT_EQ(azik->Find("kz").exact->output, "かん");

  // The table takes its name from the file's stem, so mine.tsv is listed as "mine", after the
  // shipped table.
  ASSERT_TRUE(tables.Import(dir.Write("mine.tsv", "ka\tか\nkk\tかん\n"), DefaultKanaKeyTable()).Ok());
  EXPECT_EQ(tables.Names(), (std::vector<std::string>{"AZIK", "mine"}));
  const ImportedKeyTable* mine = tables.Table("mine", DefaultKanaKeyTable());
  ASSERT_NE(mine, nullptr) << tables.problem();
  EXPECT_EQ(mine->Find("kk").exact->output, "かん");

  // Imported again, the table in use is read again.
  ASSERT_TRUE(tables.Import(dir.Write("mine.tsv", "ka\tか\nkk\tきん\n"), DefaultKanaKeyTable()).Ok());
  // Asked for by name again rather than read through `mine`, so nothing here depends on the
  // earlier pointer outliving the second import.
  EXPECT_EQ(tables.Table("mine", DefaultKanaKeyTable())->Find("kk").exact->output, "きん");
}

TEST(RomajiTables, ATableThatIsGoneOrDoesNotReadIsNoneAndSaysWhy) {
  testing::TempDir dir;
  const fs::path folder = fs::path(dir.File("")) / kRomajiTableFolder;
  RomajiTables tables(folder, ShippedAzikTable());
  EXPECT_EQ(tables.Table("gone", DefaultKanaKeyTable()), nullptr);
  EXPECT_FALSE(tables.problem().empty());
  // Joined to the folder, this name would climb out of it; it must give null like a missing table.
  EXPECT_EQ(tables.Table("../etc/passwd", DefaultKanaKeyTable()), nullptr);
  EXPECT_FALSE(tables.problem().empty());

  // A kept table spoilt after its import.
  fs::create_directories(folder);
  // Written straight into the folder, bypassing Import. The temporary stream closes at the end of
  // the statement, so the text is in the file before Table looks for it.
  std::ofstream(KeptRomajiTablePath(folder, "spoilt")) << "ka\tか\nki\n";
  EXPECT_EQ(tables.Table("spoilt", DefaultKanaKeyTable()), nullptr);
  EXPECT_NE(tables.problem().find("2 行目"), std::string::npos) << tables.problem();
}

}  // namespace
}  // namespace vroomtap
