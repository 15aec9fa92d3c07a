// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of history.db and the way up from older layouts, told by PRAGMA user_version:
//   0  a new, empty file;
//   1  the first layout: runs without outcome, key_stats without mean_ms, no time index;
//   2  runs with outcome, key_stats with mean_ms;
//   3  own-text runs, with the name of their set;
//   4  the key figures summed per month beside them;
//   5  the present layout: the trace of each chase, for racing it again as a ghost.

#include "history/sqlite_database.h"

namespace vroomtap {

inline constexpr int kHistorySchemaVersion = 5;

enum class SchemaResult {
  Ready,
  Failed,        // SQLite failed (busy, disk full, ...): rc says how
  NewerVersion,  // a layout from a newer program, left untouched
  NotOurs,       // tables of another layout, or a version that never was
};

// Creates or migrates the tables in one transaction; two copies of the program opening
// the same new file at once both end up with the one layout.
SchemaResult PrepareHistorySchema(SqliteDatabase& db, int& rc);

}  // namespace vroomtap
