// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/profile_folders.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::TempDir;

// Runs ProfileFolders over a temporary play directory, where the directory itself is the first
// profile and the others are folders under profiles/. The tests make, choose, rename and remove
// profiles, then look at the files themselves. Several open a second ProfileFolders on the same
// directory, which can only know what the first one left on disk. This first test covers the
// names, since a name becomes a folder name as it stands.
TEST(ProfileFolders, ANameStaysOneFolderInsideProfiles) {
  // あ takes three bytes in UTF-8, so thirty make 90 bytes and are accepted. The limit counts
  // bytes, not characters.
  const std::string thirtyKana = [] {
    std::string s;
    for (int i = 0; i < 30; ++i) s += "あ";
    return s;
  }();
  // clang-format off
  const struct {
    std::string name;
    bool valid;
  } cases[] = {
      {"太郎", true},
      {"Hanako", true},
      {"ユーザー 2", true},
      {"a.b", true},
      {thirtyKana, true},
      {thirtyKana + "a", false},  // 91 bytes
      {"", false},
      {".", false},
      {"..", false},
      {".hidden", false},
      {"../escape", false},
      {"a/b", false},
      {"a\\b", false},
      {"tab\there", false},
      {std::string("nul\0x", 5), false},
      {"del\x7f", false},
      {"c1\xc2\x85", false},  // U+0085, a control character too
      {"broken\xff", false},
      {"\xe3\x81", false},  // a cut character
      {" lead", false},
      {"trail ", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Fresh for each case, so a reason left by an earlier refusal cannot pass for this one.
    std::string problem;
    EXPECT_EQ(IsValidProfileName(c.name, problem), c.valid) << c.name;
    EXPECT_EQ(problem.empty(), c.valid) << c.name;
  }
}

TEST(ProfileFolders, APlayDirectoryFromBeforeIsTheFirstProfileAsItIs) {
  TempDir dir;
  dir.Write("rank.dat", "1\n");
  dir.Write("settings.ini", "sound=0\n");
  fs::create_directory(dir.File("texts"));
  const ProfileFolders profiles(dir.path());
  ASSERT_EQ(profiles.names().size(), 1u);
  EXPECT_FALSE(profiles.HasChoice());
  EXPECT_EQ(profiles.lastChosen(), profiles.firstName());
  EXPECT_EQ(profiles.DirectoryOf(profiles.firstName()), dir.path());
  EXPECT_FALSE(fs::exists(dir.File(kProfileListFile)));  // reading writes nothing
  EXPECT_EQ(ReadAll(dir.File("rank.dat")), "1\n");
}

TEST(ProfileFolders, MadeProfilesAreFoldersOfTheirOwnWithUniqueNames) {
  TempDir dir;
  ProfileFolders profiles(dir.path());
  const std::string first = profiles.firstName();
  std::string problem;
  ASSERT_TRUE(profiles.Make("花子", problem)) << problem;
  ASSERT_TRUE(profiles.Make("Bob", problem)) << problem;
  // The first profile leads, and the rest do not follow the order of making: Bob was made after 花子
  // but is listed before it.
  EXPECT_EQ(profiles.names(), (std::vector<std::string>{first, "Bob", "花子"}));
  // Choose has not been called here, so HasChoice means there is more than one profile, not that
  // one was picked.
  EXPECT_TRUE(profiles.HasChoice());
  EXPECT_EQ(profiles.DirectoryOf("花子"), dir.path() / "profiles" / "花子");
  EXPECT_TRUE(fs::is_directory(dir.path() / "profiles" / "花子"));
  // The first profile's name is written down once there is another, so it cannot change
  // with the language.
  EXPECT_EQ(ReadAll(dir.File(kProfileListFile)), "first=" + first + "\n");

  // The first profile has no folder under profiles/, so looking for an existing folder would not
  // find its name taken.
  for (const std::string& taken : {first, std::string("Bob")}) {
    EXPECT_FALSE(profiles.Make(taken, problem)) << taken;
    EXPECT_NE(problem.find(taken), std::string::npos) << problem;
  }
  // The refusals above left their text here, which would satisfy the check for a reason below.
  problem.clear();
  EXPECT_FALSE(profiles.Make("../outside", problem));
  EXPECT_FALSE(problem.empty());
  // Joined to profiles/, the name ../outside would land here, beside the play directory's own
  // files.
  EXPECT_FALSE(fs::exists(dir.path() / "outside"));
  EXPECT_EQ(profiles.names().size(), 3u);

  // What else lies in profiles/ is not a profile: a file, a folder the program would refuse.
  dir.Write("profiles/notes.txt", "x");
  fs::create_directory(dir.path() / "profiles" / ".cache");
  EXPECT_EQ(ProfileFolders(dir.path()).names(), profiles.names());
}

TEST(ProfileFolders, RenamingMovesAFolderOrNamesTheFirstProfileAndTheLastChoiceFollows) {
  TempDir dir;
  dir.Write("rank.dat", "top\n");
  ProfileFolders profiles(dir.path());
  const std::string first = profiles.firstName();
  std::string problem;
  ASSERT_TRUE(profiles.Make("花子", problem));
  dir.Write("profiles/花子/rank.dat", "hanako\n");
  ASSERT_TRUE(profiles.Choose("花子"));

  ASSERT_TRUE(profiles.Rename("花子", "はなこ", problem)) << problem;
  EXPECT_EQ(ReadAll(dir.File("profiles/はなこ/rank.dat")), "hanako\n");
  EXPECT_FALSE(fs::exists(dir.path() / "profiles" / "花子"));
  EXPECT_EQ(profiles.lastChosen(), "はなこ");

  // Renaming the first profile changes only its name. Its directory is still the play directory,
  // so rank.dat stays where it was.
  ASSERT_TRUE(profiles.Rename(first, "父", problem)) << problem;
  EXPECT_EQ(profiles.firstName(), "父");
  EXPECT_EQ(profiles.DirectoryOf("父"), dir.path());
  EXPECT_EQ(ReadAll(dir.File("rank.dat")), "top\n");

  const ProfileFolders again(dir.path());
  EXPECT_EQ(again.names(), (std::vector<std::string>{"父", "はなこ"}));
  EXPECT_EQ(again.lastChosen(), "はなこ");

  // Four refusals: a name the first profile has, a name another folder has, a name that is not
  // valid, and a profile that does not exist.
  EXPECT_FALSE(profiles.Rename("はなこ", "父", problem));
  EXPECT_FALSE(profiles.Rename("父", "はなこ", problem));
  EXPECT_FALSE(profiles.Rename("はなこ", "..", problem));
  EXPECT_FALSE(profiles.Rename("誰か", "新しい", problem));
  EXPECT_EQ(ReadAll(dir.File("profiles/はなこ/rank.dat")), "hanako\n");
}

TEST(ProfileFolders, RemovingDeletesTheFolderButNeverTheFirstProfile) {
  TempDir dir;
  dir.Write("rank.dat", "top\n");
  ProfileFolders profiles(dir.path());
  std::string problem;
  ASSERT_TRUE(profiles.Make("花子", problem));
  dir.Write("profiles/花子/rank.dat", "hanako\n");
  // With a file and a subfolder inside, the profile goes only if its whole tree is deleted;
  // removing an empty directory would not do.
  fs::create_directories(dir.path() / "profiles" / "花子" / "texts");
  ASSERT_TRUE(profiles.Choose("花子"));

  // The first profile's directory also holds profiles/, so deleting it would take the other
  // profiles along.
  EXPECT_FALSE(profiles.Remove(profiles.firstName(), problem));
  EXPECT_FALSE(problem.empty());
  EXPECT_EQ(ReadAll(dir.File("rank.dat")), "top\n");

  ASSERT_TRUE(profiles.Remove("花子", problem)) << problem;
  EXPECT_FALSE(fs::exists(dir.path() / "profiles" / "花子"));
  EXPECT_FALSE(profiles.HasChoice());
  // The removed profile was the last one chosen, so a new start has to fall back to the first.
  EXPECT_EQ(ProfileFolders(dir.path()).lastChosen(), profiles.firstName());
  EXPECT_FALSE(profiles.Remove("花子", problem));
}

TEST(ProfileFolders, TheLastChoiceIsKeptAndOneThatIsGoneMeansTheFirst) {
  TempDir dir;
  ProfileFolders profiles(dir.path());
  std::string problem;
  ASSERT_TRUE(profiles.Make("A", problem));
  ASSERT_TRUE(profiles.Make("B", problem));
  ASSERT_TRUE(profiles.Choose("B"));
  EXPECT_EQ(ProfileFolders(dir.path()).lastChosen(), "B");
  fs::remove(dir.path() / "profiles" / "B");  // removed behind the program's back
  // A still exists, so this shows that the fallback is the first profile and not another one that
  // remains.
  EXPECT_EQ(ProfileFolders(dir.path()).lastChosen(), profiles.firstName());
}

}  // namespace
}  // namespace vroomtap
