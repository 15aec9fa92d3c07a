#include "core/safe_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::TempDir;

TEST(SafeFile, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
  TempDir dir;
  fs::create_directory(dir.path() / "synced");
  dir.Write("synced/rank.dat", "old\n");
  fs::create_symlink("synced/rank.dat", dir.path() / "rank.dat");          // relative
  fs::create_symlink(dir.path() / "rank.dat", dir.path() / "chain.dat");  // link to a link
  fs::create_symlink("synced/new.dat", dir.path() / "dangling.dat");      // target not made yet

  ASSERT_TRUE(WriteFileReplacing(dir.File("rank.dat"), "new\n"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "rank.dat"));
  EXPECT_EQ(ReadAll(dir.File("synced/rank.dat")), "new\n");

  ASSERT_TRUE(WriteFileReplacing(dir.File("chain.dat"), "chained\n"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "chain.dat"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "rank.dat"));
  EXPECT_EQ(ReadAll(dir.File("synced/rank.dat")), "chained\n");

  ASSERT_TRUE(WriteFileReplacing(dir.File("dangling.dat"), "made\n"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.dat"));
  EXPECT_EQ(ReadAll(dir.File("synced/new.dat")), "made\n");

  // No temporary file stays beside the link or beside its target.
  EXPECT_EQ(dir.EntryCount(), 4);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "synced"), fs::directory_iterator()), 2);
}

TEST(SafeFile, TemporaryFileNamesAreTheSavedNameAndSixLettersOrDigits) {
  const struct {
    const char* name;
    bool ours;
  } cases[] = {
      {"rank.dat.tmp-a1B2c3", true},  {"rank.dat.tmp-abc12", false}, {"rank.dat.tmp-abc1234", false},
      {"rank.dat.tmp-abc-12", false}, {"rank.dat", false},           {"xrank.dat.tmp-abc123", false},
      {"rank.datatmp-abc123", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsTemporaryFileOf(c.name, "rank.dat"), c.ours) << c.name;
}

TEST(SafeFile, LeftoversOfKilledSavesAreRemovedAndNothingElse) {
  TempDir dir;
  for (const char* name : {"rank.dat", "roma.dat", "rank.dat.tmp-Ab12Cd", "roma.dat.tmp-999999",
                           "word0.dat.tmp-abcdef", "rank.dat.tmp-short", "notes.txt"}) {
    dir.Write(name, "x");
  }
  fs::create_directory(dir.path() / "roma.dat.tmp-dir123");
  fs::create_symlink("notes.txt", dir.path() / "rank.dat.tmp-link12");

  EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.path().string(), {"rank.dat", "roma.dat"}), 2);
  EXPECT_FALSE(fs::exists(dir.path() / "rank.dat.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(dir.path() / "roma.dat.tmp-999999"));
  for (const char* kept : {"rank.dat", "roma.dat", "word0.dat.tmp-abcdef", "rank.dat.tmp-short", "notes.txt",
                           "roma.dat.tmp-dir123"}) {
    EXPECT_TRUE(fs::exists(dir.path() / kept)) << kept;
  }
  EXPECT_TRUE(fs::is_symlink(dir.path() / "rank.dat.tmp-link12"));
  EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.File("missing-dir"), {"rank.dat"}), 0);
}

}  // namespace
}  // namespace vroomtap
