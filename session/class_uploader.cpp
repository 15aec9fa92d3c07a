// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/class_uploader.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <array>

#include "class/class_connection_file.h"
#include "class/keep_run_statement.h"
#include "session/pq_library.h"

namespace vroomtap {

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// A run the server refused for its own figures (a check, a value out of range) will be
// refused again however often it is sent.
bool RefusedForGood(const char* sqlstate) {
  // The first two characters of an SQLSTATE are its class: 23514, a failed check, and 22003, a
  // number out of range, are final, while 42501, a missing privilege, is tried again later.
  const std::string_view state = sqlstate ? sqlstate : "";
  return state.starts_with("22") || state.starts_with("23");
}

}  // namespace

// One libpq connection, used without blocking: every wait is a short poll that gives up
// when the uploader stops or the answer is overdue.
class ClassUploader::Connection {
 public:
  // Kept and Refused settle a run and leave the connection usable; Cut leaves the run waiting and
  // the connection closed.
  enum class Sent { Kept, Refused, Cut };

  explicit Connection(const ClassUploader& owner) : owner_(owner) {}
  ~Connection() { Close(); }

  bool IsOpen() const { return connection_ != nullptr; }
  void Close() {
    if (connection_) pq_->finish(connection_);
    connection_ = nullptr;
  }

  // Connects step by step through connectPoll, so that stopping or the deadline can end it. On
  // false, problem has been passed to whatever failed and no connection is left open. The
  // connection file is read again each time, so a changed file counts at the next try.
  bool Open(std::string& problem) {
    if (!pq_ && !(pq_ = PqLibrary::Load(problem))) return false;
    std::optional<ClassConnection> settings = ReadClassConnectionFile(owner_.classFilePath_, problem);
    if (!settings) return false;
    const std::string conninfo = ConnectionString(*settings) + " application_name=vroomtap";
    connection_ = pq_->connectStart(conninfo.c_str());
    if (!connection_) {
      problem = "out of memory";
      return false;
    }
    const SteadyTime deadline = std::chrono::steady_clock::now() + owner_.options_.answerTimeout;
    // libpq asks for the first wait to be for writing, before connectPoll has been called at all.
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (pq_->status(connection_) != CONNECTION_BAD && state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED) {
      if (!Wait(state == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline)) {
        problem = "the server does not answer";
        Close();
        return false;
      }
      state = pq_->connectPoll(connection_);
    }
    // A connection that was bad from the start skips the loop with state still at WRITING and ends
    // up here too. Nonblocking mode keeps sendQueryParams and flush from stalling on a full
    // socket.
    if (state != PGRES_POLLING_OK || pq_->setNonblocking(connection_, 1) != 0) {
      problem = Trimmed(pq_->errorMessage(connection_));
      Close();
      return false;
    }
    return true;
  }

  // Sends one run and reads its answer to the end; one deadline covers both. The connection must
  // be open.
  Sent Send(const OutboxRun& waiting, std::string& problem) {
    const auto parameters = KeepRunParameters(waiting.uploadId, waiting.run);
    // Has to live until sendQueryParams returns, since values only points into these strings.
    std::array<const char*, kKeepRunParameterCount> values;
    std::transform(parameters.begin(), parameters.end(), values.begin(),
                   [](const std::string& parameter) { return parameter.c_str(); });
    const SteadyTime deadline = std::chrono::steady_clock::now() + owner_.options_.answerTimeout;
    if (!pq_->sendQueryParams(connection_, kKeepRunStatement, kKeepRunParameterCount, nullptr, values.data(), nullptr,
                              nullptr, 0))
      return Cut(problem);
    int flushed;
    // flush returns 1 while data is left, 0 when all is out and -1 on error. Input is read
    // meanwhile too, because a server blocked on its own output might stop reading ours.
    while ((flushed = pq_->flush(connection_)) == 1)
      if (!Wait(POLLOUT | POLLIN, deadline) || !pq_->consumeInput(connection_)) return Cut(problem);
    if (flushed != 0) return Cut(problem);

    // Stays Cut if no result arrives at all, so an unanswered run is never taken as kept.
    Sent sent = Sent::Cut;
    for (;;) {
      while (pq_->isBusy(connection_))
        if (!Wait(POLLIN, deadline) || !pq_->consumeInput(connection_)) return Cut(problem);
      PGresult* result = pq_->getResult(connection_);
      // Null marks the end of the answer; libpq accepts no further command on the connection
      // before that.
      if (!result) break;
      if (pq_->resultStatus(result) == PGRES_TUPLES_OK && pq_->ntuples(result) == 1) {
        sent = Sent::Kept;  // 't' new, 'f' there already: on the server either way
      } else {
        problem = Trimmed(pq_->resultErrorMessage(result));
        sent = RefusedForGood(pq_->resultErrorField(result, PG_DIAG_SQLSTATE)) ? Sent::Refused : Sent::Cut;
      }
      pq_->clear(result);
    }
    // Also reached for a server error that may pass: the next try then begins with a fresh
    // connection.
    if (sent == Sent::Cut) Close();
    return sent;
  }

