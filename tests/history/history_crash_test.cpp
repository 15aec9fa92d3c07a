// SPDX-License-Identifier: GPL-3.0-or-later
// The history against other processes and a machine that fails: two copies of the
// program writing at once, a copy killed in the middle of a write, a full disk.
// Each case runs the other side in a forked child; no SQLite connection crosses a fork.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "history/history_store.h"
#include "history/sqlite_database.h"
#include "tests/core/child_process.h"
#include "tests/core/temp_dir.h"
#include "tests/history/history_samples.h"

namespace vroomtap {
namespace {

using testing::At;
using testing::ChildChecks;
using testing::ChildOutcome;
using testing::PrivateMounts;
using testing::RunInChild;
using testing::SampleRun;
using testing::TempDir;

constexpr int kKeys = 40;

std::vector<HistoryRun> LoadAll(const std::string& path) {
  HistoryStore store;
  std::vector<HistoryRun> runs;
  const HistoryStatus opened = store.Open(path, At(0));
  EXPECT_TRUE(opened.ok && opened.cause == HistoryCause::None) << opened.message << " " << opened.detail;
  EXPECT_TRUE(store.LoadRunsWithKeys(TimeRange::Everything(), std::nullopt, runs).ok);
  return runs;
}

// A run is whole when it is exactly the sample it was made from, every key included.
int NumberOfWholeRun(const HistoryRun& run) {
  const int n = std::stoi(run.outcome.substr(4));
  HistoryRun expected = SampleRun(n, At(n), RunMode::Practice, kKeys);
  expected.id = run.id;
  return run == expected ? n : -1;
}

TEST(HistoryProcesses, TwoCopiesWritingAtOnceBothKeepTheirRuns) {
  TempDir dir;
  const std::string path = dir.File(kHistoryFile);  // new: both copies make the tables at once
  constexpr int kRunsEach = 40;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    char byte;
    if (::read(go[0], &byte, 1) != 1) ::_exit(100);
    HistoryStore store;
    int failures = !store.Open(path, At(0)).ok;
    for (int n = 0; n < kRunsEach; ++n)
      failures += !store.RecordRun(SampleRun(2 * n + 1, At(2 * n + 1), RunMode::Practice, kKeys)).ok;
    ::_exit(failures);
  }
  ASSERT_EQ(::write(go[1], "g", 1), 1);
  int failures = 0;
  {
    HistoryStore store;
    failures += !store.Open(path, At(0)).ok;
    for (int n = 0; n < kRunsEach; ++n)
      failures += !store.RecordRun(SampleRun(2 * n, At(2 * n), RunMode::Practice, kKeys)).ok;
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(go[0]);
  ::close(go[1]);
  EXPECT_EQ(failures, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "records the child could not write";

  const std::vector<HistoryRun> runs = LoadAll(path);
  ASSERT_EQ(runs.size(), 2u * kRunsEach);
  for (int n = 0; n < 2 * kRunsEach; ++n) EXPECT_EQ(NumberOfWholeRun(runs[n]), n);
}

// Another copy begins a run's transaction, writes more than its cache holds (so pages
// reach the log) and dies before COMMIT: the runs before it are all there and whole, the
// file is not taken for damaged, and the next run goes in.
TEST(HistoryProcesses, ExitBeforeCommitLosesOnlyThatRun) {
  TempDir dir;
  const std::string path = dir.File(kHistoryFile);
  {
    HistoryStore store;
    ASSERT_TRUE(store.Open(path, At(0)).ok);
    for (int n = 0; n < 5; ++n) ASSERT_TRUE(store.RecordRun(SampleRun(n, At(n), RunMode::Practice, kKeys)).ok);
  }
  const ChildOutcome outcome = RunInChild([&](ChildChecks& checks) {
    SqliteDatabase db;
    checks.Expect(db.Open(path, 1000) == SQLITE_OK, "open");
    checks.Expect(db.Execute("PRAGMA cache_size = 2; BEGIN IMMEDIATE") == SQLITE_OK, "begin");
    checks.Expect(db.Execute("INSERT INTO runs (finished_at, mode, level, points, speed, accuracy, hits, misses, "
                             "duration_ms, outcome) VALUES ('2024-06-11T10:00:00Z', 'game', 1, 1, 1, 1, 1, 1, 1, "
                             "'never committed')") == SQLITE_OK,
                  "insert run");
    checks.Expect(
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                   "INSERT INTO key_stats SELECT last_insert_rowid(), printf('k%d', i), i, 0, 1.5 FROM n") == SQLITE_OK,
        "insert keys");
    if (!checks.Failures().empty()) return true;
    ::_exit(0);  // no COMMIT, no destructors
  });
  EXPECT_EQ(outcome.report, "");
  EXPECT_GT(std::filesystem::file_size(path + "-wal"), 4096u * 10) << "the dead write never reached the log";

  std::vector<HistoryRun> runs = LoadAll(path);
  ASSERT_EQ(runs.size(), 5u);
  for (int n = 0; n < 5; ++n) EXPECT_EQ(NumberOfWholeRun(runs[n]), n);
  HistoryStore store;
  ASSERT_TRUE(store.Open(path, At(0)).ok);
  EXPECT_TRUE(store.RecordRun(SampleRun(5, At(5), RunMode::Practice, kKeys)).ok);
}

// A copy recording runs as fast as it can is killed at random moments. Every run it
// reported as kept is there, at most one more per kill (kept but not yet reported), and
// every run found is whole.
TEST(HistoryProcesses, KilledWhileRecordingLosesAtMostTheRunInHand) {
  TempDir dir;
  const std::string path = dir.File(kHistoryFile);
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> pause(0, 20000);  // microseconds
  constexpr int kKills = 20;
  std::set<int> reported;
  for (int kill = 0; kill < kKills; ++kill) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(report[0]);
      HistoryStore store;
      store.Open(path, At(0));
      for (int n = 1000 * kill;; ++n) {
        if (store.RecordRun(SampleRun(n, At(n), RunMode::Practice, kKeys)).ok &&
            ::write(report[1], &n, sizeof n) != sizeof n) {
          ::_exit(2);
        }
      }
    }
    ::close(report[1]);
    int n = 0;
    const bool recording = ::read(report[0], &n, sizeof n) == sizeof n;
    if (recording) reported.insert(n);
    ::usleep(static_cast<useconds_t>(pause(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    while (::read(report[0], &n, sizeof n) == sizeof n) reported.insert(n);
    ::close(report[0]);
    ASSERT_TRUE(recording) << "the child recorded nothing";
  }

  const std::vector<HistoryRun> runs = LoadAll(path);
  std::set<int> found;
  for (const HistoryRun& run : runs) {
    const int n = NumberOfWholeRun(run);
    ASSERT_GE(n, 0) << "a run came back partly written: " << run.outcome << " with " << run.keys.size() << " keys";
    found.insert(n);
  }
  for (int n : reported) EXPECT_TRUE(found.count(n)) << "run " << n << " was reported kept and is gone";
  EXPECT_LE(found.size(), reported.size() + kKills);
  // A run kept but never reported: a kill landed inside RecordRun, after its commit was
  // written and before it returned. Proof that the kills hit writes.
  const size_t keptUnreported = found.size() - reported.size();
  std::cout << "[          ] " << kKills << " kills, " << reported.size() << " runs reported kept, " << keptUnreported
            << " more found\n";
  EXPECT_GT(keptUnreported, 0u);
}

TEST(HistoryProcesses, FullDiskRefusesTheRunWholeAndTheNextGoesIn) {
  TempDir dir;
  const std::string mountPoint = dir.File("small");
  std::filesystem::create_directory(mountPoint);
  const ChildOutcome outcome = RunInChild([&](ChildChecks& checks) {
    if (!PrivateMounts(checks)) return false;
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=512k") != 0) {
      checks.Expect(false, std::string("cannot mount a small tmpfs: ") + std::strerror(errno));
      return false;
    }
    const std::string path = mountPoint + "/" + kHistoryFile;
    HistoryStore store;
    checks.Expect(store.Open(path, At(0)).ok, "open");
    checks.Expect(store.RecordRun(SampleRun(0, At(0), RunMode::Practice, kKeys)).ok, "the first run");
    const std::string filler = mountPoint + "/filler";
    if (std::FILE* f = std::fopen(filler.c_str(), "wb")) {
      const std::string block(4096, 'x');
      while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
      }
      std::fclose(f);
    }
    HistoryRun big = SampleRun(1, At(1), RunMode::Practice, kKeys);
    big.outcome = "run 1" + std::string(200000, ' ');
    const HistoryStatus full = store.RecordRun(big);
    checks.Expect(!full.ok, "the run on the full disk was reported kept");
    checks.Expect(full.cause == HistoryCause::DiskFull,
                  "cause " + std::to_string(static_cast<int>(full.cause)) + ": " + full.detail);
    checks.Expect(full.message == "成績の履歴を保存できませんでした（ディスクがいっぱいです）。", full.message);

    std::filesystem::remove(filler);
    checks.Expect(store.RecordRun(SampleRun(2, At(2), RunMode::Practice, kKeys)).ok, "the run after space was freed");
    std::vector<HistoryRun> runs;
    checks.Expect(store.LoadRunsWithKeys(TimeRange::Everything(), std::nullopt, runs).ok, "load");
    checks.Expect(runs.size() == 2 && NumberOfWholeRun(runs[0]) == 0 && NumberOfWholeRun(runs[1]) == 2,
                  "not exactly runs 0 and 2, whole");
    return true;
  });
  if (outcome.skipped) GTEST_SKIP() << outcome.report;
  EXPECT_EQ(outcome.report, "");
}

}  // namespace
}  // namespace vroomtap
