// SPDX-License-Identifier: GPL-3.0-or-later
// The history keeper's writer: a run kept while the file cannot be written waits and
// goes in at the next chance, Keep never waits for the file, and what the program's end
// could not write reaches history.db at the next start, once.

#include "session/history_keeper.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QMessageBox>

#include "history/history_store.h"
#include "history/pending_runs.h"
#include "history/sqlite_database.h"
#include "platform/modal_runner.h"
#include "tests/core/child_process.h"
#include "tests/core/temp_dir.h"
#include "tests/history/history_samples.h"

namespace vroomtap {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::At;
using testing::ChildChecks;
using testing::ChildOutcome;
using testing::PrivateMounts;
using testing::RunInChild;
using testing::SampleRun;
using testing::TempDir;

std::vector<std::string> Outcomes(const std::string& path) {
  HistoryStore store;
  std::vector<HistoryRun> runs;
  if (!store.Open(path, At(0)).ok || !store.LoadRuns(TimeRange::Everything(), std::nullopt, runs).ok) return {"?"};
  std::vector<std::string> outcomes;
  for (const HistoryRun& run : runs) outcomes.push_back(run.outcome);
  return outcomes;
}

// Another copy of the program in the middle of a long write.
class OtherCopyWriting {
 public:
  explicit OtherCopyWriting(const std::string& path) {
    ok_ = db_.Open(path, 1000) == SQLITE_OK && db_.Execute("BEGIN IMMEDIATE") == SQLITE_OK;
  }
  bool ok() const { return ok_; }
  void LetGo() { db_.Execute("COMMIT"); }

 private:
  SqliteDatabase db_;
  bool ok_ = false;
};

class HistoryKeeperTest : public ::testing::Test {
 protected:
  // A history made by an earlier start, so the keeper only opens it.
  void SetUp() override {
    HistoryStore store;
    ASSERT_TRUE(store.Open(path_, At(0)).ok);
  }
  std::unique_ptr<HistoryKeeper> MakeKeeper(HistoryKeeperOptions options) {
    auto keeper = std::make_unique<HistoryKeeper>(
        path_, [] { return At(0); }, options);
    EXPECT_TRUE(keeper->WaitForWrites(10s)) << "the keeper did not open the file";
    return keeper;
  }
  // What the keeper had to tell, as the user would have seen it.
  void DeliverPosted() { QCoreApplication::processEvents(); }

  TempDir dir_;
  std::string path_ = dir_.File(kHistoryFile);
  std::vector<std::string> told_;
  ModalAnswererGuard answerer_ = SetModalAnswerer([this](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) told_.push_back(box->text().toStdString());
    return QMessageBox::Ok;
  });
};

// The other copy holds the file for longer than the busy timeout, and Keep returns all
// the same, the run not yet written; the user is told once; after the other copy lets
// go, both runs are in the file without a further run.
TEST_F(HistoryKeeperTest, RunsKeptWhileTheFileIsLockedAreWrittenOnceItIsFree) {
  auto keeper = MakeKeeper({.busyTimeoutMs = 50, .retryEvery = 20ms});
  OtherCopyWriting other(path_);
  ASSERT_TRUE(other.ok());
  keeper->Keep(SampleRun(0, At(0)));
  EXPECT_FALSE(keeper->WaitForWrites(10s)) << "written beside a copy holding the file";
  keeper->Keep(SampleRun(1, At(1)));
  EXPECT_FALSE(keeper->WaitForWrites(10s));
  DeliverPosted();
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_NE(told_[0].find("ほかに起動している Vroomtap が使用中です"), std::string::npos) << told_[0];

  other.LetGo();
  for (auto end = std::chrono::steady_clock::now() + 10s;
       !keeper->WaitForWrites(10ms) && std::chrono::steady_clock::now() < end;) {
  }
  EXPECT_EQ(Outcomes(path_), (std::vector<std::string>{"run 0", "run 1"}));
  DeliverPosted();
  EXPECT_EQ(told_.size(), 1u);
}

// The other copy lets go only after Keep and WriteWaitingRuns have returned: had either
// waited for the file, it would have waited out the busy timeout and failed, and the run
// would then wait an hour.
TEST_F(HistoryKeeperTest, KeepReturnsWithoutWaitingForTheFile) {
  auto keeper = MakeKeeper({.busyTimeoutMs = 20000, .retryEvery = 1h});
  OtherCopyWriting other(path_);
  ASSERT_TRUE(other.ok());
  keeper->Keep(SampleRun(0, At(0)));
  keeper->WriteWaitingRuns();  // waits a moment only
  EXPECT_FALSE(keeper->WaitForWrites(50ms));
  other.LetGo();
  EXPECT_TRUE(keeper->WaitForWrites(10s));
  EXPECT_EQ(Outcomes(path_), (std::vector<std::string>{"run 0"}));
}