 private:
  Sent Cut(std::string& problem) {
    // The message belongs to the connection, so it is read before Close().
    problem = connection_ && pq_->status(connection_) == CONNECTION_BAD ? Trimmed(pq_->errorMessage(connection_))
                                                                        : "the connection was cut";
    if (problem.empty()) problem = "the connection was cut";
    Close();
    return Sent::Cut;
  }

  // Waits until the socket is ready; false means stopping, deadline passed or socket failure, and
  // callers treat them alike. Being ready may also mean an error on the socket, which the next
  // libpq call reports.
  bool Wait(short events, SteadyTime deadline) const {
    while (!owner_.Stopping()) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      // The socket is asked for each time because libpq may change it while connecting.
      pollfd descriptor{.fd = pq_->socket(connection_), .events = events, .revents = 0};
      if (descriptor.fd < 0) return false;
      // Slices of at most 100 ms let a stop be noticed soon even with the full answerTimeout left.
      // An interrupted poll just goes round again.
      const int ready = ::poll(&descriptor, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
      if (ready > 0) return true;
      if (ready < 0 && errno != EINTR) return false;
    }
    return false;
  }

  // Valid throughout, as the Connection lives on the stack of Run(), whose thread the uploader
  // joins before it is destroyed.
  const ClassUploader& owner_;
  const PqLibrary* pq_ = nullptr;
  PGconn* connection_ = nullptr;
};

std::unique_ptr<ClassUploader> ClassUploader::StartIfSet(const std::string& historyDbPath,
                                                         const std::string& classFilePath, ClassUploadOptions options) {
  if (classFilePath.empty()) return nullptr;
  return std::make_unique<ClassUploader>(historyDbPath, classFilePath, std::move(options));
}

ClassUploader::ClassUploader(const std::string& historyDbPath, const std::string& classFilePath,
                             ClassUploadOptions options)
    : classFilePath_(classFilePath), options_(std::move(options)), outbox_(historyDbPath) {
  if (!outbox_.IsOpen()) problem_ = outbox_.Error();
  // Started last, when the other members are ready; that is also why problem_ could be set without
  // the lock. If the outbox did not open, the thread finds nothing waiting and never connects.
  thread_ = std::thread([this] { Run(); });
}

ClassUploader::~ClassUploader() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that the thread cannot miss it between testing its wait condition and
    // falling asleep.
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

// True means handed over, not yet stored.
bool ClassUploader::Enqueue(const HistoryRun& run) {
  if (!outbox_.IsOpen()) return false;
  {
    std::lock_guard lock(mutex_);
    handedOver_.push_back(run);
    poked_ = true;
  }
  wake_.notify_all();
  return true;
}

