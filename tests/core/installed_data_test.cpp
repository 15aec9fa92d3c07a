// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/installed_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;

// Where a program lies and where its shipped data lies, relative to one tree.
struct Layout {
  const char* what;
  const char* program_dir;
  const char* data_dir;  // "" when the program must find none
};

class InstalledDataTest : public ::testing::TestWithParam<Layout> {};

TEST_P(InstalledDataTest, FindsTheDataOfItsOwnPrefix) {
  const Layout& layout = GetParam();
  testing::TempDir tree;
  const fs::path root = tree.File("");
  fs::create_directories(root / layout.program_dir);
  // Data without the file asked for is passed over for one that has it.
  fs::create_directories(root / layout.program_dir / "share/vroomtap");
  if (*layout.data_dir) {
    fs::create_directories(root / layout.data_dir);
    std::ofstream(root / layout.data_dir / "own_words.dic") << "ours";
  }

  const fs::path found = FindInstalledData(root / layout.program_dir, "own_words.dic");
  if (*layout.data_dir) {
    EXPECT_EQ(fs::weakly_canonical(found), fs::weakly_canonical(root / layout.data_dir)) << layout.what;
  } else {
    EXPECT_TRUE(found.empty()) << layout.what << ": " << found;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, InstalledDataTest,
    ::testing::Values(Layout{"a package", "usr/bin", "usr/share/vroomtap"},
                      Layout{"an install into ~/.local", "home/u/.local/bin", "home/u/.local/share/vroomtap"},
                      Layout{"the build tree's program", "build", "build/share/vroomtap"},
                      Layout{"a tool two folders down the build tree", "build/tools/words", "build/share/vroomtap"},
                      Layout{"a program whose data is missing", "usr/bin", ""}));

TEST(InstalledData, NoProgramDirectoryFindsNothing) { EXPECT_TRUE(FindInstalledData({}, "roma.dat").empty()); }

TEST(InstalledData, TheRunningTestFindsTheBuildTreesData) {
  // The tests run from the build tree, which holds its data as an install does.
  const fs::path data = FindInstalledData(RunningProgramDirectory(), "roma.dat");
  ASSERT_FALSE(data.empty());
  EXPECT_TRUE(fs::is_regular_file(data / "own_words.dic"));
}

}  // namespace
}  // namespace vroomtap
