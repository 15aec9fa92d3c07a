// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_watch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "tests/core/temp_dir.h"

namespace vroomtap {
namespace {

// Sets access and modification time alike, to the nanosecond, so a step can copy a file's time or
// move it slightly. A failed ASSERT_EQ returns from this helper only, and the calling step goes
// on.
void SetModified(const std::string& path, long seconds, long nanoseconds) {
  const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Each step changes the file (or not) and says whether the next look must read it.
TEST(ChangedFileReader, ReadsOnlyWhatChangedSinceTheLastRead) {
  testing::TempDir dir;
  const std::string path = dir.File("roma.dat");
  // clang-format off
  const struct {
    const char* what;
    std::function<void()> change;
    bool reads;
  } steps[] = {
      {"first look, no file yet", [] {}, true},
      {"still no file", [] {}, false},
      {"the file appears", [&] { dir.Write("roma.dat", "a\n"); }, true},
      {"nothing changed", [] {}, false},
      {"replaced by rename, same size and time",
       [&] {
         struct stat before {};
         ::stat(path.c_str(), &before);
         // Both texts are two bytes and the time is copied over, so size and time match the old
         // file. The two files exist side by side until the rename, so path ends up at a different
         // inode.
         dir.Write("new.dat", "b\n");
         SetModified(dir.File("new.dat"), before.st_mtim.tv_sec, before.st_mtim.tv_nsec);
         std::rename(dir.File("new.dat").c_str(), path.c_str());
       },
       true},
      {"written in place, longer", [&] { std::ofstream(path, std::ios::app) << "c\n"; }, true},
      {"same size, a nanosecond later",
       [&] {
         struct stat before {};
         ::stat(path.c_str(), &before);
         // The modulo keeps the nanoseconds in the range utimensat takes: 999,999,999 becomes 0 in
         // the same second, still a different time.
         SetModified(path, before.st_mtim.tv_sec, (before.st_mtim.tv_nsec + 1) % 1000000000);
       },
       true},
      {"read, and looked at again", [] {}, false},
      {"removed", [&] { std::remove(path.c_str()); }, true},
  };
  // clang-format on
  ChangedFileReader reader(path);
  // One reader goes through all the steps, so each expectation rests on the steps before it and
  // their order matters.
  for (const auto& step : steps) {
    step.change();
    int reads = 0;
    EXPECT_EQ(reader.ReadIfChanged([&] { ++reads; }), step.reads) << step.what;
    EXPECT_EQ(reads, step.reads ? 1 : 0) << step.what;
  }
}

}  // namespace
}  // namespace vroomtap