void ClassUploader::StoreHandedOverRuns() {
  std::unique_lock storing(storing_);
  std::vector<HistoryRun> runs;
  {
    std::lock_guard lock(mutex_);
    // Swapping keeps mutex_ held only for a moment, so Enqueue() is not kept waiting while SQLite
    // writes.
    runs.swap(handedOver_);
  }
  if (runs.empty()) return;
  std::size_t stored = 0;
  while (stored < runs.size() && outbox_.Enqueue(runs[stored])) ++stored;
  if (stored < runs.size()) {
    std::lock_guard lock(mutex_);
    // What failed goes back in front of runs handed over meanwhile, keeping the order: if the
    // second of three fails, stored is 1 and the last two return.
    handedOver_.insert(handedOver_.begin(), runs.begin() + static_cast<long>(stored), runs.end());
    problem_ = outbox_.Error();
  }
  // TellStatus() calls Status(), which takes storing_ itself; holding it here would deadlock.
  storing.unlock();
  TellStatus();
}

ClassUploadStatus ClassUploader::Status() const {
  ClassUploadStatus status;
  // storing_ comes before mutex_, the same order as in StoreHandedOverRuns(); reversing one of
  // them could deadlock.
  std::lock_guard storing(storing_);
  status.waiting = outbox_.WaitingCount();
  status.lastSent = outbox_.LastSent();
  std::lock_guard lock(mutex_);
  status.waiting += static_cast<int>(handedOver_.size());
  status.connected = connected_;
  status.problem = problem_;
  return status;
}

bool ClassUploader::Stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

void ClassUploader::SetProblem(const std::string& problem, bool connected) {
  {
    std::lock_guard lock(mutex_);
    problem_ = problem;
    connected_ = connected;
  }
  // Called with mutex_ released, since Status() locks it again. The callback too runs without
  // these locks.
  TellStatus();
}

void ClassUploader::TellStatus() const {
  if (options_.statusChanged) options_.statusChanged(Status());
}

void ClassUploader::Run() {
  Connection connection(*this);
  std::chrono::milliseconds retry = options_.firstRetry;
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // Cleared before the work, under the lock: a run handed over during the round sets it again,
    // and the wait below then returns at once.
    poked_ = false;
    lock.unlock();
    StoreHandedOverRuns();
    const Round round = SendWaiting(connection);
    lock.lock();
    if (round == Round::Failed) {
      // A new run cuts the wait short: it goes into the outbox at once, and may find the
      // server back.
      wake_.wait_for(lock, retry, [this] { return stopping_ || poked_; });
      // With the default options the waits go 1, 2, 4, 8, 16, 32 and then 60 seconds; a round that
      // succeeds starts again from 1.
      retry = std::min(retry * 2, options_.longestRetry);
    } else {
      retry = options_.firstRetry;
      // No timeout here: with the outbox emptied, only a new run or the stop gives the thread
      // work.
      wake_.wait(lock, [this] { return stopping_ || poked_; });
    }
  }
  lock.unlock();
  // What was handed over at the last moment waits in history.db for the next start.
  StoreHandedOverRuns();
}

// Takes batches of up to 100 until none wait. Each settled run leaves the Waiting() query, so the
// next batch holds others. Done also covers stopping; Failed asks Run() to wait and retry.
ClassUploader::Round ClassUploader::SendWaiting(Connection& connection) {
  const auto now = [this] {
    return options_.clock ? options_.clock()
                          : std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
  };
  while (!Stopping()) {
    const std::vector<OutboxRun> batch = outbox_.Waiting(100);
    if (batch.empty()) return Round::Done;
    std::string problem;
    if (!connection.IsOpen() && !connection.Open(problem)) {
      SetProblem(problem, false);
      return Round::Failed;
    }
    for (const OutboxRun& waiting : batch) {
      if (Stopping()) return Round::Done;
      switch (connection.Send(waiting, problem)) {
        case Connection::Sent::Kept:
          // If the program ends just before this, the run goes again under the same id, and the
          // server's 'f' answer counts as Kept.
          outbox_.MarkSent(waiting.uploadId, now());
          SetProblem({}, true);
          break;
        case Connection::Sent::Refused:
          outbox_.MarkRefused(waiting.uploadId, problem);
          SetProblem(problem, true);
          break;
        // The rest of the batch is left unmarked and is read again in the next round.
        case Connection::Sent::Cut: SetProblem(problem, false); return Round::Failed;
      }
    }
  }
  return Round::Done;
}

}  // namespace vroomtap
