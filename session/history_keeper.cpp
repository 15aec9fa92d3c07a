// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/history_keeper.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>

#include "core/safe_file.h"
#include "history/pending_runs.h"
#include "platform/clock.h"
#include "platform/modal_runner.h"

namespace vroomtap {

namespace {

// The windows read beside the writer and never wait on it long: in the write-ahead log
// a reader waits only while a new file is being made.
constexpr int kReaderBusyTimeoutMs = 250;
constexpr int kReaderWaitsForOpenMs = 1000;
// A run's write takes a few milliseconds, flushed to the disk; a slow disk, ten times that.
constexpr int kMostWaitForAWrite = 500;

// The writer reads and writes a few pages a run; the check has a small cache of its own.
constexpr int kWriterCacheKiB = 512;

std::vector<HistoryRun> ReadPendingFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParsePendingRuns(text);
}

}  // namespace

HistoryKeeper::HistoryKeeper(const std::string& path, WallClock clock, HistoryKeeperOptions options)
    : path_(path), clock_(clock ? std::move(clock) : WallClock(SystemNow)), options_(options) {
  writer_ = std::thread([this, openedAt = clock_()] { Write(openedAt); });
}

HistoryKeeper::~HistoryKeeper() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  writer_.join();
}

void HistoryKeeper::Keep(HistoryRun run) {
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(run));
    runKeptSinceFailure_ = true;
  }
  wake_.notify_all();
}

void HistoryKeeper::WriteWaitingRuns() {
  std::unique_lock lock(mutex_);
  written_.wait_for(lock, std::chrono::milliseconds(kMostWaitForAWrite),
                    [this] { return (!opening_ && !writing_ && waiting_.empty()) || lastWriteFailed_; });
}

bool HistoryKeeper::WaitForWrites(std::chrono::milliseconds most) {
  std::unique_lock lock(mutex_);
  written_.wait_for(lock, most, [this] {
    return !opening_ && !writing_ && (waiting_.empty() || (lastWriteFailed_ && !runKeptSinceFailure_));
  });
  return !opening_ && !writing_ && waiting_.empty();
}

HistoryStore& HistoryKeeper::store() {
  if (!reader_.IsOpen()) {
    // The writer makes, checks and brings up to date the file first; a window opened in
    // the moments that takes waits for it, a locked file not much longer.
    std::unique_lock lock(mutex_);
    written_.wait_for(lock, std::chrono::milliseconds(kReaderWaitsForOpenMs), [this] { return !opening_; });
  }
  const int generation = fileGeneration_.load();
  if (!reader_.IsOpen() || readerGeneration_ != generation) {
    reader_.Open(path_, clock_(),
                 {.busyTimeoutMs = kReaderBusyTimeoutMs, .checkAtOpen = false, .startAfreshWhenDamaged = false});
    readerGeneration_ = generation;
  }
  return reader_;
}

void HistoryKeeper::Write(std::chrono::sys_seconds openedAt) {
  HistoryStore writer;
  Post(writer.Open(path_, openedAt, {.busyTimeoutMs = options_.busyTimeoutMs, .cacheKiB = kWriterCacheKiB}));

  // Runs an earlier end could not write go first, and go once: a run written before the
  // pending file could be removed is not written again.
  const std::string pendingFile = PendingFileOf(path_);
  std::vector<HistoryRun> pending = ReadPendingFile(pendingFile);
  if (!pending.empty()) {
    const HistoryStatus status = writer.RecordRuns(pending, true);
    Post(status);
    if (status.ok) pending.clear();
  }
  std::error_code ignored;
  std::unique_lock lock(mutex_);
  if (pending.empty()) {
    std::filesystem::remove(pendingFile, ignored);
  } else {
    waiting_.insert(waiting_.begin(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    lastWriteFailed_ = true;
  }
  opening_ = false;
  written_.notify_all();

  auto retryAt = std::chrono::steady_clock::now() + options_.retryEvery;  // after a failed pending write
  const auto due = [this] { return stopping_ || (!waiting_.empty() && (!lastWriteFailed_ || runKeptSinceFailure_)); };
  while (!stopping_) {
    // A new run is as good a chance as the retry: the disk may have room again.
    if (lastWriteFailed_) {
      wake_.wait_until(lock, retryAt, due);
    } else {
      wake_.wait(lock, due);
    }
    if (stopping_) break;
    WriteWaiting(writer, lock);
    retryAt = std::chrono::steady_clock::now() + options_.retryEvery;
  }
  if (!waiting_.empty()) WriteWaiting(writer, lock);  // the last chance in this program
  if (!waiting_.empty()) KeepForNextStart();
}

void HistoryKeeper::WriteWaiting(HistoryStore& writer, std::unique_lock<std::mutex>& lock) {
  std::vector<HistoryRun> runs(waiting_.begin(), waiting_.end());
  const size_t taken = runs.size();
  writing_ = true;
  lock.unlock();
  // One transaction a run, so a run another program cannot read costs only itself;
  // the first failure stops the rest, which wait with it.
  size_t written = 0;
  for (; written < taken; ++written) {
    const HistoryStatus status = writer.RecordRun(runs[written]);
    if (!status.damagedCopy.empty()) fileGeneration_.fetch_add(1);
    Post(status);
    if (!status.ok) break;
  }
  lock.lock();
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(written));
  if (waiting_.empty() && pendingFileWritten_) {
    // What was set aside for the next start is in history.db now.
    std::error_code ignored;
    std::filesystem::remove(PendingFileOf(path_), ignored);
    pendingFileWritten_ = false;
  }
  writing_ = false;
  lastWriteFailed_ = written < taken;
  runKeptSinceFailure_ = false;
  written_.notify_all();
}

void HistoryKeeper::KeepWaitingForNextStart() {
  std::lock_guard lock(mutex_);
  // While the writer opens the file it has yet to take in the pending file of an earlier
  // end; writing it now would have those runs written twice. That is the first seconds.
  if (waiting_.empty() || opening_) return;
  KeepForNextStart();
  pendingFileWritten_ = true;
}

void HistoryKeeper::KeepForNextStart() {
  const std::vector<HistoryRun> runs(waiting_.begin(), waiting_.end());
  const std::string text = FormatPendingRuns(runs);
  const SaveStatus saved = WriteFileReplacing(PendingFileOf(path_), text);
  if (saved.ok()) return;
  // Nowhere left on the disk: the runs go where rank.dat's go when it cannot be saved.
  std::fprintf(stderr, "vroomtap: %zu run(s) not saved to %s nor %s: %s\n", runs.size(), path_.c_str(),
               PendingFileOf(path_).c_str(), SaveReason(saved).c_str());
  std::fputs(text.c_str(), stderr);
}

void HistoryKeeper::Post(const HistoryStatus& status) {
  if (status.message.empty()) return;
  QMetaObject::invokeMethod(
      &postedCalls_, [this, status] { Tell(status); }, Qt::QueuedConnection);
}

void HistoryKeeper::Tell(const HistoryStatus& status) {
  const std::string notice = HistoryNotice(status);
  if (told_ || notice.empty()) return;
  told_ = true;
  QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), QString::fromStdString(notice),
                  QMessageBox::Ok);
  RunModal(box);
}

}  // namespace vroomtap
