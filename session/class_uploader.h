// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sends the class outbox to the class server on a thread of its own, never the windows'
// thread. Offline, the server stopped, the password wrong or the connection cut: the runs
// stay in the outbox and go at the next try, which comes sooner after a new run and at
// growing intervals otherwise. A program with no class set makes none of this: no
// outbox connection, no libpq, no thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "history/history_run.h"
#include "session/class_outbox.h"

namespace vroomtap {

struct ClassUploadStatus {
  int waiting = 0;                                   // runs not on the server yet
  std::optional<std::chrono::sys_seconds> lastSent;  // when the last run went
  bool connected = false;
  std::string problem;  // why the last try failed; empty when it did not
};

struct ClassUploadOptions {
  std::chrono::milliseconds firstRetry{1000};
  std::chrono::milliseconds longestRetry{60000};
  // An upload or a connection that gets no answer for this long counts as cut.
  std::chrono::milliseconds answerTimeout{30000};
  std::function<std::chrono::sys_seconds()> clock;  // the system clock when empty
  // Called on the uploader's thread with the status whenever it may have changed: a run
  // taken into the outbox, one sent, a try failed.
  std::function<void(const ClassUploadStatus&)> statusChanged;
};

class ClassUploader {
 public:
  // Null when classFilePath is empty: then nothing at all is opened, loaded or started.
  // Otherwise the outbox in historyDbPath is opened and the thread sends what waits in it.
  static std::unique_ptr<ClassUploader> StartIfSet(const std::string& historyDbPath, const std::string& classFilePath,
                                                   ClassUploadOptions options = {});
  ClassUploader(const std::string& historyDbPath, const std::string& classFilePath, ClassUploadOptions options);
  // Stops the thread within a fraction of a second, an upload in flight abandoned; what
  // has not gone waits in history.db for the next start.
  ~ClassUploader();
  ClassUploader(const ClassUploader&) = delete;
  ClassUploader& operator=(const ClassUploader&) = delete;

  // A finished run, already kept in the history: handed to the thread, which puts it in
  // the outbox first and then sends it. Never waits on history.db or the network. False
  // when history.db could not be opened for the outbox.
  bool Enqueue(const HistoryRun& run);

  ClassUploadStatus Status() const;

 private:
  class Connection;
  enum class Round { Done, Failed };

  void Run();
  // Puts the runs handed over into the outbox; those it cannot write stay handed over.
  void StoreHandedOverRuns();
  Round SendWaiting(Connection& connection);
  void SetProblem(const std::string& problem, bool connected);
  void TellStatus() const;
  bool Stopping() const;

  const std::string classFilePath_;
  const ClassUploadOptions options_;
  mutable ClassOutbox outbox_;

  // Held while runs go from handedOver_ into the outbox, so that Status() never sees them
  // in neither place. Enqueue() does not take it: it never waits on history.db.
  mutable std::mutex storing_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool poked_ = false;
  std::vector<HistoryRun> handedOver_;  // not in the outbox yet
  bool connected_ = false;
  std::string problem_;
  std::thread thread_;
};

}  // namespace vroomtap
