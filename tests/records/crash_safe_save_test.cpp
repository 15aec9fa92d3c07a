// SPDX-License-Identifier: GPL-3.0-or-later
// rank.dat and roma.dat saves failing in each way a user's machine can make them fail:
// no directory, a directory in the file's place, a read-only file system, a write cut
// short by a file size limit, a full disk, and the process killed in the middle of a
// save. Every time the previous file must be found whole, the save must say it failed,
// and the next save, once the cause is gone, must work.
//
// The tests run as root in CI, where permissions stop nothing; the failures are made
// with limits, mounts and signals instead, each inside a child process so that the test
// process itself keeps its limits and its mounts.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <string>

#include "core/romaji_table.h"
#include "records/record_table.h"
#include "tests/core/child_process.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;
using testing::ChildChecks;
using testing::ChildOutcome;
using testing::PrivateMounts;
using testing::RunInChild;

// One of the two files the program writes, with two different contents to save.
struct SavedFile {
  const char* name;
  std::function<bool(int version, const std::string& path)> save;
};

void PrintTo(const SavedFile& file, std::ostream* out) { *out << file.name; }

RecordTable Records(int version) {
  RecordTable table;
  for (int n = 0; n < kRecordRows * kColumnCount; ++n) {
    table.At(n % kColumnCount, n / kColumnCount) = 1000.0f * version + n + 0.25f;
  }
  return table;
}

KanaKeyTable Texts(int version) {
  KanaKeyTable texts = DefaultKanaKeyTable();
  if (version == 1) {
    for (std::string& text : texts) text += 'h';
  }
  return texts;
}

const SavedFile kRankDat{
    "rank.dat", [](int version, const std::string& path) { return SaveRecordFile(Records(version), path).ok(); }};
const SavedFile kRomaDat{
    "roma.dat", [](int version, const std::string& path) { return SaveRomajiTable(Texts(version), path).ok(); }};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int EntriesIn(const fs::path& dir) {
  return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

class CrashSafeSave : public ::testing::TestWithParam<SavedFile> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "crash-safe-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = dir_ / GetParam().name;
    // The bytes each version is saved as, written by the real save.
    for (int version : {0, 1}) {
      const fs::path sample = dir_ / "sample";
      ASSERT_TRUE(Save(version, sample));
      bytes_[version] = ReadAll(sample);
      fs::remove(sample);
    }
    ASSERT_NE(bytes_[0], bytes_[1]);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  bool Save(int version, const fs::path& path) const { return GetParam().save(version, path.string()); }

  // In a child: the old file is there, the save of the new one fails and leaves it whole
  // with no temporary file beside it; once fixUp() has removed the cause, the next save
  // works. extraEntries counts files of the test's own in the directory.
  void FailingSaveKeepsOldFile(ChildChecks& checks, const std::function<void()>& fixUp, int extraEntries = 0) const {
    checks.Expect(!Save(1, path_), "the save reported success");
    checks.Expect(ReadAll(path_) == bytes_[0], "the previous file is not whole");
    checks.Expect(EntriesIn(path_.parent_path()) == 1 + extraEntries, "a temporary file was left");
    fixUp();
    checks.Expect(Save(1, path_), "the save after the cause was removed failed");
    checks.Expect(ReadAll(path_) == bytes_[1], "the save after the failure wrote something else");
  }

  fs::path dir_;
  fs::path path_;
  std::string bytes_[2];
};

TEST_P(CrashSafeSave, NoDirectoryOrADirectoryInPlaceOfTheFile) {
  EXPECT_FALSE(Save(0, dir_ / "missing" / GetParam().name));
  EXPECT_FALSE(fs::exists(dir_ / "missing"));

  fs::create_directory(path_);
  fs::create_directory(path_ / "inside");
  EXPECT_FALSE(Save(0, path_));
  EXPECT_TRUE(fs::is_directory(path_ / "inside"));
  EXPECT_EQ(EntriesIn(dir_), 1);

  fs::remove_all(path_);
  EXPECT_TRUE(Save(0, path_));
  EXPECT_EQ(ReadAll(path_), bytes_[0]);
}