// A run finished while another copy holds the file is in the pending file before its
// notice shows, so a kill while the notice is up loses nothing; once the file is free and
// the run written, the pending file goes.
TEST_F(HistoryKeeperTest, ARunThatCannotBeWrittenNowIsSetAsideForTheNextStartAtOnce) {
  auto keeper = MakeKeeper({.busyTimeoutMs = 50, .retryEvery = 20ms});
  const std::string pending = HistoryKeeper::PendingFileOf(path_);
  OtherCopyWriting other(path_);
  ASSERT_TRUE(other.ok());
  keeper->Keep(SampleRun(0, At(0)));
  keeper->WriteWaitingRuns();
  keeper->KeepWaitingForNextStart();
  std::ifstream file(pending, std::ios::binary);
  const std::vector<HistoryRun> setAside =
      ParsePendingRuns(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
  ASSERT_EQ(setAside.size(), 1u);
  EXPECT_EQ(setAside[0].outcome, "run 0");

  other.LetGo();
  for (auto end = std::chrono::steady_clock::now() + 10s;
       !keeper->WaitForWrites(10ms) && std::chrono::steady_clock::now() < end;) {
  }
  EXPECT_EQ(Outcomes(path_), (std::vector<std::string>{"run 0"}));
  EXPECT_FALSE(fs::exists(pending));
}

// The program ends while the file is held: the runs go to the pending file, and the
// next start writes them, once, even when an earlier start had written some of them
// already and ended before it could remove the file.
TEST_F(HistoryKeeperTest, RunsTheEndCouldNotWriteGoInAtTheNextStartOnce) {
  HistoryRun traced = SampleRun(1, At(1));  // a chase: its trace goes the same way
  traced.chase = ChaseTrace{200, 50, {3, 1, 4, 1, 5}};
  {
    OtherCopyWriting other(path_);
    ASSERT_TRUE(other.ok());
    auto keeper = MakeKeeper({.busyTimeoutMs = 50});
    keeper->Keep(SampleRun(0, At(0)));
    keeper->Keep(traced);
    keeper.reset();
  }
  const std::string pending = HistoryKeeper::PendingFileOf(path_);
  ASSERT_TRUE(fs::exists(pending));
  EXPECT_EQ(Outcomes(path_), std::vector<std::string>{});
  {
    HistoryStore earlier;  // wrote run 0 and was killed before the pending file went
    ASSERT_TRUE(earlier.Open(path_, At(0)).ok);
    ASSERT_TRUE(earlier.RecordRun(SampleRun(0, At(0))).ok);
  }
  auto keeper = MakeKeeper({});
  EXPECT_EQ(Outcomes(path_), (std::vector<std::string>{"run 0", "run 1"}));
  EXPECT_FALSE(fs::exists(pending));
  std::optional<HistoryRun> ghost;
  ASSERT_TRUE(keeper->store().LoadFastestChase(traced.mode, traced.level, 200, 50, InputMethod::Romaji, ghost).ok);
  ASSERT_TRUE(ghost.has_value());
  EXPECT_EQ(ghost->chase, traced.chase);
  keeper->Keep(SampleRun(2, At(2)));
  keeper->WriteWaitingRuns();  // in the file before the window goes on
  EXPECT_EQ(Outcomes(path_), (std::vector<std::string>{"run 0", "run 1", "run 2"}));
  keeper.reset();
  DeliverPosted();
  EXPECT_TRUE(told_.empty());
}

// A disk too full for the run: it waits, and goes in with the next run once there is
// room again.
TEST_F(HistoryKeeperTest, RunsKeptOnAFullDiskAreWrittenOnceThereIsRoom) {
  const std::string mountPoint = dir_.File("small");
  fs::create_directory(mountPoint);
  const ChildOutcome outcome = RunInChild([&](ChildChecks& checks) {
    if (!PrivateMounts(checks)) return false;
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=512k") != 0) {
      checks.Expect(false, std::string("cannot mount a small tmpfs: ") + std::strerror(errno));
      return false;
    }
    const std::string path = mountPoint + "/" + kHistoryFile;
    auto keeper = std::make_unique<HistoryKeeper>(
        path, [] { return At(0); }, HistoryKeeperOptions{});
    keeper->Keep(SampleRun(0, At(0)));
    checks.Expect(keeper->WaitForWrites(10s), "the first run");
    const std::string filler = mountPoint + "/filler";
    if (std::FILE* f = std::fopen(filler.c_str(), "wb")) {
      const std::string block(4096, 'x');
      while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
      }
      std::fclose(f);
    }
    HistoryRun big = SampleRun(1, At(1));
    big.outcome = "run 1" + std::string(200000, ' ');
    keeper->Keep(big);
    checks.Expect(!keeper->WaitForWrites(10s), "the run on the full disk was written");
    fs::remove(filler);
    keeper->Keep(SampleRun(2, At(2)));
    checks.Expect(keeper->WaitForWrites(10s), "the runs after space was freed");
    keeper.reset();
    const std::vector<std::string> outcomes = Outcomes(path);
    checks.Expect(
        outcomes.size() == 3 && outcomes[0] == "run 0" && outcomes[1].starts_with("run 1 ") && outcomes[2] == "run 2",
        "not runs 0, 1 and 2 in order");
    return true;
  });
  if (outcome.skipped) GTEST_SKIP() << outcome.report;
  EXPECT_EQ(outcome.report, "");
}

}  // namespace
}  // namespace vroomtap
