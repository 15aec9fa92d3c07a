// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/class_outbox.h"

#include <sqlite3.h>

#include <charconv>
#include <sstream>

#include "class/keep_run_statement.h"
#include "history/history_time.h"

namespace vroomtap {

namespace {

// Keeps finished runs in a SQLite table until each is marked sent or refused. Enqueue inserts a
// row under a fresh id, Waiting rebuilds runs from the rows whose sent_at and refused are both
// NULL, and MarkSent or MarkRefused fills one of those columns, which takes the row out of the
// queue without deleting it. The per-key figures share one text column, written by KeysText and
// parsed by KeysFromText, so the two must change together. The methods that query or write hold
// mutex_ and give an empty, zero or false answer when db_ is null.
constexpr const char* kOutboxTable = R"sql(
CREATE TABLE IF NOT EXISTS class_outbox (
  upload_id TEXT PRIMARY KEY,
  finished_at TEXT NOT NULL,
  mode TEXT NOT NULL,
  level INTEGER NOT NULL,
  points REAL NOT NULL,
  speed REAL NOT NULL,
  accuracy REAL NOT NULL,
  hits INTEGER NOT NULL,
  misses INTEGER NOT NULL,
  duration_ms INTEGER NOT NULL,
  outcome TEXT NOT NULL,
  set_name TEXT NOT NULL,
  keys TEXT NOT NULL,
  sent_at TEXT,
  refused TEXT
);
CREATE INDEX IF NOT EXISTS class_outbox_waiting ON class_outbox (upload_id)
  WHERE sent_at IS NULL AND refused IS NULL;
CREATE INDEX IF NOT EXISTS class_outbox_by_sent_at ON class_outbox (sent_at);
)sql";

// One line a key: its name, hits, misses and mean milliseconds (empty when untimed),
// separated by tabs. Key names hold no tab or line break (those are written "\xHH").
std::string KeysText(const std::vector<KeyFigure>& keys) {
  std::ostringstream text;
  for (const KeyFigure& key : keys) {
    text << KeyName(key.key) << '\t' << key.hits << '\t' << key.misses << '\t';
    if (key.meanMs) {
      char buffer[32];
      // to_chars without a precision gives the shortest text that from_chars reads back as the
      // same value, and it ignores the locale, so no decimal comma can appear.
      text << std::string_view(buffer, std::to_chars(buffer, buffer + sizeof buffer, *key.meanMs).ptr);
    }
    text << '\n';
  }
  return text.str();
}

// Reverses KeysText by moving views along the text. A line with 12, 3 and an empty last field
// gives hits 12, misses 3 and no mean.
std::vector<KeyFigure> KeysFromText(std::string_view text) {
  std::vector<KeyFigure> keys;
  while (!text.empty()) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // min covers a last line without a line break: with 2 characters left, line.size() + 1 is 3,
    // and removing more than the view holds is undefined.
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    std::string_view fields[4];
    std::string_view rest = line;
    for (std::string_view& field : fields) {
      field = rest.substr(0, rest.find('\t'));
      // Same guard for the last field of a line; fields that a short line lacks come out empty.
      rest.remove_prefix(std::min(rest.size(), field.size() + 1));
    }
    const std::optional<char> key = KeyFromName(fields[0]);
    // An unknown key name drops this line only; the other keys are still read.
    if (!key) continue;
    KeyFigure figure;
    figure.key = *key;
    std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), figure.hits);
    std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), figure.misses);
    double mean = 0;
    // An empty or unreadable mean leaves meanMs unset, so an untimed key is not mistaken for one
    // timed at 0 ms.
    if (!fields[3].empty() &&
        std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), mean).ec == std::errc())
      figure.meanMs = mean;
    keys.push_back(figure);
  }
  return keys;
}

// Owns one prepared statement, finalized on destruction. Parameters count from 1 but result
// columns from 0. A failed prepare leaves statement_ null and Step() then returns SQLITE_ERROR, so
// callers need to check Step() alone.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Text(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes: Enqueue binds temporaries that are gone before
    // Step() runs.
    sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Int(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  Statement& Double(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
    return *this;
  }
  int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
  std::string ColumnText(int column) const {
    // The text is fetched before its size, because sqlite3_column_bytes then counts the bytes of
    // that UTF-8 form. NULL becomes an empty string.
    const auto* text = sqlite3_column_text(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column))
                : std::string();
  }
  std::int64_t ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }
  double ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

