// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/safe_file.h"

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::TempDir;

// Runs the save functions on real files, with a temporary directory for each test that needs one,
// and judges them by what is left on the disk: contents, links and the number of entries. Failures
// that a test cannot easily bring about are injected through SaveCalls, where an empty member
// leaves that call working normally. The cause then travels from errno into a SaveStatus, and from
// there into the text for the user, which SaveNotices holds back once a file's failure has been
// told.
TEST(SafeFile, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
  TempDir dir;
  fs::create_directory(dir.path() / "synced");
  dir.Write("synced/rank.dat", "old\n");
  // A relative target is resolved from the directory holding the link, not from the working
  // directory of the test.
  fs::create_symlink("synced/rank.dat", dir.path() / "rank.dat");         // relative
  fs::create_symlink(dir.path() / "rank.dat", dir.path() / "chain.dat");  // link to a link
  fs::create_symlink("synced/new.dat", dir.path() / "dangling.dat");      // target not made yet

  // Renaming a new file onto the link's own path would put a regular file there and leave
  // synced/rank.dat old, so both the link and its target are checked.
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
  // The two are rank.dat and new.dat; the four above are synced and the three links.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "synced"), fs::directory_iterator()), 2);
}

// The suffix must be exactly six characters, so five, seven or one with a hyphen are refused.
// "rank.datatmp-abc123" has the right length but an "a" where the dot belongs, so the dot has to
// match literally.
TEST(SafeFile, TemporaryFileNamesAreTheSavedNameAndSixLettersOrDigits) {
  // clang-format off
  const struct {
    const char* name;
    bool ours;
  } cases[] = {
      {"rank.dat.tmp-a1B2c3", true},  {"rank.dat.tmp-abc12", false}, {"rank.dat.tmp-abc1234", false},
      {"rank.dat.tmp-abc-12", false}, {"rank.dat", false},           {"xrank.dat.tmp-abc123", false},
      {"rank.datatmp-abc123", false},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(IsTemporaryFileOf(c.name, "rank.dat"), c.ours) << c.name;
}

TEST(SafeFile, LeftoversOfKilledSavesAreRemovedAndNothingElse) {
  TempDir dir;
  for (const char* name : {"rank.dat", "roma.dat", "rank.dat.tmp-Ab12Cd", "roma.dat.tmp-999999", "word0.dat.tmp-abcdef",
                           "rank.dat.tmp-short", "notes.txt"}) {
    dir.Write(name, "x");
  }
  // "dir123" and "link12" are six letters or digits, so these two names do match the pattern; only
  // their not being regular files keeps them.
  fs::create_directory(dir.path() / "roma.dat.tmp-dir123");
  fs::create_symlink("notes.txt", dir.path() / "rank.dat.tmp-link12");

  // Two are removed: one of rank.dat and one of roma.dat. The word0.dat leftover has a valid name
  // too, but its file is not in the list given.
  EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.path().string(), {"rank.dat", "roma.dat"}), 2);
  EXPECT_FALSE(fs::exists(dir.path() / "rank.dat.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(dir.path() / "roma.dat.tmp-999999"));
  for (const char* kept :
       {"rank.dat", "roma.dat", "word0.dat.tmp-abcdef", "rank.dat.tmp-short", "notes.txt", "roma.dat.tmp-dir123"}) {
    EXPECT_TRUE(fs::exists(dir.path() / kept)) << kept;
  }
  // is_symlink looks at the link itself, while exists would follow it and answer for notes.txt.
  EXPECT_TRUE(fs::is_symlink(dir.path() / "rank.dat.tmp-link12"));
  EXPECT_EQ(RemoveLeftoverTemporaryFiles(dir.File("missing-dir"), {"rank.dat"}), 0);
}

// Each way a save fails gives its cause, from errno of the call that failed, and leaves
// the previous file and no temporary beside it. The full disk and the read-only
// directory are the calls failing as those would: root may write anywhere, and a test
// has no small file system of its own.
TEST(SafeFile, AFailedSaveSaysWhyAndLeavesThePreviousFile) {
  const auto failing = [](int error) {
    return [error](auto&&...) -> int {
      errno = error;
      return -1;
    };
  };
  // clang-format off
  const struct {
    const char* what;
    SaveCalls calls;
    // This case needs no injected call: a real directory takes the place of rank.dat.
    bool directoryInTheWay;
    SaveCause cause;
    const char* reason;
  } cases[] = {
      {"read-only directory", {failing(EACCES), {}}, false, SaveCause::NoPermission, "書き込みが許されていません"},
      {"read-only file system", {failing(EROFS), {}}, false, SaveCause::NoPermission, "書き込みが許されていません"},
      {"full disk", {{}, failing(ENOSPC)}, false, SaveCause::NoSpace, "ディスクがいっぱいです"},
      {"quota", {{}, failing(EDQUOT)}, false, SaveCause::NoSpace, "ディスクがいっぱいです"},
      {"directory in the way", {}, true, SaveCause::NotRegularFile, "ファイルの代わりにフォルダーなどがあります"},
      {"input/output error", {{}, failing(EIO)}, false, SaveCause::Other, "エラー番号 5"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (c.directoryInTheWay) {
      std::filesystem::create_directory(dir.path() / "rank.dat");
    } else {
      dir.Write("rank.dat", "old\n");
    }
    const SaveStatus status = WriteFileReplacing(dir.File("rank.dat"), "new\n", c.calls);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.cause, c.cause);
    // The one entry is the old file or the directory, so a temporary file made before the failing
    // write must be gone again.
    EXPECT_EQ(dir.EntryCount(), 1);
    if (!c.directoryInTheWay) {
      EXPECT_EQ(ReadAll(dir.File("rank.dat")), "old\n");
    }
    EXPECT_NE(SaveNotice("rank.dat", status).find(c.reason), std::string::npos) << SaveNotice("rank.dat", status);
  }
}

// Notices are remembered by file name, not by cause: after the full disk, a refused permission on
// rank.dat stays silent, while settings.ini still gets its own first notice. A successful save
// gives an empty text.
TEST(SafeFile, EachFilesFailureIsToldOnce) {
  SaveNotices notices;
  const SaveStatus full = SaveFailure(ENOSPC);
  EXPECT_EQ(notices.NoticeFor("rank.dat", SaveStatus{}), "");
  EXPECT_EQ(notices.NoticeFor("rank.dat", full),
            "rank.dat を保存できませんでした（ディスクがいっぱいです）。\n"
            "保存できなかった内容はこのまま覚えておき、次に保存するときにもう一度書き込みます。");
  EXPECT_EQ(notices.NoticeFor("rank.dat", SaveFailure(EACCES)), "");
  EXPECT_NE(notices.NoticeFor("settings.ini", full), "");
}

TEST(SafeFile, ADamagedFileIsCopiedAsItIs) {
  TempDir dir;
  // The length is given because the text holds a zero byte: 7 + 1 + 8 = 16. Without it the string
  // would end after "garbage", and a copy cut short there would go unnoticed.
  dir.Write("rank.dat", std::string("garbage\0and more", 16));
  std::string copy;
  // The caller supplies the time stamp, which makes the name of the copy predictable; the path
  // comes back in the last argument.
  ASSERT_TRUE(KeepDamagedCopy(dir.File("rank.dat"), "20261215-183000", copy));
  EXPECT_EQ(copy, dir.File("rank.dat.damaged-20261215-183000"));
  EXPECT_EQ(ReadAll(copy), std::string("garbage\0and more", 16));
  EXPECT_EQ(ReadAll(dir.File("rank.dat")), std::string("garbage\0and more", 16));
  // A full disk fails the copy as it fails a save.
  EXPECT_EQ(KeepDamagedCopy(dir.File("rank.dat"), "later", copy,
                            {{},
                             [](int, const void*, std::size_t) -> ssize_t {
                               errno = ENOSPC;
                               return -1;
                             }})
                .cause,
            SaveCause::NoSpace);
}

}  // namespace
}  // namespace vroomtap
