// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// history.db for the program's windows. A writer thread of its own opens and checks the
// file and writes every finished run, so the windows' thread never waits on the disk,
// on the check or on another copy of the program holding the file. A run that cannot be
// written now (a full disk, the file locked) is kept and written at the next chance: the
// next run, a retry a few seconds later, or the next start, through a pending file
// beside history.db that the program's end leaves. The user is told once per program
// run, in a message box, when the history cannot be kept. rank.dat never depends on it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QObject>

#include "history/history_run.h"
#include "history/history_status.h"
#include "history/history_store.h"

namespace vroomtap {

struct HistoryKeeperOptions {
  // The writer's wait for another copy holding the file; the windows never wait on it.
  int busyTimeoutMs = 2000;
  // After a failed write, how long the runs wait for another try when no new run comes.
  std::chrono::milliseconds retryEvery{5000};
};

class HistoryKeeper {
 public:
  using WallClock = std::function<std::chrono::sys_seconds()>;

  // Starts the writer, which opens path; what went wrong is told once the event loop runs.
  HistoryKeeper(const std::string& path, WallClock clock, HistoryKeeperOptions options = {});
  // Stops the writer once it has tried the runs still waiting once more (at most about
  // the busy timeout); what it could not write goes to the pending file, or, when that
  // cannot be written either, to stderr.
  ~HistoryKeeper();
  HistoryKeeper(const HistoryKeeper&) = delete;
  HistoryKeeper& operator=(const HistoryKeeper&) = delete;

  // A run that ended by itself, its finishedAt set. Returns at once; the writer writes it.
  void Keep(HistoryRun run);
  // Gives the writer a moment (500 ms at most) to write what was kept, so a run is in
  // history.db before the window goes on (its notice, a history window); no wait at all
  // while writes fail (the file locked, the disk full): the runs then wait for a later
  // chance.
  void WriteWaitingRuns();
  // Waits up to most for the writer to open the file and go through what was kept,
  // trying again what failed before when a run has been kept since. True when nothing
  // kept is still waiting.
  bool WaitForWrites(std::chrono::milliseconds most);
  // Writes what is still waiting to the pending file now, so that a program killed from
  // here on (its result notice up, the display gone) still hands those runs to the next
  // start. Nothing when nothing waits, or while the writer still opens the file. The
  // writer goes on trying them meanwhile, and removes the file once it has written them.
  void KeepWaitingForNextStart();

  // Shows HistoryNotice(status) in a message box through the modal runner, unless
  // something has been told already.
  void Tell(const HistoryStatus& status);

  // For the windows' reading, on the windows' thread: a connection of its own, opened
  // when first asked for, that leaves the check and a damaged file to the writer.
  HistoryStore& store();
  // The window's clock, for a run's finishedAt and the windows' periods.
  std::chrono::sys_seconds Now() const { return clock_(); }

  // Where the runs the program could not write at its end wait for the next start.
  static std::string PendingFileOf(const std::string& path) { return path + ".pending"; }

 private:
  void Write(std::chrono::sys_seconds openedAt);
  void WriteWaiting(HistoryStore& writer, std::unique_lock<std::mutex>& lock);
  void KeepForNextStart();
  void Post(const HistoryStatus& status);

  std::string path_;
  WallClock clock_;
  HistoryKeeperOptions options_;
  HistoryStore reader_;
  int readerGeneration_ = -1;
  std::atomic<int> fileGeneration_{0};  // one up each time the writer starts a new file

  std::mutex mutex_;
  std::condition_variable wake_;     // runs kept, or the end
  std::condition_variable written_;  // the writer went through what was waiting
  std::deque<HistoryRun> waiting_;   // oldest first, not yet in history.db
  bool opening_ = true;              // the writer has not opened the file yet
  bool writing_ = false;             // the writer holds runs taken from waiting_
  bool lastWriteFailed_ = false;
  bool runKeptSinceFailure_ = false;
  bool stopping_ = false;
  bool pendingFileWritten_ = false;  // by KeepWaitingForNextStart, for runs still waiting

  bool told_ = false;
  QObject postedCalls_;  // what was posted is dropped with the keeper
  std::thread writer_;   // last: started once everything it uses is made
};

}  // namespace vroomtap