ClassOutbox::ClassOutbox(const std::string& historyDbPath) {
  if (sqlite3_open_v2(historyDbPath.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // A failed open can still hand back a handle, which holds the message and has to be closed;
    // the text is copied to error_ first.
    error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_extended_result_codes(db_, 1);
  // The history keeper writes the same file: wait for it rather than fail.
  sqlite3_busy_timeout(db_, 5000);
  // WAL lets other connections read while one writes, and FULL syncs at each commit so that a
  // stored run survives a power cut. The busy timeout is set earlier so that these statements wait
  // for a lock too.
  if (!Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL") || !Execute(kOutboxTable)) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

ClassOutbox::~ClassOutbox() { sqlite3_close(db_); }

std::string ClassOutbox::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

// Takes no lock, as the constructor, its caller, runs before the object can be shared. SQLite
// allocates the message, so it is freed here after being copied.
bool ClassOutbox::Execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error_ = message ? message : sqlite3_errmsg(db_);
  sqlite3_free(message);
  return false;
}

bool ClassOutbox::Enqueue(const HistoryRun& run) {
  const std::string uploadId = RandomUuid();
  std::lock_guard lock(mutex_);
  if (!db_ || uploadId.empty()) return false;
  Statement insert(db_,
                   "INSERT INTO class_outbox (upload_id, finished_at, mode, level, points, speed, "
                   "accuracy, hits, misses, duration_ms, outcome, set_name, keys) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
  insert.Text(1, uploadId)
      .Text(2, FormatUtcTimestamp(run.finishedAt))
      .Text(3, RunModeName(run.mode))
      .Int(4, run.level)
      .Double(5, run.points)
      .Double(6, run.speed)
      .Double(7, run.accuracy)
      .Int(8, run.hits)
      .Int(9, run.misses)
      .Int(10, run.durationMs)
      .Text(11, run.outcome)
      .Text(12, run.setName)
      .Text(13, KeysText(run.keys));
  // An INSERT yields no rows, so success is SQLITE_DONE. With no transaction open, the row is
  // committed by then.
  if (insert.Step() == SQLITE_DONE) return true;
  error_ = sqlite3_errmsg(db_);
  return false;
}

// Reading does not reserve anything: the same runs come back until they are marked. The order is
// by rowid, which follows insertion, since the random upload ids say nothing about age.
std::vector<OutboxRun> ClassOutbox::Waiting(int limit) {
  std::lock_guard lock(mutex_);
  std::vector<OutboxRun> runs;
  if (!db_) return runs;
  Statement select(db_,
                   "SELECT upload_id, finished_at, mode, level, points, speed, accuracy, hits, "
                   "misses, duration_ms, outcome, set_name, keys FROM class_outbox "
                   "WHERE sent_at IS NULL AND refused IS NULL ORDER BY rowid LIMIT ?1");
  select.Int(1, limit);
  while (select.Step() == SQLITE_ROW) {
    OutboxRun waiting{.uploadId = select.ColumnText(0), .run = {}};
    HistoryRun& run = waiting.run;
    // An unreadable time becomes the epoch and an unknown mode becomes Practice, so one odd row
    // does not stop the rest from being returned.
    run.finishedAt = ParseUtcTimestamp(select.ColumnText(1)).value_or(std::chrono::sys_seconds{});
    run.mode = RunModeFromName(select.ColumnText(2)).value_or(RunMode::Practice);
    run.level = static_cast<int>(select.ColumnInt(3));
    run.points = select.ColumnDouble(4);
    run.speed = select.ColumnDouble(5);
    run.accuracy = select.ColumnDouble(6);
    run.hits = static_cast<int>(select.ColumnInt(7));
    run.misses = static_cast<int>(select.ColumnInt(8));
    run.durationMs = select.ColumnInt(9);
    run.outcome = select.ColumnText(10);
    run.setName = select.ColumnText(11);
    run.keys = KeysFromText(select.ColumnText(12));
    runs.push_back(std::move(waiting));
  }
  return runs;
}

// True means the statement ran, which is also the case when no row has this id.
bool ClassOutbox::MarkSent(const std::string& uploadId, std::chrono::sys_seconds at) {
  std::lock_guard lock(mutex_);
  if (!db_) return false;
  Statement update(db_, "UPDATE class_outbox SET sent_at = ?2 WHERE upload_id = ?1");
  return update.Text(1, uploadId).Text(2, FormatUtcTimestamp(at)).Step() == SQLITE_DONE;
}

bool ClassOutbox::MarkRefused(const std::string& uploadId, const std::string& reason) {
  std::lock_guard lock(mutex_);
  if (!db_) return false;
  Statement update(db_, "UPDATE class_outbox SET refused = ?2 WHERE upload_id = ?1");
  return update.Text(1, uploadId).Text(2, reason).Step() == SQLITE_DONE;
}

// The condition has to stay the same as in Waiting(), and it matches the partial index
// class_outbox_waiting.
int ClassOutbox::WaitingCount() {
  std::lock_guard lock(mutex_);
  if (!db_) return 0;
  Statement count(db_, "SELECT count(*) FROM class_outbox WHERE sent_at IS NULL AND refused IS NULL");
  return count.Step() == SQLITE_ROW ? static_cast<int>(count.ColumnInt(0)) : 0;
}

std::optional<std::chrono::sys_seconds> ClassOutbox::LastSent() {
  std::lock_guard lock(mutex_);
  if (!db_) return std::nullopt;
  // max() compares the stored text, so this relies on FormatUtcTimestamp giving text that sorts in
  // time order. With nothing sent it still returns one row, holding NULL, which ColumnText turns
  // into an empty string.
  Statement last(db_, "SELECT max(sent_at) FROM class_outbox");
  if (last.Step() != SQLITE_ROW) return std::nullopt;
  return ParseUtcTimestamp(last.ColumnText(0));
}

}  // namespace vroomtap