TEST_P(CrashSafeSave, WriteCutShortByAFileSizeLimit) {
  ASSERT_TRUE(Save(0, path_));
  const ChildOutcome outcome = RunInChild([&](ChildChecks& checks) {
    // Half the new content fits: the write fails part way, as on a quota.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit old = limit;
    limit.rlim_cur = bytes_[1].size() / 2;
    checks.Expect(::setrlimit(RLIMIT_FSIZE, &limit) == 0, "setrlimit failed");
    FailingSaveKeepsOldFile(checks, [&] { ::setrlimit(RLIMIT_FSIZE, &old); });
    return true;
  });
  EXPECT_EQ(outcome.report, "");
}

TEST_P(CrashSafeSave, FullDisk) {
  const ChildOutcome outcome = RunInChild([&](ChildChecks& checks) {
    if (!PrivateMounts(checks)) return false;
    if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k") != 0) {
      checks.Expect(false, std::string("cannot mount a small tmpfs: ") + std::strerror(errno));
      return false;
    }
    checks.Expect(Save(0, path_), "the first save on the empty disk failed");
    // Fill every block that is left.
    const fs::path filler = dir_ / "filler";
    {
      std::FILE* f = std::fopen(filler.c_str(), "wb");
      if (f == nullptr) {
        checks.Expect(false, "cannot create the filler file");
        return true;
      }
      const std::string block(4096, 'x');
      while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
      }
      std::fclose(f);
    }
    FailingSaveKeepsOldFile(
        checks, [&] { fs::remove(filler); }, 1);
    return true;
  });
  if (outcome.skipped) GTEST_SKIP() << outcome.report;
  EXPECT_EQ(outcome.report, "");
}

TEST_P(CrashSafeSave, ReadOnlyFileSystem) {
  ASSERT_TRUE(Save(0, path_));
  const ChildOutcome outcome = RunInChild([&](ChildChecks& checks) {
    if (!PrivateMounts(checks)) return false;
    if (::mount(dir_.c_str(), dir_.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      checks.Expect(false, std::string("cannot mount read-only: ") + std::strerror(errno));
      return false;
    }
    FailingSaveKeepsOldFile(checks, [&] { ::umount(dir_.c_str()); });
    return true;
  });
  if (outcome.skipped) GTEST_SKIP() << outcome.report;
  EXPECT_EQ(outcome.report, "");
}

// A child saves the two versions in turn as fast as it can and is killed at a random
// moment; the file must then be one version or the other, byte for byte.
TEST_P(CrashSafeSave, KilledInTheMiddleOfASave) {
  ASSERT_TRUE(Save(0, path_));
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> pause(0, 3000);  // microseconds
  constexpr int kKills = 100;
  int seen[2] = {0, 0};
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      for (int n = 0;; ++n) {
        Save((n + 1) % 2, path_);
        if (n == 0 && ::write(ready[1], "r", 1) != 1) ::_exit(2);
      }
    }
    ::close(ready[1]);
    char byte = 0;
    const bool saving = ::read(ready[0], &byte, 1) == 1;  // the child saves in a loop now
    ::close(ready[0]);
    if (saving) ::usleep(static_cast<useconds_t>(pause(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(saving) << "the child did not save";

    const std::string found = ReadAll(path_);
    const int version = found == bytes_[0] ? 0 : found == bytes_[1] ? 1 : -1;
    ASSERT_NE(version, -1) << "kill " << kill << " left " << found.size() << " bytes of neither version";
    ++seen[version];
  }
  // A kill inside a save leaves its temporary file behind: proof the kills hit saves.
  const int insideASave = EntriesIn(dir_) - 1;
  std::cout << "[          ] " << GetParam().name << ": " << kKills << " kills, old version found " << seen[0]
            << " times, new " << seen[1] << ", " << insideASave << " inside a save\n";
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(insideASave, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, CrashSafeSave, ::testing::Values(kRankDat, kRomaDat),
                         [](const ::testing::TestParamInfo<SavedFile>& info) {
                           return std::string(info.param.name[1] == 'a' ? "RankDat" : "RomaDat");
                         });

}  // namespace
}  // namespace vroomtap
