// SPDX-License-Identifier: GPL-3.0-or-later
// Runs going from the outbox in history.db to a real class server while the server, the
// network and the program itself fail for real: afterwards every run is on the server
// exactly once, and marked gone in history.db.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "history/history_store.h"
#include "session/class_outbox.h"
#include "session/class_uploader.h"
#include "tests/class/postgres_commands.h"

namespace vroomtap {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

using testing::AdminQuery;
using testing::Env;
using testing::RunCommand;
using testing::ShellQuoted;

// ASSERT_EQ leaves only this function, so after a failed action the calling test is marked as
// failed but runs on. The control command is not quoted, so the shell splits it into words.
void Server(const char* action) {
  ASSERT_EQ(std::system((Env("VROOMTAP_PG_CONTROL") + " " + action + " >/dev/null").c_str()), 0) << action;
}

// Polls every 20 ms and returns as soon as the condition holds, so the 30 s limit costs time only
// when something is wrong. It uses the steady clock because a change of the system time must not
// stretch or cut the wait.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds within = 30s) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(20ms);
  }
  // One last look after the deadline, for a condition that came true during the final sleep.
  return condition();
}

// atoi gives 0 for text that does not start with a number, so an answer without a count reads as
// no runs.
int ServerRunCount() { return std::atoi(AdminQuery("SELECT count(*) FROM vroomtap.runs").c_str()); }

// The outbox's ids, oldest first, and how many of them are marked gone.
std::vector<std::string> OutboxIds(const std::string& historyDb, int* sent = nullptr) {
  // Opens a connection of its own, often while an uploader still has the same file open, so the
  // tests see what is really stored and not what the uploader reports.
  sqlite3* db = nullptr;
  sqlite3_open(historyDb.c_str(), &db);
  sqlite3_stmt* select = nullptr;
  // IS NOT NULL yields 0 or 1, so adding the second column up counts the marked runs. The rowid
  // order is the order in which runs were queued.
  sqlite3_prepare_v2(db, "SELECT upload_id, sent_at IS NOT NULL FROM class_outbox ORDER BY rowid", -1, &select,
                     nullptr);
  std::vector<std::string> ids;
  if (sent) *sent = 0;
  while (sqlite3_step(select) == SQLITE_ROW) {
    // SQLite's text pointer is valid only until the next step, so the id is copied into the list
    // at once.
    ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    if (sent) *sent += sqlite3_column_int(select, 1);
  }
  // The statement has to go first: sqlite3_close refuses to close a database that still has an
  // open statement.
  sqlite3_finalize(select);
  sqlite3_close(db);
  return ids;
}

