#pragma once
// history.db for the program's windows: opened once, when the session first needs it,
// every finished run written once the tick that ended it has returned, and the user
// told once per program run, in a message box, when the history cannot be kept. Play
// never waits on it beyond a write, and rank.dat never depends on it.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <QObject>

#include "history/history_run.h"
#include "history/history_status.h"
#include "history/history_store.h"

namespace vroomtap {

class HistoryKeeper {
 public:
  using WallClock = std::function<std::chrono::sys_seconds()>;

  // Opens path now; what went wrong is told once the event loop runs.
  HistoryKeeper(const std::string& path, WallClock clock);
  ~HistoryKeeper();  // writes the runs still waiting, without a word
  HistoryKeeper(const HistoryKeeper&) = delete;
  HistoryKeeper& operator=(const HistoryKeeper&) = delete;

  // A run that ended by itself, its finishedAt set. It is written once the event loop
  // runs, outside the handler that ended the run.
  void Keep(HistoryRun run);
  void WriteWaitingRuns();

  // Shows HistoryNotice(status) in a message box through the modal runner, unless
  // something has been told already.
  void Tell(const HistoryStatus& status);

  HistoryStore& store() { return store_; }
  // The window's clock, for a run's finishedAt and the windows' periods.
  std::chrono::sys_seconds Now() const { return clock_(); }

 private:
  HistoryStore store_;
  WallClock clock_;
  std::vector<HistoryRun> waiting_;
  bool told_ = false;
  QObject postedCalls_;  // what was posted is dropped with the keeper
};

}  // namespace vroomtap
