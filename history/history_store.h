// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// history.db: every finished run with its key figures, kept for good in SQLite. Two
// copies of the program may write at once (WAL and a busy timeout); one run is one
// transaction, so a crash loses at most the run being written; a damaged file is moved
// aside and a new one started. No operation throws: each returns a HistoryStatus.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/history_figures.h"
#include "history/history_run.h"
#include "history/history_status.h"
#include "history/history_time.h"

namespace vroomtap {

inline constexpr const char* kHistoryFile = "history.db";

struct HistoryOptions {
  // How long a write waits for another copy of the program to finish its own. A run's
  // write takes a few milliseconds.
  int busyTimeoutMs = 2000;
  // The file's integrity check at open; it reads every page, so it takes time that grows
  // with the history (about 280 ms at 100,000 runs), always through a small cache.
  bool checkAtOpen = true;
  // A file found damaged is moved aside and a new one started; without this the store
  // only says it is damaged, for a second connection that leaves that to the first.
  bool startAfreshWhenDamaged = true;
  // SQLite's page cache for this connection, which it keeps as long as it is open.
  int cacheKiB = 2048;
};

class HistoryStore {
 public:
  HistoryStore();
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  // Opens or creates path, migrating an older layout, waiting up to the busy timeout for
  // another copy opening or writing it. A damaged file is moved to
  // "<path>.damaged-<now as YYYYMMDD-HHMMSS UTC>" and a new one started: the status is
  // then ok, with cause Damaged and the copy's name. A file of a newer program is left
  // alone and not opened.
  HistoryStatus Open(const std::string& path, sys_seconds now, const HistoryOptions& options = {});
  bool IsOpen() const;

  // One run, or several, in one transaction. A store whose Open failed tries again
  // first; a file found damaged on the way is moved aside (named by the last run's
  // finishedAt) and the runs written to the new one.
  // skipKept: a run the file holds already (the same finish, mode and figures) is not
  // written twice, for runs that may have been written before the program last ended.
  HistoryStatus RecordRun(const HistoryRun& run);
  HistoryStatus RecordRuns(std::span<const HistoryRun> runs, bool skipKept = false);

  // Runs finished within range, of one mode or of all, oldest first, without their keys.
  HistoryStatus LoadRuns(const TimeRange& range, std::optional<RunMode> mode, std::vector<HistoryRun>& runs);
  // The same with every run's key figures, for the export.
  HistoryStatus LoadRunsWithKeys(const TimeRange& range, std::optional<RunMode> mode, std::vector<HistoryRun>& runs);
  // The key figures of those runs summed per key, in byte order.
  HistoryStatus LoadKeyTotals(const TimeRange& range, std::optional<RunMode> mode, std::vector<KeyTotal>& totals);
  // The best run with a chase trace of a mode and level at this length typed with this
  // input method (kana and romaji keys are not raced against each other), as the personal
  // bests have it (the fastest, the earlier of two as fast), with its id, finish, speed
  // and trace; none when there is none.
  HistoryStatus LoadFastestChase(RunMode mode, int level, int distancePercent, int timePercent, InputMethod method,
                                 std::optional<HistoryRun>& run);

 private:
  struct Connection;
  struct Failure;
  struct KeySum;

  HistoryStatus OpenOrStartAfresh(HistoryOperation operation, sys_seconds now);
  HistoryStatus StartAfresh(HistoryOperation operation, sys_seconds now, const std::string& damage);
  Failure TryConnect();  // Connect, closing again on failure
  Failure Connect();
  Failure WriteRuns(std::span<const HistoryRun> runs, bool skipKept);
  Failure IsKept(const HistoryRun& run, bool& kept);
  Failure ReadRuns(const TimeRange& range, std::optional<RunMode> mode, std::vector<HistoryRun>& runs);
  Failure ReadKeys(const TimeRange& range, std::optional<RunMode> mode, std::vector<HistoryRun>& runs);
  Failure ReadFastestChase(RunMode mode, int level, int distancePercent, int timePercent, InputMethod method,
                           std::optional<HistoryRun>& run);
  Failure ReadKeyTotals(const TimeRange& range, std::optional<RunMode> mode, std::vector<KeyTotal>& totals);
  // Into the sums of each key byte: the key rows of the runs finished from..to, and the
  // monthly sums of the months after firstMonth and before lastMonth.
  Failure SumKeyRows(const std::string& from, const std::string& to, std::optional<RunMode> mode,
                     std::array<KeySum, 256>& sums);
  Failure SumKeyMonths(const std::string& firstMonth, const std::string& lastMonth, std::optional<RunMode> mode,
                       std::array<KeySum, 256>& sums);
  HistoryStatus Loaded(const Failure& failure);

  std::string path_;
  HistoryOptions options_;
  std::unique_ptr<Connection> connection_;
  HistoryCause openFailure_ = HistoryCause::CannotOpen;
};

}  // namespace vroomtap