// Builds the same run for the same number, so a test can work out what to expect. Number 1 is a
// game at level 2 with 101.5 points and speed 151.25; number 2 is a practice at level 3. The
// fractions are exact in binary, so they can be compared without a tolerance after a round trip.
HistoryRun SampleRun(int number) {
  HistoryRun run;
  // Runs lie one minute apart, so sorting by finished_at gives them back in number order.
  run.finishedAt = std::chrono::sys_seconds{std::chrono::seconds{1'780'000'000 + number * 60}};
  run.mode = number % 2 ? RunMode::Game : RunMode::Practice;
  run.level = 1 + number % 3;
  run.points = 100.5 + number;
  run.speed = 150.25 + number;
  run.accuracy = 97.125;
  run.hits = 300 + number;
  run.misses = number;
  run.durationMs = 60'000;
  run.outcome = number % 2 ? "escaped" : "";
  // The quote, comma and backslash all have a meaning in a PostgreSQL array literal, and \xb1 lies
  // outside ASCII. One key has no mean. The four keys are where the 4 * count in
  // ExpectEachRunOnServerOnce comes from.
  run.keys = {{'"', 3, 1, 210.5}, {',', 2, 0, std::nullopt}, {'\\', 1, 1, 99.0}, {'\xb1', 4, 0, 180.0}};
  return run;
}

// The class and its one student are made once and shared. Each test has its own directory and
// history.db and starts with no runs on the server, which lets the tests count whole tables.
class ClassUpload : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string tool = std::string(VROOMTAP_CLASS_TOOL) + " ";
    const std::string server = ShellQuoted(Env("VROOMTAP_PG_ADMIN"));
    ASSERT_THAT(RunCommand(tool + "init " + server + " --class 3B 2>&1"), HasSubstr("class created"));
    // The tool's output is used directly as the path of the class file. With 2>&1 an error message
    // lands in the same string, fails the exists check and is shown there.
    classFile_ = RunCommand(tool + "add-student " + server + " --class 3B --host 127.0.0.1 --out " +
                            ShellQuoted(Env("VROOMTAP_PG_SCRATCH")) + " Hanako 2>&1");
    ASSERT_TRUE(std::filesystem::exists(classFile_)) << classFile_;
  }

  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Named after the test, so that one test's outbox does not bring its waiting runs into
    // another.
    directory_ = Env("VROOMTAP_PG_SCRATCH") + "/" + test->name();
    std::filesystem::create_directories(directory_);
    historyDb_ = directory_ + "/history.db";
    // The key figures are not deleted separately; they go with their runs, as the class server's
    // own tests check.
    AdminQuery("DELETE FROM vroomtap.runs");
  }

  // Keeps the waits between attempts to a fraction of a second, far below the 30 s that Eventually
  // allows, so a test of recovery ends soon after the fault does.
  static ClassUploadOptions QuickRetries() {
    ClassUploadOptions options;
    options.firstRetry = 50ms;
    options.longestRetry = 300ms;
    options.answerTimeout = 5s;
    return options;
  }

  // The outbox is closed on return, before any uploader starts. The kill test needs this, because
  // an open SQLite connection must not be carried across a fork.
  void Fill(int count) {
    ClassOutbox outbox(historyDb_);
    ASSERT_TRUE(outbox.IsOpen()) << outbox.Error();
    for (int i = 0; i < count; ++i) ASSERT_TRUE(outbox.Enqueue(SampleRun(i)));
  }

  // Every run of the outbox on the server once, and marked gone here.
  void ExpectEachRunOnServerOnce(int count) {
    int sent = 0;
    const std::vector<std::string> ids = OutboxIds(historyDb_, &sent);
    EXPECT_EQ(static_cast<int>(ids.size()), count);
    EXPECT_EQ(sent, count);
    // Taken with the count of distinct ids below, this rules out both errors: a missing run lowers
    // one count, and a run under an unknown id makes the total too high.
    EXPECT_EQ(ServerRunCount(), count);
    std::string list;
    // Builds a quoted list such as 'a','b' for the IN clause. An empty outbox would leave the
    // brackets empty, which is not valid SQL, so this is meant for a count above zero.
    for (const std::string& id : ids) list += (list.empty() ? "'" : ",'") + id + "'";
    EXPECT_EQ(AdminQuery("SELECT count(DISTINCT id) FROM vroomtap.runs WHERE id IN (" + list + ")"),
              std::to_string(count));
    EXPECT_EQ(AdminQuery("SELECT count(*) FROM vroomtap.run_keys"), std::to_string(4 * count));
  }

  // Each run then takes a while on the server, so that a fault lands mid-upload.
  static void SlowServer(bool slow) {
    // At 0.03 s a run, 40 runs take at least 1.2 s, while the first 8 can be there after about a
    // quarter of a second. The trigger has to return NEW, or the row would not be inserted. It is
    // dropped before its function, which it depends on.
    AdminQuery(slow ? "CREATE FUNCTION public.slowly() RETURNS trigger LANGUAGE plpgsql AS "
                      "$$ BEGIN PERFORM pg_sleep(0.03); RETURN NEW; END $$; "
                      "CREATE TRIGGER slowly BEFORE INSERT ON vroomtap.runs FOR EACH ROW "
                      "EXECUTE FUNCTION public.slowly()"
                    : "DROP TRIGGER IF EXISTS slowly ON vroomtap.runs; DROP FUNCTION IF EXISTS public.slowly()");
  }

  // Shared by the suite, unlike the two paths below, which SetUp sets afresh for each test.
  static inline std::string classFile_;
  std::string directory_;
  std::string historyDb_;
};

// Looks through the files mapped into this process, which Linux lists in /proc. The leading slash
// ties the match to the start of a file name, and a version suffix after .so still matches.
bool LibpqMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("/libpq.so") != std::string::npos) return true;
  return false;
}

// Linux keeps one directory entry per thread of the process, so counting the entries counts the
// threads.
int ThreadCount() {
  return static_cast<int>(
      std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator()));
}

