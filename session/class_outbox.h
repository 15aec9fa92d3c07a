// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runs waiting to go to the class server: a table of their own, class_outbox, in
// history.db, on a connection of their own. A run is put in when it is kept, goes out with
// an id made here once (so that sending it again after a cut keeps it once on the server),
// and stays, marked with the time it went, so that a program killed anywhere in between
// finds at its next start exactly what has not gone yet. Safe to call from any thread.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "history/history_run.h"

struct sqlite3;

namespace vroomtap {

struct OutboxRun {
  std::string uploadId;
  HistoryRun run;
};

class ClassOutbox {
 public:
  // Opens (creating when missing) history.db and the table in it; Error() says why not.
  explicit ClassOutbox(const std::string& historyDbPath);
  ~ClassOutbox();
  ClassOutbox(const ClassOutbox&) = delete;
  ClassOutbox& operator=(const ClassOutbox&) = delete;

  bool IsOpen() const { return db_ != nullptr; }
  std::string Error() const;

  // Puts a finished run in, with a new id; false when history.db cannot be written.
  bool Enqueue(const HistoryRun& run);

  // The oldest runs not gone yet, at most limit of them.
  std::vector<OutboxRun> Waiting(int limit);
  bool MarkSent(const std::string& uploadId, std::chrono::sys_seconds at);
  // A run the server will never take (its figures refused by a check): set aside with the
  // reason, so that it holds up none of the runs behind it.
  bool MarkRefused(const std::string& uploadId, const std::string& reason);

  int WaitingCount();
  std::optional<std::chrono::sys_seconds> LastSent();

 private:
  bool Execute(const char* sql);

  mutable std::mutex mutex_;
  sqlite3* db_ = nullptr;
  std::string error_;
};

}  // namespace vroomtap
