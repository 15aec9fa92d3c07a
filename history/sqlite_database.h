// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A thin RAII layer over SQLite's C interface: one connection, its prepared statements and
// a transaction guard. Calls return SQLite's result codes instead of throwing, so a
// failing database can never throw into play; the caller decides what a code means.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vroomtap {

class SqliteDatabase {
 public:
  SqliteDatabase() = default;
  ~SqliteDatabase() { Close(); }
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Opens (creating when missing) path for reading and writing, with extended result
  // codes and a busy timeout: a write that finds another connection writing waits up
  // to busyTimeoutMs for it to finish.
  int Open(const std::string& path, int busyTimeoutMs);
  void Close();
  // Closes without the checkpoint SQLite runs as the last connection goes, and keeps the
  // write-ahead log: the files stay byte for byte as they were found.
  void CloseLeavingFilesAlone();
  bool IsOpen() const { return handle_ != nullptr; }

  // Runs one or more statements that return no rows the caller needs.
  int Execute(const char* sql);
  // The single value of a one-row query such as a pragma; rc says whether it worked.
  int QueryInt(const char* sql, std::int64_t& value);
  int QueryText(const char* sql, std::string& value);

  // PRAGMA journal_mode = WAL, waiting up to busyTimeoutMs for another connection in the
  // middle of the same switch. The switch raises a read lock to a write lock, which SQLite
  // refuses at once instead of calling the busy handler (waiting there could deadlock
  // two such connections), so the wait is made here. mode: the journal mode in force.
  int SwitchToWriteAheadLog(int busyTimeoutMs, std::string& mode);

  std::int64_t LastInsertId() const;
  std::string ErrorMessage() const;
  sqlite3* handle() const { return handle_; }

 private:
  sqlite3* handle_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  int Prepare(SqliteDatabase& db, const char* sql);

  // Parameters count from 1, as in the SQL text (?1, ?2, ...).
  int BindInt(int index, std::int64_t value);
  int BindDouble(int index, double value);
  int BindText(int index, std::string_view value);               // copied by SQLite
  int BindBlob(int index, std::span<const std::uint8_t> bytes);  // copied by SQLite
  int BindNull(int index);

  // SQLITE_ROW while there are rows, SQLITE_DONE at the end, or an error.
  int Step();
  // Ready to run again with new parameters; clears the old ones.
  void Reset();

  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;
  std::string_view ColumnText(int column) const;
  std::span<const std::uint8_t> ColumnBlob(int column) const;  // valid until the next step
  bool ColumnIsNull(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// BEGIN IMMEDIATE on Begin(): the write lock is taken at once, so two writers queue on
// the busy timeout instead of one of them failing half way through. Rolled back when
// the guard ends without Commit().
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteDatabase& db) : db_(db) {}
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  int Begin();
  int Commit();

 private:
  SqliteDatabase& db_;
  bool open_ = false;
};

}  // namespace vroomtap