// A forked child inherits the libraries its parent has loaded. This test therefore has to come
// before those that start an uploader with a class in the parent, or libpq would be mapped from
// the outset.
TEST_F(ClassUpload, WithNoClassNothingIsLoadedOpenedOrStarted) {
  // In a child of its own, so that the other tests' libpq is not mapped in it yet.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Counted before the uploader is asked for, so that a thread it starts would show up as a
    // difference.
    const int threads = ThreadCount();
    const bool nothing = ClassUploader::StartIfSet(historyDb_, "") == nullptr && !LibpqMapped() &&
                         !std::filesystem::exists(historyDb_) && ThreadCount() == threads;
    // And with a class, libpq is there once there is a run to send.
    auto uploader = ClassUploader::StartIfSet(historyDb_, classFile_, QuickRetries());
    uploader->Enqueue(SampleRun(1));
    const bool loadedWhenSet = Eventually([&] { return LibpqMapped(); }, 10s);
    // _exit runs no destructors, so the uploader is shut down by hand first.
    uploader.reset();
    // Leaves without running the parent's exit handlers or test reporting a second time. The
    // result travels in the exit code: 0 when both halves hold, 1 or 2 for the half that failed.
    _exit(nothing ? (loadedWhenSet ? 0 : 2) : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child that crashed has no exit code, so it is caught here before the code is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: something was loaded with no class; 2: libpq never loaded with one";
}

// The outbox may make history.db before the history does, or open it after: each finds
// the other's tables as they left them.
TEST_F(ClassUpload, TheOutboxAndTheHistoryShareHistoryDbInEitherOrder) {
  for (const bool outboxFirst : {true, false}) {
    SCOPED_TRACE(outboxFirst ? "outbox first" : "history first");
    // The second round needs a directory without history.db, or the first round's tables would
    // already be there and the order would not matter.
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    // Optional, so that it can be opened either before or after the history within the same scope.
    // Both stay open while each writes its run.
    std::optional<ClassOutbox> outbox;
    if (outboxFirst) outbox.emplace(historyDb_);
    HistoryStore history;
    const sys_seconds now = SampleRun(1).finishedAt;
    const HistoryStatus opened = history.Open(historyDb_, now);
    ASSERT_TRUE(opened.ok) << opened.detail;
    if (!outboxFirst) outbox.emplace(historyDb_);
    ASSERT_TRUE(outbox->IsOpen()) << outbox->Error();
    ASSERT_TRUE(history.RecordRun(SampleRun(1)).ok);
    ASSERT_TRUE(outbox->Enqueue(SampleRun(1)));
    std::vector<HistoryRun> runs;
    ASSERT_TRUE(history.LoadRunsWithKeys(TimeRange::Everything(), std::nullopt, runs).ok);
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<OutboxRun> waiting = outbox->Waiting(10);
    ASSERT_EQ(waiting.size(), 1u);
    HistoryRun sent = waiting[0].run;
    // The two stores number runs in their own ways, so the id is taken over and the comparison
    // covers the remaining fields.
    sent.id = runs[0].id;
    EXPECT_EQ(sent, runs[0]);
  }
}

TEST_F(ClassUpload, ARunArrivesWithItsFiguresAndTheStatusSaysWhen) {
  ClassUploadOptions options = QuickRetries();
  // Atomic because the callback may run on another thread while the test reads the count. It is
  // declared before the uploader, so it is still alive when the uploader is destroyed.
  std::atomic<int> told{0};
  options.statusChanged = [&told](const ClassUploadStatus&) { ++told; };
  const auto uploader = ClassUploader::StartIfSet(historyDb_, classFile_, options);
  ASSERT_TRUE(uploader->Enqueue(SampleRun(1)));
  ASSERT_TRUE(uploader->Enqueue(SampleRun(2)));
  ASSERT_TRUE(Eventually([&] { return uploader->Status().waiting == 0; })) << uploader->Status().problem;
  const ClassUploadStatus status = uploader->Status();
  // A lower limit only, since the number of status changes depends on timing.
  EXPECT_GE(told.load(), 2);
  EXPECT_TRUE(status.connected);
  EXPECT_EQ(status.problem, "");
  ASSERT_TRUE(status.lastSent.has_value());
  // The distance is taken both ways and may be up to a minute, so a slow machine does not fail the
  // test.
  EXPECT_LE(std::chrono::abs(*status.lastSent -
                             std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now())),
            60s);
  ExpectEachRunOnServerOnce(2);
  // The earliest run is number 1: level 1 + 1 % 3 = 2, points 100.5 + 1 = 101.5, hits 300 + 1 =
  // 301, and an odd number gives the mode game and the outcome escaped.
  EXPECT_EQ(AdminQuery("SELECT to_char(finished_at AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS') || ' ' || "
                       "mode || ' ' || level || ' ' || points || ' ' || speed || ' ' || accuracy || ' ' || "
                       "hits || ' ' || misses || ' ' || duration_ms || ' [' || outcome || ']' "
                       "FROM vroomtap.runs ORDER BY finished_at LIMIT 1"),
            "2026-05-28 20:27:40 game 2 101.5 151.25 97.125 301 1 60000 [escaped]");
  // Level 2 picks out run 1, as run 2 has level 3. The byte \xb1 arrives as the half-width
  // katakana ｱ, and the missing mean shows as a dash, not as 0.
  EXPECT_EQ(
      AdminQuery("SELECT string_agg(key || '=' || k.hits || '/' || k.misses || '/' || coalesce(mean_ms::text, '-'), "
                 "' ' ORDER BY key) FROM vroomtap.run_keys k JOIN vroomtap.runs r ON r.id = k.run_id "
                 "WHERE r.level = 2"),
      "\"=3/1/210.5 ,=2/0/- \\=1/1/99 ｱ=4/0/180");
}

