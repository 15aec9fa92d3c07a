// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/sqlite_database.h"

#include <sqlite3.h>

namespace vroomtap {

// Wraps one SQLite connection, its prepared statements and a transaction guard. The single-value
// queries go through QueryRow, which prepares a statement of its own, steps it once and copies the
// value out before that statement is finalized. A longer-lived statement runs in the order
// prepare, bind, step, read columns, and needs a reset before it is bound again. Statements and
// transactions borrow the connection: a transaction keeps a reference to it, so the database
// object must outlive the guard.
int SqliteDatabase::Open(const std::string& path, int busyTimeoutMs) {
  Close();
  const int rc = sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a handle even when opening fails, so IsOpen() can be true after an
  // error; the handle then still carries the error message and still has to be closed.
  if (handle_ != nullptr) {
    sqlite3_extended_result_codes(handle_, 1);
    sqlite3_busy_timeout(handle_, busyTimeoutMs);
  }
  return rc;
}

void SqliteDatabase::Close() {
  // close_v2 waits for statements still prepared elsewhere instead of failing.
  if (handle_ != nullptr) sqlite3_close_v2(handle_);
  handle_ = nullptr;
}

void SqliteDatabase::CloseLeavingFilesAlone() {
  // Both settings act on the live handle, so they must come before Close() gives it up.
  if (handle_ != nullptr) {
    sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    int keep = 1;
    sqlite3_file_control(handle_, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
  }
  Close();
}

int SqliteDatabase::Execute(const char* sql) { return sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr); }

namespace {

// Runs sql, which must yield a row, and hands the row to read; no row is an error.
template <typename Read>
int QueryRow(SqliteDatabase& database, const char* sql, Read read) {
  SqliteStatement statement;
  int rc = statement.Prepare(database, sql);
  if (rc != SQLITE_OK) return rc;
  rc = statement.Step();
  // A first step that ends in SQLITE_DONE found no row and leaves the caller's value untouched, so
  // it must not look like success.
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
  // read has to copy what it keeps: text points into the statement, which is finalized on return.
  read(statement);
  return SQLITE_OK;
}

}  // namespace

int SqliteDatabase::QueryInt(const char* sql, std::int64_t& value) {
  return QueryRow(*this, sql, [&](SqliteStatement& row) { value = row.ColumnInt(0); });
}

int SqliteDatabase::QueryText(const char* sql, std::string& value) {
  return QueryRow(*this, sql, [&](SqliteStatement& row) { value = row.ColumnText(0); });
}

int SqliteDatabase::SwitchToWriteAheadLog(int busyTimeoutMs, std::string& mode) {
  constexpr int kPauseMs = 5;
  int rc = QueryText("PRAGMA journal_mode = WAL", mode);
  // Open() turns on extended codes, so the mask keeps only the primary one and each variant of
  // busy is retried. waited adds up the pauses asked for, not the time the queries take: a timeout
  // of 20 allows four retries, 0 none.
  for (int waited = 0; (rc & 0xFF) == SQLITE_BUSY && waited < busyTimeoutMs; waited += kPauseMs) {
    sqlite3_sleep(kPauseMs);
    rc = QueryText("PRAGMA journal_mode = WAL", mode);
  }
  return rc;
}

std::int64_t SqliteDatabase::LastInsertId() const { return sqlite3_last_insert_rowid(handle_); }

std::string SqliteDatabase::ErrorMessage() const {
  return handle_ != nullptr ? sqlite3_errmsg(handle_) : "no database";
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

int SqliteStatement::Prepare(SqliteDatabase& db, const char* sql) {
  // Frees an earlier statement so the object can be prepared again; finalizing null does nothing.
  sqlite3_finalize(statement_);
  statement_ = nullptr;
  return sqlite3_prepare_v3(db.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
}

int SqliteStatement::BindInt(int index, std::int64_t value) { return sqlite3_bind_int64(statement_, index, value); }

int SqliteStatement::BindDouble(int index, double value) { return sqlite3_bind_double(statement_, index, value); }

int SqliteStatement::BindText(int index, std::string_view value) {
  return sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

int SqliteStatement::BindBlob(int index, std::span<const std::uint8_t> bytes) {
  // A zero-length blob is still a blob, not NULL.
  return bytes.empty()
             ? sqlite3_bind_zeroblob(statement_, index, 0)
             : sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

int SqliteStatement::BindNull(int index) { return sqlite3_bind_null(statement_, index); }

int SqliteStatement::Step() { return sqlite3_step(statement_); }

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the bound values, so without this a parameter left unbound would reuse the
  // last run's value instead of NULL.
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }

std::string_view SqliteStatement::ColumnText(int column) const {
  // Fetch the text before its length: this call may convert the value to UTF-8, and the byte count
  // must be that of the converted text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (text == nullptr) return {};
  return {text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

std::span<const std::uint8_t> SqliteStatement::ColumnBlob(int column) const {
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
  // SQLite gives a null pointer for a zero-length blob as well as for NULL; ColumnIsNull tells
  // them apart.
  if (bytes == nullptr) return {};
  return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

bool SqliteStatement::ColumnIsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

SqliteTransaction::~SqliteTransaction() {
  if (open_) db_.Execute("ROLLBACK");
}

int SqliteTransaction::Begin() {
  const int rc = db_.Execute("BEGIN IMMEDIATE");
  // Stays false when BEGIN fails, as it does inside a transaction already open on this connection,
  // so the destructor won't roll back work begun elsewhere.
  open_ = rc == SQLITE_OK;
  return rc;
}

int SqliteTransaction::Commit() {
  const int rc = db_.Execute("COMMIT");
  // A failed COMMIT (busy, disk full) leaves the transaction open; the guard rolls it back.
  if (rc == SQLITE_OK) open_ = false;
  return rc;
}

}  // namespace vroomtap