TEST_F(ClassUpload, ARunTheServerRefusesForGoodHoldsUpNoneBehindIt) {
  HistoryRun impossible = SampleRun(1);
  impossible.durationMs = -1;  // the server's check refuses it, however often it is sent
  {
    ClassOutbox outbox(historyDb_);
    // The impossible run goes in first, so the good one can arrive only if the uploader gets past
    // it.
    ASSERT_TRUE(outbox.Enqueue(impossible));
    ASSERT_TRUE(outbox.Enqueue(SampleRun(2)));
  }
  const auto uploader = ClassUploader::StartIfSet(historyDb_, classFile_, QuickRetries());
  // A run refused for good must stop counting as waiting, or this would never reach zero.
  ASSERT_TRUE(Eventually([&] { return uploader->Status().waiting == 0; })) << uploader->Status().problem;
  EXPECT_EQ(ServerRunCount(), 1);
  // Level 3 is 1 + 2 % 3, which shows that the run on the server is number 2.
  EXPECT_EQ(AdminQuery("SELECT level FROM vroomtap.runs"), "3");
  int sent = 0;
  EXPECT_EQ(OutboxIds(historyDb_, &sent).size(), 2u);
  // Both runs stay in the outbox, but only the one that arrived is marked. The refused run is
  // neither waiting nor recorded as sent.
  EXPECT_EQ(sent, 1);
}

// A class file naming the server's CA: runs go over TLS to that server, and to no server
// another CA vouches for.
TEST_F(ClassUpload, WithTheServersCaRunsGoOnlyToTheServerItVouchesFor) {
  if (Env("VROOMTAP_PG_CA").empty()) GTEST_SKIP() << "the test server has no TLS (no openssl)";
  const std::string tool = std::string(VROOMTAP_CLASS_TOOL) + " add-student " + ShellQuoted(Env("VROOMTAP_PG_ADMIN")) +
                           " --class 3B --host 127.0.0.1 --out " + ShellQuoted(directory_) + " --ca ";
  const std::string trusting = RunCommand(tool + ShellQuoted(Env("VROOMTAP_PG_CA")) + " Jiro 2>&1");
  // This student's login is as good as the other's. Only the CA named in the file differs, so a
  // failure can be put down to the certificate.
  const std::string misled = RunCommand(tool + ShellQuoted(Env("VROOMTAP_PG_OTHER_CA")) + " Saburo 2>&1");
  ASSERT_TRUE(std::filesystem::exists(trusting)) << trusting;
  ASSERT_TRUE(std::filesystem::exists(misled)) << misled;

  // Uses a database of its own, so its waiting run cannot be picked up by the second uploader,
  // which works on historyDb_.
  const auto refused = ClassUploader::StartIfSet(directory_ + "/misled.db", misled, QuickRetries());
  ASSERT_TRUE(refused->Enqueue(SampleRun(1)));
  EXPECT_TRUE(Eventually([&] { return !refused->Status().problem.empty(); }));
  EXPECT_THAT(refused->Status().problem, HasSubstr("certificate verify failed"));
  EXPECT_EQ(refused->Status().waiting, 1);

  const auto uploader = ClassUploader::StartIfSet(historyDb_, trusting, QuickRetries());
  ASSERT_TRUE(uploader->Enqueue(SampleRun(2)));
  ASSERT_TRUE(Eventually([&] { return uploader->Status().waiting == 0; })) << uploader->Status().problem;
  EXPECT_EQ(ServerRunCount(), 1);
  // The first uploader still exists and still holds its run, so the one run counted on the server
  // came from the other.
  EXPECT_EQ(refused->Status().waiting, 1);
}

TEST_F(ClassUpload, RunsHandedOverAsTheProgramClosesWaitInHistoryDb) {
  {
    // The class file does not exist, so nothing can be sent, and what is checked is just whether
    // the runs are stored.
    const auto uploader = ClassUploader::StartIfSet(historyDb_, directory_ + "/no such file", QuickRetries());
    // The uploader is destroyed right after the loop, with runs possibly still on their way to the
    // disk. Its shutdown has to write out each run it accepted before the file is read below.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(uploader->Enqueue(SampleRun(i)));
  }
  int sent = 0;
  EXPECT_EQ(OutboxIds(historyDb_, &sent).size(), 200u);
  EXPECT_EQ(sent, 0);
}

TEST_F(ClassUpload, RunsWaitWhileTheServerIsDownAndGoWhenItIsBack) {
  // Stopped before the uploader starts, so even its first connection fails and lastSent must still
  // be empty afterwards.
  Server("stop");
  const auto uploader = ClassUploader::StartIfSet(historyDb_, classFile_, QuickRetries());
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(uploader->Enqueue(SampleRun(i)));
  // Waits for the first failed attempt to be reported; before that, an empty problem would only
  // mean that nothing had been tried.
  EXPECT_TRUE(Eventually([&] { return !uploader->Status().problem.empty(); }));
  std::this_thread::sleep_for(500ms);  // several refused connections
  const ClassUploadStatus offline = uploader->Status();
  EXPECT_EQ(offline.waiting, 5);
  EXPECT_FALSE(offline.connected);
  EXPECT_FALSE(offline.lastSent.has_value());
  EXPECT_THAT(offline.problem, HasSubstr("Connection refused"));
  Server("start");
  // The same uploader has to find the server again by itself, without a restart or a new run to
  // wake it.
  ASSERT_TRUE(Eventually([&] { return uploader->Status().waiting == 0; })) << uploader->Status().problem;
  ExpectEachRunOnServerOnce(5);
}

TEST_F(ClassUpload, AWrongPasswordHoldsTheRunsUntilItIsRight) {
  // The student's files copied to another directory, as to another computer, naming the
  // password file by a relative path; the password file then spoiled.
  const std::filesystem::path original(classFile_);
  // The password file sits beside the class file and shares its stem, so both paths are built from
  // the original name.
  const std::string classFile = directory_ + "/" + original.filename().string();
  const std::string passwordFile = directory_ + "/" + original.stem().string() + ".pgpass";
  std::ifstream originalClassFile(classFile_);
  std::ofstream copiedClassFile(classFile);
  for (std::string line; std::getline(originalClassFile, line);)
    copiedClassFile << (line.starts_with("passfile=") ? "passfile=" + original.stem().string() + ".pgpass" : line)
                    << "\n";
  // Closing writes out what is still buffered, so the uploader finds a complete file.
  copiedClassFile.close();
  std::filesystem::copy_file(original.parent_path() / (original.stem().string() + ".pgpass"), passwordFile);
  // libpq ignores a password file that group or others can read. The mode is set to 0600 here so
  // that a rejected login is due to the password alone.
  std::filesystem::permissions(passwordFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::ifstream in(passwordFile);
  std::stringstream right;
  right << in.rdbuf();
  const std::string good = right.str();
  // Truncating the existing file keeps its mode. The temporary stream is closed at the end of the
  // statement, so the text is on disk when the lambda returns.
  const auto writePassword = [&](const std::string& text) { std::ofstream(passwordFile, std::ios::trunc) << text; };
  // Keeps the line up to its last colon, so host, port, database and user still match and libpq
  // does send the wrong password.
  writePassword(good.substr(0, good.rfind(':') + 1) + "wrong\n");

  const auto uploader = ClassUploader::StartIfSet(historyDb_, classFile, QuickRetries());
  ASSERT_TRUE(uploader->Enqueue(SampleRun(1)));
  ASSERT_TRUE(uploader->Enqueue(SampleRun(2)));
  EXPECT_TRUE(Eventually([&] { return !uploader->Status().problem.empty(); }));
  EXPECT_THAT(uploader->Status().problem, HasSubstr("password authentication failed"));
  EXPECT_EQ(uploader->Status().waiting, 2);
  // The status text is meant to be shown, so the password, the 24 characters after the last colon,
  // must not turn up in it.
  EXPECT_THAT(uploader->Status().problem, ::testing::Not(HasSubstr(good.substr(good.rfind(':') + 1, 24))));
  // The uploader is still running, so it has to read the password file again for a later attempt
  // and not hold on to what it read first.
  writePassword(good);
  ASSERT_TRUE(Eventually([&] { return uploader->Status().waiting == 0; })) << uploader->Status().problem;
  ExpectEachRunOnServerOnce(2);
}

// The server going away mid-upload, two ways: stopped at once and started again, and the
// uploader's own connection cut from the server's side.
TEST_F(ClassUpload, AFaultMidUploadLosesAndDoublesNothing) {
  struct Fault {
    const char* name;
    // Causes the fault and, where the server was stopped, also brings it back, so the uploader can
    // finish afterwards.
    std::function<void()> make;
  } const faults[] = {
      {"server stopped at once",
       [] {
         // The 300 ms pause leaves the server down long enough for the uploader to meet refused
         // connections as well as the broken one.
         Server("kill");
         std::this_thread::sleep_for(300ms);
         Server("start");
       }},
      {"connection cut",
       [] {
         // Picks out sessions by the application name vroomtap. The server keeps running, so the
         // uploader can connect again at once.
         AdminQuery("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = 'vroomtap'");
       }},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    // The outbox of the previous fault holds 40 runs already marked as sent, which would double
    // the count of ids. The server's runs are cleared for the same reason.
    std::filesystem::remove(historyDb_);
    AdminQuery("DELETE FROM vroomtap.runs");
    SlowServer(true);
    Fill(40);
    {
      const auto uploader = ClassUploader::StartIfSet(historyDb_, classFile_, QuickRetries());
      // Waits until the upload is clearly under way, so the fault does not strike before the first
      // run.
      ASSERT_TRUE(Eventually([] { return ServerRunCount() >= 8; }));
      fault.make();
      // With all 40 runs there already, the fault would have hit an idle uploader and the test
      // would show nothing.
      EXPECT_LT(ServerRunCount(), 40);
      ASSERT_TRUE(Eventually([&] { return uploader->Status().waiting == 0; })) << uploader->Status().problem;
    }
    // Comes after the block that owns the uploader, so its connection is gone when the trigger is
    // dropped, which needs a lock on the runs table.
    SlowServer(false);
    ExpectEachRunOnServerOnce(40);
  }
}

TEST_F(ClassUpload, AProgramKilledMidUploadSendsTheRestAtItsNextStart) {
  SlowServer(true);
  Fill(40);
  // The uploader is started in the child, because threads do not survive a fork: a copy of one
  // started here would have no thread left to do its work.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const auto uploader = ClassUploader::StartIfSet(historyDb_, classFile_, QuickRetries());
    // Keeps the child alive until it is killed, so the uploader never gets an orderly shutdown.
    for (;;) pause();
  }
  ASSERT_TRUE(Eventually([] { return ServerRunCount() >= 8; }));
  kill(child, SIGKILL);
  int status = 0;
  // Returns once the child is gone, so history.db is read only after its last writer has ended.
  waitpid(child, &status, 0);
  // Confirms that the signal ended the child and that it did not leave early by itself.
  ASSERT_TRUE(WIFSIGNALED(status));
  int sentBeforeRestart = 0;
  OutboxIds(historyDb_, &sentBeforeRestart);
  const int onServer = ServerRunCount();
  // Some runs must still be unmarked, or the restart below would have nothing to send.
  ASSERT_LT(sentBeforeRestart, 40);
  // What the killed program sent but never heard kept: on the server, not marked here.
  std::printf("killed with %d runs on the server and %d marked sent\n", onServer, sentBeforeRestart);
  SlowServer(false);

  // Has only history.db to go on. A run the server already has is sent again under the same id,
  // and the server keeps it once, so the total still comes to 40.
  const auto uploader = ClassUploader::StartIfSet(historyDb_, classFile_, QuickRetries());
  ASSERT_TRUE(Eventually([&] { return uploader->Status().waiting == 0; })) << uploader->Status().problem;
  ExpectEachRunOnServerOnce(40);
}

}  // namespace
}  // namespace vroomtap
